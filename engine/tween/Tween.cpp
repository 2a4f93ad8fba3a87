/*
 * Turns calls on a handle into work on the pooled record behind it. A handle keeps the record's
 * address and the generation it had when the handle was made, and calls check that pair first, so
 * a handle that outlives its tween finds nothing to act on. Control calls also refuse tweens
 * nested in a sequence. The functions in detail write options into the record; they accept null,
 * which is what a dead handle passes, and those that shape the start refuse once the tween has
 * started.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Debug.h"
#include "engine/object/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <limits>

namespace engine
{

TweenRecord* RecordOf(const TweenHandle& handle) { return handle.Live(); }

TweenHandle::TweenHandle(TweenRecord* record)
    : m_Record(record), m_Generation(record ? record->m_Generation : 0)
{
}

TweenRecord* TweenHandle::Live() const
{
    // A killed record keeps its generation until the manager sweeps it, so the flag covers that
    // gap and the generation covers the time after, when the same memory may serve another tween.
    if (!m_Record || m_Record->m_Generation != m_Generation || m_Record->m_Killed)
        return nullptr;
    return m_Record;
}

TweenRecord* TweenHandle::Controllable(const char* operation) const
{
    TweenRecord* record = Live();
    // Null makes the caller skip its work, so a refused call leaves the nested tween as it was; a
    // dead handle gives null without the warning.
    if (record && record->m_Parent)
    {
        Debug::LogWarning(std::string("Tween: ") + operation + " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return record;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const
{
    const TweenRecord* record = Live();
    // Completing does not clear m_Playing, so a finished tween that is kept alive has to be told
    // apart by m_Complete.
    return record && record->m_Playing && !record->m_Complete;
}

bool TweenHandle::IsComplete() const
{
    const TweenRecord* record = Live();
    return record && record->m_Complete;
}

float TweenHandle::Elapsed(bool includeLoops) const
{
    const TweenRecord* record = Live();
    if (!record)
        return 0.f;
    if (includeLoops || record->m_Duration <= 0.f)
        return float(record->m_Elapsed);
    // With a duration of 2 and 5 seconds elapsed, two loops are complete and the result is 1.
    const double inLoop = record->m_Elapsed - double(CompletedLoops()) * record->m_Duration;
    return float(inLoop);
}

float TweenHandle::Duration(bool includeLoops) const
{
    const TweenRecord* record = Live();
    if (!record)
        return 0.f;
    return includeLoops ? float(record->Total()) : record->m_Duration;
}

int TweenHandle::CompletedLoops() const
{
    const TweenRecord* record = Live();
    // Avoids dividing by zero: a tween without length counts no loops until it is complete, then
    // its full loop number.
    if (!record || record->m_Duration <= 0.f)
        return record && record->m_Complete ? record->m_Loops : 0;
    int loops = int(record->m_Elapsed / record->m_Duration);
    return record->m_Loops >= 0 ? std::min(loops, record->m_Loops) : loops;
}

void TweenHandle::Kill(bool complete)
{
    if (TweenRecord* record = Controllable("Kill"))
    {
        // Completing may already kill the tween through auto-kill; the Kill below then returns at
        // once, and the record stays in place until the manager's sweep.
        if (complete)
            record->Complete();
        record->Kill();
    }
}

void TweenHandle::Complete()
{
    if (TweenRecord* record = Controllable("Complete"))
        record->Complete();
}

void TweenHandle::Pause()
{
    if (TweenRecord* record = Controllable("Pause"))
        record->Pause();
}

void TweenHandle::Play()
{
    if (TweenRecord* record = Controllable("Play"))
        record->Play();
}

void TweenHandle::Restart(bool includeDelay)
{
    if (TweenRecord* record = Controllable("Restart"))
        record->Restart(includeDelay);
}

void TweenHandle::Rewind(bool includeDelay)
{
    if (TweenRecord* record = Controllable("Rewind"))
    {
        record->Rewind(includeDelay);
        // Rewinding leaves the play state alone, so without the pause the next update would move
        // the tween on again.
        record->Pause();
    }
}

void TweenHandle::Goto(float to, bool andPlay)
{
    if (TweenRecord* record = Controllable("Goto"))
    {
        record->Goto(double(to));
        // Reaching the end can kill the tween through auto-kill, and so can a callback; nothing is
        // left to play or pause then.
        if (record->m_Killed)
            return;
        if (andPlay)
            record->Play();
        else
            record->Pause();
    }
}

namespace detail
{

namespace
{
// Settings that shape how a tween starts are fixed once it has started (or been nested).
bool Unstarted(TweenRecord* record, const char* setting)
{
    // Null means a dead handle and is passed over silently. Of the tween's state just m_Started is
    // tested here; SetDelay and SetLoops test m_Parent themselves.
    if (!record)
        return false;
    if (record->m_Started)
    {
        Debug::LogWarning(std::string("Tween: ") + setting + " after the tween started is ignored");
        return false;
    }
    return true;
}
} // namespace

void SetEase(TweenRecord* record, Ease ease, float overshootOrAmplitude, float period)
{
    if (!record)
        return;
    // A curve ease needs a stored curve, which the overload below provides; asked for by name
    // alone it becomes linear.
    record->m_Ease = ease == Ease::Curve ? Ease::Linear : ease;
    record->m_Overshoot = overshootOrAmplitude;
    record->m_Period = period;
}

void SetEase(TweenRecord* record, const AnimationCurve& curve)
{
    if (!record)
        return;
    record->m_Ease = Ease::Curve;
    record->Extras().m_Curve = curve;
}

void SetDelay(TweenRecord* record, float delay)
{
    if (!Unstarted(record, "SetDelay"))
        return;
    if (record->m_Parent)
    {
        Debug::LogWarning("Tween: SetDelay on a tween inside a sequence is ignored; set it before adding it");
        return;
    }
    // Negative delays become 0, and so does NaN, because the comparison is false for it.
    record->m_Delay = delay > 0.f ? delay : 0.f;
}

void SetLoops(TweenRecord* record, int loops, LoopType type)
{
    if (!Unstarted(record, "SetLoops"))
        return;
    if (record->m_Parent)
    {
        Debug::LogWarning("Tween: SetLoops on a tween inside a sequence is ignored; set it before adding it");
        return;
    }
    // -5 becomes -1, 0 becomes 1 and 3 stays 3; later code takes a negative count as endless.
    record->m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    record->m_LoopType = type;
}

void SetRelative(TweenRecord* record, bool relative)
{
    // ReadStartValues works the offset into the tween when it starts, so the flag has to be
    // settled before.
    if (Unstarted(record, "SetRelative"))
        record->m_Relative = relative;
}

void SetAutoKill(TweenRecord* record, bool autoKill)
{
    if (record)
        record->m_AutoKill = autoKill;
}

void SetUpdate(TweenRecord* record, UpdateType type, bool independent)
{
    if (!record)
        return;
    // The record may sit in the active list of its old type. Without this note the sweep could be
    // skipped and that list would go on advancing it.
    if (record->m_UpdateType != type)
        TweenManager::Current().NoteListChange();
    record->m_UpdateType = type;
    record->m_Independent = independent;
}

void SetUpdate(TweenRecord* record, bool independent)
{
    if (record)
        record->m_Independent = independent;
}

void SetId(TweenRecord* record, int id)
{
    if (!record)
        return;
    TweenExtras& extras = record->Extras();
    extras.m_IdKind = TweenExtras::IdKind::Int;
    extras.m_IntId = id;
}

void SetId(TweenRecord* record, std::string_view id)
{
    if (!record)
        return;
    // A tween has one id at a time: m_IdKind selects the field that counts, so a string id set
    // after an int id replaces it.
    TweenExtras& extras = record->Extras();
    extras.m_IdKind = TweenExtras::IdKind::String;
    extras.m_StringId.assign(id);
}

void SetTarget(TweenRecord* record, const Object* target)
{
    if (!record)
        return;
    record->m_Target = static_cast<const void*>(target); // same identity as the kill and complete filters
    record->m_TargetRef = Ref<Object>(const_cast<Object*>(target));
    record->m_TargetIsObject = target != nullptr;
}

void SetTarget(TweenRecord* record, const void* target)
{
    if (!record)
        return;
    record->m_Target = target;
    // Drops an object set earlier, so callbacks are no longer run on its behalf.
    record->m_TargetRef.Reset();
    record->m_TargetIsObject = false;
}

namespace
{
// The other kinds read their start from the target in ReadStartValues whether or not one was
// given, so a start value would have no effect on them.
bool TakesFrom(TweenRecord* record)
{
    switch (record->m_Plugin)
    {
    case TweenPlugin::Float:
    case TweenPlugin::Int:
    case TweenPlugin::Vector2:
    case TweenPlugin::Vector3:
    case TweenPlugin::Vector4:
    case TweenPlugin::Color:
    case TweenPlugin::Quaternion:
        return record->m_Getter && record->m_Setter;
    default:
        return false;
    }
}

void ApplyStart(TweenRecord* record)
{
    // Without a mask the whole value is written. Otherwise the current value is read and the
    // masked components replaced, so mask 2 changes y alone and leaves the rest as the target has
    // it.
    if (record->m_AxisMask == 0)
    {
        record->m_Setter(record->m_Start);
        return;
    }
    TweenValue current = record->m_Getter();
    for (int c = 0; c < 4; ++c)
        if (record->m_AxisMask & (1 << c))
            current.v[c] = record->m_Start.v[c];
    record->m_Setter(current);
}
} // namespace

void From(TweenRecord* record, bool relative)
{
    if (!Unstarted(record, "From"))
        return;
    if (!TakesFrom(record) || record->TargetDestroyed())
    {
        Debug::LogWarning("Tween: From is only for value tweens with a live target");
        return;
    }
    // For a target at 10 and a given value of 4, the tween runs from 4 to 10, or from 14 to 10
    // when relative. m_End must be read before it is overwritten below.
    const TweenValue current = record->m_Getter();
    TweenValue start = record->m_End;
    if (relative)
    {
        start.v += current.v;
        start.i += current.i;
        // Adding components does not combine rotations, so the sum is replaced by a product, in
        // the same order ReadStartValues uses.
        if (record->m_Plugin == TweenPlugin::Quaternion)
            start = TweenValueTraits<Quaternion>::Pack(TweenValueTraits<Quaternion>::Unpack(current) *
                                                       TweenValueTraits<Quaternion>::Unpack(record->m_End));
    }
    record->m_Start = start;
    record->m_End = current;
    // Keeps ReadStartValues from reading the target again, and as the offset is already applied,
    // the relative flag is cleared too.
    record->m_HasStart = true;
    record->m_Relative = false;
    ApplyStart(record);
}

void From(TweenRecord* record, TweenPlugin plugin, const TweenValue& start, bool setImmediately)
{
    if (!Unstarted(record, "From"))
        return;
    if (!TakesFrom(record) || record->m_Plugin != plugin)
    {
        Debug::LogError("Tween: From with a value of another type than the tween's is ignored");
        return;
    }
    record->m_Start = start;
    record->m_HasStart = true;
    if (setImmediately && !record->TargetDestroyed())
        ApplyStart(record);
}

void SetCallback(TweenRecord* record, CallbackSlot slot, TweenCallback callback)
{
    if (!record)
        return;
    // Setting goes through the record, which also updates m_FrameCallbacks; MoveTo relies on that
    // flag before it looks at the extras.
    switch (slot)
    {
    case CallbackSlot::Start:
        record->SetCallback(&TweenExtras::m_OnStart, std::move(callback));
        break;
    case CallbackSlot::Play:
        record->SetCallback(&TweenExtras::m_OnPlay, std::move(callback));
        break;
    case CallbackSlot::Update:
        record->SetCallback(&TweenExtras::m_OnUpdate, std::move(callback));
        break;
    case CallbackSlot::StepComplete:
        record->SetCallback(&TweenExtras::m_OnStepComplete, std::move(callback));
        break;
    case CallbackSlot::Complete:
        record->SetCallback(&TweenExtras::m_OnComplete, std::move(callback));
        break;
    case CallbackSlot::Kill:
        record->SetCallback(&TweenExtras::m_OnKill, std::move(callback));
        break;
    }
}

} // namespace detail

} // namespace engine
