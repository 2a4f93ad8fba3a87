/*
 * Turns time into values on a tween's target, or into steps of a sequence's timeline. AdvanceFully
 * spends the delay and hands the rest to MoveTo, where Goto and Complete also end up. MoveTo
 * starts the tween on its first move, stores the new position, applies it, fires the callbacks and
 * may kill the record. Startup reads the start values once, and ApplyValue works from them at each
 * step. User callbacks can kill the tween along the way, so m_Killed is tested again after code
 * that may run them.
 */
#include "engine/tween/TweenRecord.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine
{

namespace
{

// Depth counter: a complete asked for from inside the tween's own callbacks waits until they return.
struct BusyScope
{
    explicit BusyScope(TweenRecord& record) : m_Record(record) { ++m_Record.m_Busy; }
    ~BusyScope()
    {
        // Just the outermost scope runs the waiting completion. The record is still there even if
        // a callback killed it, since recycling is left to the manager's update.
        if (--m_Record.m_Busy == 0 && m_Record.m_PendingComplete)
            m_Record.CompletePending();
    }
    TweenRecord& m_Record;
};

// Brings an angle into -180 to 180, the shorter way round: 270 becomes -90, 370 becomes 10 and
// -200 becomes 160.
float WrapDegrees(float degrees)
{
    degrees = std::fmod(degrees, 360.f);
    if (degrees > 180.f)
        degrees -= 360.f;
    else if (degrees < -180.f)
        degrees += 360.f;
    return degrees;
}

Vector4 Snap(Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }

// Scales the angle of a unit quaternion about its own axis, so a quarter turn with exponent 3
// gives three quarters of a turn. The clamps keep acos and sqrt in their domain when rounding
// pushes w past 1.
Quaternion PowQuaternion(const Quaternion& q, float exponent)
{
    const float angle = 2.f * std::acos(std::clamp(q.w, -1.f, 1.f));
    const float s = std::sqrt(std::max(0.f, 1.f - q.w * q.w));
    // Without a turn there is no axis to divide out, so the result is the identity.
    if (s < 1e-6f)
        return Quaternion{1.f, 0.f, 0.f, 0.f};
    const Vector3 axis{q.x / s, q.y / s, q.z / s};
    const float half = angle * exponent / 2.f;
    const float sh = std::sin(half);
    return Quaternion{std::cos(half), axis.x * sh, axis.y * sh, axis.z * sh};
}

} // namespace

// Prepares the block for its next tween. m_Path and m_Vibration keep their contents here;
// ReadStartValues builds them anew when a tween of that kind starts.
void TweenExtras::Reset()
{
    m_EndGetter.Reset();
    m_IdKind = IdKind::None;
    m_IntId = 0;
    m_StringId.clear();
    m_OnStart.Reset();
    m_OnPlay.Reset();
    m_OnUpdate.Reset();
    m_OnStepComplete.Reset();
    m_OnComplete.Reset();
    m_OnKill.Reset();
    m_VibrationSettings = {};
    m_JumpPower = 0.f;
    m_JumpCount = 1;
    m_PathType = PathType::Linear;
    m_PathResolution = 10;
    m_PathWaypoints.clear();
    m_StartRotation = Quaternion{1.f, 0.f, 0.f, 0.f};
    m_StartEuler = Vector3{0.f};
    m_Timeline.Clear();
    m_LastInsert = 0.f;
}

// Returns a recycled record to the state of a new one. Records are reused, so a field left out
// here would carry over into the next tween. The extras are not touched: Recycle has to take them
// away first.
void TweenRecord::Reset()
{
    // The generation must outlive the reset, because Recycle counts it up to cut off old handles.
    const std::uint32_t generation = m_Generation;
    m_Getter.Reset();
    m_Setter.Reset();
    m_TargetRef.Reset();
    // Everything else is plain data: start again from a fresh record's values.
    m_Elapsed = 0.0;
    m_InverseDuration = 0.0;
    m_Duration = 0.f;
    m_Delay = 0.f;
    m_ElapsedDelay = 0.f;
    m_Loops = 1;
    m_Overshoot = EaseDefaults::overshootOrAmplitude;
    m_Period = EaseDefaults::period;
    m_Plugin = TweenPlugin::None;
    m_Ease = Ease::Unset;
    m_LoopType = LoopType::Restart;
    m_UpdateType = UpdateType::Normal;
    m_RotateMode = RotateMode::Fast;
    m_Busy = 0;
    m_AxisMask = 0;
    m_Killed = false;
    m_Playing = true;
    m_Started = false;
    m_DelayComplete = false;
    m_Complete = false;
    m_AutoKill = true;
    m_Independent = false;
    m_Relative = false;
    m_HasStart = false;
    m_Snapping = false;
    m_IsSequence = false;
    m_FreshLoop = true;
    m_PendingComplete = false;
    m_TargetIsObject = false;
    m_FrameCallbacks = false;
    m_PlainValue = false;
    m_Start = {};
    m_Change = {};
    m_End = {};
    m_Parent = nullptr;
    m_Target = nullptr;
    m_Generation = generation;
}

TweenExtras* TweenRecord::TakeExtras()
{
    // Leaves null behind, so the record cannot reach a block that is back in the pool.
    return std::exchange(m_Extras, nullptr);
}

TweenExtras& TweenRecord::Extras()
{
    // The block is taken on first need and kept until the record is recycled, so a plain tween
    // does without one.
    if (!m_Extras)
        m_Extras = &TweenManager::Current().AcquireExtras();
    return *m_Extras;
}

std::span<const SequenceTimeline::Item> TweenRecord::Steps() const
{
    // Asking for steps must not take an extras block, so this does not go through Extras().
    if (!m_Extras)
        return {};
    return m_Extras->m_Timeline.Items();
}

void TweenRecord::SetCallback(TweenCallback TweenExtras::*slot, TweenCallback callback)
{
    // Clearing a callback on a record without extras has nothing to clear, so no block is taken
    // for it.
    if (!callback && !m_Extras)
        return;
    Extras().*slot = std::move(callback);
    // Computed from both callbacks, so clearing one keeps the flag while the other is set.
    m_FrameCallbacks = bool(m_Extras->m_OnUpdate) || bool(m_Extras->m_OnStepComplete);
}

long long TweenRecord::CompletedLoops(double elapsed) const
{
    if (m_Duration <= 0.f)
        return elapsed >= Total() ? std::max(1, m_Loops) : 0;
    // With a duration of 2, 5 seconds give 2 loops and 6 seconds give 3; a finite tween is capped
    // at its loop count.
    long long loops = (long long)std::floor(elapsed / m_Duration);
    if (m_Loops >= 0)
        loops = std::min<long long>(loops, m_Loops);
    return loops;
}

double TweenRecord::EndlessCompletionPoint() const
{
    // With a duration of 2 and 3 seconds elapsed, ceil(1.5) gives boundary 2, so 4 seconds. For a
    // yoyo, boundary 2 ends a backward loop, so it moves on to 3, or 6 seconds. The duration must
    // be above zero, which Complete checks.
    long long boundary = std::max<long long>(1, (long long)std::ceil(m_Elapsed / m_Duration));
    // A yoyo completes where it shows its end value: after a forward loop.
    if (m_LoopType == LoopType::Yoyo && (boundary - 1) % 2 == 1)
        ++boundary;
    return double(boundary) * m_Duration;
}

float TweenRecord::CurveEaseAt(float t) const
{
    // Without extras no curve is stored, and progress stays linear.
    return m_Extras ? EvaluateCurveEase(m_Extras->m_Curve, t) : t;
}

void TweenRecord::FireNow(TweenCallback& callback)
{
    Engine::SafeCall(m_TargetIsObject ? m_TargetRef.Get() : nullptr, "tween callback", [&] { callback(); });
}

void TweenRecord::AdvanceFully(float dt)
{
    if (!m_Playing || m_Killed)
        return;
    double step = dt;
    if (!m_DelayComplete)
    {
        // With a delay of 1, 0.9 already waited and a step of 0.25, the tween starts 0.15 seconds
        // in.
        m_ElapsedDelay += dt;
        if (m_ElapsedDelay < m_Delay)
            return;
        // The time past the delay is not lost.
        step = double(m_ElapsedDelay) - double(m_Delay);
        m_ElapsedDelay = m_Delay;
        m_DelayComplete = true;
    }
    MoveTo(m_Elapsed + step, false);
}

void TweenRecord::CompletePending()
{
    if (m_Killed)
        return;
    // Cleared before completing, because the move opens a BusyScope of its own, whose end would
    // otherwise come back here.
    m_PendingComplete = false;
    Complete();
}

void TweenRecord::Goto(double to)
{
    // A callback runs in the middle of a move, and a second move inside it would change the
    // position that the outer one is still working with.
    if (m_Busy > 0)
    {
        Debug::LogWarning("Tween: Goto from inside the tween's own callback is ignored");
        return;
    }
    MoveTo(to, false);
}

void TweenRecord::Complete()
{
    if (m_Killed)
        return;
    if (m_Busy > 0)
    {
        m_PendingComplete = true;
        return;
    }
    // An endless tween has no total to go to, so it ends at the close of a loop. The completion
    // must be forced, and the max keeps rounding from moving the tween back.
    if (m_Loops < 0)
    {
        if (m_Duration <= 0.f)
            MoveTo(0.0, true);
        else
            MoveTo(std::max(m_Elapsed, EndlessCompletionPoint()), true);
    }
    else
        MoveTo(Total(), true);
}

void TweenRecord::MoveTo(double to, bool forceComplete)
{
    if (m_Killed)
        return;
    BusyScope busy(*this);
    if (!m_DelayComplete)
    {
        m_DelayComplete = true;
        m_ElapsedDelay = m_Delay;
    }
    if (!m_Started)
    {
        // Starting is put off until the first move, so the start values are those the target has
        // after the delay, not when the tween was made.
        Startup();
        if (m_Killed)
            return;
    }
    // Read after Startup, which can change the loop count.
    const double total = Total();
    to = std::clamp(to, 0.0, total);
    const double from = m_Elapsed;
    // Keeps a finished tween from firing its callbacks again. One that is not complete goes on
    // even without movement, which lets a tween of zero length finish.
    if (to == from && m_Complete)
        return;

    // Loop boundaries only matter to step callbacks and to tweens that loop.
    const bool countLoops = m_FrameCallbacks && m_Extras->m_OnStepComplete && (m_Loops != 1 || to >= total);
    // With a duration of 1, moving from 0.5 to 3.2 gives 0 and 3, so the step callback fires three
    // times. Moving back gives a lower second count and fires none.
    const long long loopsBefore = countLoops ? CompletedLoops(from) : 0;
    const long long loopsAfter = countLoops ? CompletedLoops(to) : 0;
    // Stored before anything is applied, so callbacks that ask for the elapsed time get the new
    // position.
    m_Elapsed = to;
    if (to < total)
        m_Complete = false;

    if (m_IsSequence)
        PlayTimeline(from, to);
    else
    {
        const Position at = Locate(to);
        ApplyAt(at.loop, at.t);
    }
    // A callback in the timeline may have killed the tween; its own callbacks must not follow
    // then.
    if (m_Killed)
        return;
    Fire(&TweenExtras::m_OnUpdate);
    for (long long i = loopsBefore; i < loopsAfter && !m_Killed; ++i)
        Fire(&TweenExtras::m_OnStepComplete);
    if (m_Killed || m_Complete || !(forceComplete || to >= total))
        return;
    // Set before the callback, so OnComplete already sees the tween as complete.
    m_Complete = true;
    Fire(&TweenExtras::m_OnComplete);
    // Nested tweens stay alive after completing, as their sequence may play them again. An endless
    // tween is killed here even with auto-kill off.
    if (!m_Killed && m_Parent == nullptr && (m_AutoKill || m_Loops < 0))
        Kill();
}

void TweenRecord::Rewind(bool includeDelay)
{
    if (m_Killed)
        return;
    if (m_Busy > 0)
    {
        Debug::LogWarning("Tween: Rewind from inside the tween's own callback is ignored");
        return;
    }
    BusyScope busy(*this);
    // A tween that has not started has written nothing, so there is no value to put back.
    if (m_Started)
    {
        if (m_IsSequence)
        {
            const Position at = Locate(m_Elapsed);
            // Odd yoyo loops run the timeline backwards: at t 0.25 of such a loop with length 4,
            // the local time is 3, and the timeline is taken back to 0 from there.
            const bool backwards = m_LoopType == LoopType::Yoyo && at.loop % 2 == 1;
            const float local = (backwards ? 1.f - at.t : at.t) * m_Duration;
            Extras().m_Timeline.Apply(*this, local, 0.f, false, false);
        }
        else
            ApplyAt(0, 0.f);
    }
    // m_Started stays set, so playing again uses the start values already read and does not fire
    // OnStart a second time.
    m_Elapsed = 0.0;
    m_Complete = false;
    m_FreshLoop = true;
    if (includeDelay && m_Parent == nullptr)
    {
        m_ElapsedDelay = 0.f;
        m_DelayComplete = false;
    }
}

void TweenRecord::Restart(bool includeDelay)
{
    Rewind(includeDelay);
    Play();
}

void TweenRecord::Play()
{
    if (m_Killed || m_Playing)
        return;
    m_Playing = true;
    // Before the start this is left to Startup, which fires OnPlay itself; firing here too would
    // call it twice.
    if (m_Started)
        Fire(&TweenExtras::m_OnPlay);
}

void TweenRecord::Kill(bool quiet)
{
    if (m_Killed)
        return;
    // Set before any callback, so a Kill from inside OnKill returns at once. The note below makes
    // the manager sweep the record out of its list.
    m_Killed = true;
    TweenManager::Current().NoteListChange();
    m_Playing = false;
    // Children go first, with the same quiet setting, so their OnKill runs before the sequence's
    // own.
    for (const auto& item : Steps())
        if (item.child)
            item.child->Kill(quiet);
    if (!quiet)
        Fire(&TweenExtras::m_OnKill);
}

bool TweenRecord::MatchesTarget(const void* target) const
{
    if (m_Target == target)
        return true;
    for (const auto& item : Steps())
        if (item.child && item.child->MatchesTarget(target))
            return true;
    return false;
}

bool TweenRecord::MatchesId(int id) const
{
    // The kind has to match too, as m_IntId is 0 in a tween that was given no id.
    if (m_Extras && m_Extras->m_IdKind == IdKind::Int && m_Extras->m_IntId == id)
        return true;
    for (const auto& item : Steps())
        if (item.child && item.child->MatchesId(id))
            return true;
    return false;
}

bool TweenRecord::MatchesId(std::string_view id) const
{
    if (m_Extras && m_Extras->m_IdKind == IdKind::String && m_Extras->m_StringId == id)
        return true;
    for (const auto& item : Steps())
        if (item.child && item.child->MatchesId(id))
            return true;
    return false;
}

void TweenRecord::Startup()
{
    // Set first, so options that must precede the start are refused from OnStart on.
    m_Started = true;
    // The length is fixed from here on (sequences take no more steps once started).
    m_InverseDuration = m_Duration > 0.f ? 1.0 / double(m_Duration) : 0.0;
    if (m_Loops < 0 && m_Duration <= 0.f)
    {
        Debug::LogWarning("Tween: an endless loop of zero duration plays once");
        m_Loops = 1;
    }
    if (m_Getter && !TargetDestroyed())
    {
        // Asked for now, so the end is the one that holds when the tween starts. It has to precede
        // ReadStartValues, which works out the change from it.
        if (m_Extras && m_Extras->m_EndGetter)
            m_End = m_Extras->m_EndGetter();
        ReadStartValues();
    }
    // Marks tweens whose value is just start plus change times ease, handed whole to the setter.
    // The range test depends on the order of the TweenPlugin values.
    m_PlainValue = !m_IsSequence && m_Setter && m_AxisMask == 0 && !m_Snapping && m_Duration > 0.f &&
                   m_Plugin >= TweenPlugin::Float && m_Plugin <= TweenPlugin::Color && m_Plugin != TweenPlugin::Int;
    Fire(&TweenExtras::m_OnStart);
    // OnStart may kill or pause the tween. If paused, OnPlay is left for the later Play().
    if (!m_Killed && m_Playing)
        Fire(&TweenExtras::m_OnPlay);
}

void TweenRecord::ReadStartValues()
{
    switch (m_Plugin)
    {
    case TweenPlugin::None:
        return;
    case TweenPlugin::Float:
    case TweenPlugin::Vector2:
    case TweenPlugin::Vector3:
    case TweenPlugin::Vector4:
    case TweenPlugin::Color:
    case TweenPlugin::Int:
        // Int tweens keep their value in the int lane; working both lanes costs nothing.
        if (!m_HasStart)
            m_Start = m_Getter();
        // A relative end of 5 on a start of 10 becomes 15, with a change of 5. A start given
        // through From leaves the end as it stands.
        if (m_Relative && !m_HasStart)
        {
            m_End.v += m_Start.v;
            m_End.i += m_Start.i;
        }
        m_Change.v = m_End.v - m_Start.v;
        m_Change.i = m_End.i - m_Start.i;
        return;
    case TweenPlugin::Quaternion:
    {
        if (!m_HasStart)
            m_Start = m_Getter();
        const Quaternion start = TweenValueTraits<Quaternion>::Unpack(m_Start);
        Quaternion end = TweenValueTraits<Quaternion>::Unpack(m_End);
        if (m_Relative && !m_HasStart)
            end = start * end;
        m_End = TweenValueTraits<Quaternion>::Pack(end);
        // The change is the turn from start to end, used by incremental loops.
        m_Change = TweenValueTraits<Quaternion>::Pack(end * QuaternionMath::Inverse(start));
        return;
    }
    case TweenPlugin::Rotate:
    {
        TweenExtras& extras = Extras();
        extras.m_StartRotation = TweenValueTraits<Quaternion>::Unpack(m_Getter());
        extras.m_StartEuler = QuaternionMath::EulerAngles(extras.m_StartRotation);
        const Vector3 given{m_End.v.x, m_End.v.y, m_End.v.z};
        // The end holds Euler angles in degrees here. Fast wraps the change on each axis, so 350
        // to 10 turns by 20 and not -340. FastBeyond360 keeps whole turns, and the two add modes
        // take the given angles as the change.
        Vector3 change = given;
        if (m_RotateMode == RotateMode::Fast)
        {
            const Vector3 target = m_Relative ? extras.m_StartEuler + given : given;
            change = target - extras.m_StartEuler;
            change = {WrapDegrees(change.x), WrapDegrees(change.y), WrapDegrees(change.z)};
        }
        else if (m_RotateMode == RotateMode::FastBeyond360 && !m_Relative)
            change = given - extras.m_StartEuler;
        m_Change = TweenValueTraits<Vector3>::Pack(change);
        return;
    }
    case TweenPlugin::Vibrate:
    {
        m_Start = m_Getter();
        TweenExtras& extras = Extras();
        const auto& s = extras.m_VibrationSettings;
        if (s.shake)
            extras.m_Vibration.BuildShake(s.strength, m_Duration, s.vibrato, s.amount, s.fadeOut);
        else
            extras.m_Vibration.BuildPunch(s.strength, m_Duration, s.vibrato, s.amount);
        return;
    }
    case TweenPlugin::Jump:
        m_Start = m_Getter();
        if (m_Relative)
            m_End.v += m_Start.v;
        m_Change.v = m_End.v - m_Start.v;
        return;
    case TweenPlugin::Path:
    {
        m_Start = m_Getter();
        const Vector3 start = TweenValueTraits<Vector3>::Unpack(m_Start);
        // The waypoints are shifted in place, which works because start values are read once per
        // tween.
        if (m_Relative)
            for (Vector3& point : Extras().m_PathWaypoints)
                point += start;
        TweenExtras& extras = Extras();
        extras.m_Path.Build(extras.m_PathType, start, extras.m_PathWaypoints, extras.m_PathResolution);
        // Taken from the built path, which holds at least the start, so this works with no
        // waypoints as well.
        const Vector3 end = extras.m_Path.Points().back();
        m_Change = TweenValueTraits<Vector3>::Pack(end - start);
        return;
    }
    }
}

void TweenRecord::ApplyAt(long long loop, float t)
{
    if (m_Plugin == TweenPlugin::None || !m_Setter || TargetDestroyed())
        return;
    // Time is mirrored before easing, so the way back retraces the way out: t 0.25 becomes 0.75.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.f - t;
    ApplyValue(t, m_LoopType == LoopType::Incremental ? float(loop) : 0.f);
}

void TweenRecord::ApplyValue(float t, float loops)
{
    TweenValue value;
    switch (m_Plugin)
    {
    case TweenPlugin::None:
        return;
    case TweenPlugin::Float:
    case TweenPlugin::Vector2:
    case TweenPlugin::Vector3:
    case TweenPlugin::Vector4:
    case TweenPlugin::Color:
    {
        // Incremental loops add whole changes: start 10, change 5, ease 0.5 and loop 2 give 10 + 5
        // * 2.5 = 22.5.
        value.v = m_Start.v + m_Change.v * (EaseAt(t) + loops);
        if (m_Snapping)
            value.v = Snap(value.v);
        if (m_AxisMask != 0)
        {
            // Only the constrained components move; the others follow the target as it is now.
            TweenValue current = m_Getter();
            for (int c = 0; c < 4; ++c)
                if (m_AxisMask & (1 << c))
                    current.v[c] = value.v[c];
            value = current;
        }
        break;
    }
    case TweenPlugin::Int:
        // Worked in double, since a float cannot hold every large int, and rounded to the nearest
        // instead of cut off.
        value.i = int(std::lround(double(m_Start.i) + double(m_Change.i) * (double(EaseAt(t)) + loops)));
        break;
    case TweenPlugin::Quaternion:
    {
        Quaternion start = TweenValueTraits<Quaternion>::Unpack(m_Start);
        Quaternion end = TweenValueTraits<Quaternion>::Unpack(m_End);
        // Whole turns move both ends on, so loop 2 starts two turns past the first start and ends
        // one turn further.
        if (loops > 0.f)
        {
            const Quaternion turn = TweenValueTraits<Quaternion>::Unpack(m_Change);
            start = PowQuaternion(turn, loops) * start;
            end = turn * start;
        }
        value = TweenValueTraits<Quaternion>::Pack(QuaternionMath::SlerpUnclamped(start, end, EaseAt(t)));
        break;
    }
    case TweenPlugin::Rotate:
    {
        const Vector3 angles = TweenValueTraits<Vector3>::Unpack(m_Change) * (EaseAt(t) + loops);
        Quaternion rotation;
        switch (m_RotateMode)
        {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            rotation = QuaternionMath::Euler(Extras().m_StartEuler + angles);
            break;
        // Multiplying on the left turns about the world axes; the local mode below multiplies on
        // the right.
        case RotateMode::WorldAxisAdd:
            rotation = QuaternionMath::Euler(angles) * Extras().m_StartRotation;
            break;
        case RotateMode::LocalAxisAdd:
            rotation = Extras().m_StartRotation * QuaternionMath::Euler(angles);
            break;
        }
        value = TweenValueTraits<Quaternion>::Pack(rotation);
        break;
    }
    case TweenPlugin::Vibrate:
    {
        // The ease is applied within each segment and not over the whole tween. The loop count is
        // not used, so incremental loops do not shift a vibration.
        const Vibration::Point point = Extras().m_Vibration.Locate(t);
        value.v = m_Start.v;
        const Vector3 offset = Extras().m_Vibration.Offset(point.segment, EaseAt(point.u));
        value.v += Vector4(offset, 0.f);
        if (m_Snapping)
            value.v = Snap(value.v);
        break;
    }
    case TweenPlugin::Jump:
    {
        const float e = EaseAt(t);
        value.v = m_Start.v + m_Change.v * (e + loops);
        // Each jump is a parabola over its share of the eased progress.
        const float jumps = std::clamp(e, 0.f, 1.f) * float(Extras().m_JumpCount);
        // With two jumps and eased progress 0.75, jumps is 1.5 and u is 0.5, the top of the second
        // jump, where the height equals m_JumpPower. At the end u is 0, so the target lands on its
        // end value.
        const float u = jumps >= float(Extras().m_JumpCount) ? 0.f : jumps - std::floor(jumps);
        value.v.y += Extras().m_JumpPower * 4.f * u * (1.f - u);
        if (m_Snapping)
            value.v = Snap(value.v);
        break;
    }
    case TweenPlugin::Path:
    {
        // Each incremental loop shifts the path by the way from its start to its end.
        const Vector3 point = Extras().m_Path.Evaluate(EaseAt(t)) + TweenValueTraits<Vector3>::Unpack(m_Change) * loops;
        value = TweenValueTraits<Vector3>::Pack(point);
        break;
    }
    }
    m_Setter(value);
}

void TweenRecord::PlayTimeline(double from, double to)
{
    const float length = m_Duration;
    if (length <= 0.f)
    {
        Extras().m_Timeline.Apply(*this, 0.f, 0.f, true, m_FreshLoop);
        m_FreshLoop = false;
        return;
    }
    const Position a = Locate(from);
    const Position b = Locate(to);
    const bool yoyo = m_LoopType == LoopType::Yoyo;
    // Moving back is one jump between two local times, with no replay of the loops between. In a
    // yoyo of length 2, going from 2.5 to 1 runs the timeline from 1.5 to 1.
    if (to < from)
    {
        const float localA = (yoyo && a.loop % 2 == 1 ? 1.f - a.t : a.t) * length;
        const float localB = (yoyo && b.loop % 2 == 1 ? 1.f - b.t : b.t) * length;
        Extras().m_Timeline.Apply(*this, localA, localB, false, false);
        return;
    }
    // Moving forward plays each loop it crosses. With length 2 and plain loops, 1 to 5 plays 1 to
    // 2, then 0 to 2, then 0 to 1. A step that kills the sequence ends the walk.
    for (long long loop = a.loop; loop <= b.loop && !m_Killed; ++loop)
    {
        const float startT = loop == a.loop ? a.t : 0.f;
        const float endT = loop == b.loop ? b.t : 1.f;
        if (loop > a.loop)
        {
            // Plain loops take the timeline back to 0 before playing it again. A yoyo turns round
            // where it is, so it needs no return.
            if (!yoyo)
                Extras().m_Timeline.Apply(*this, length, 0.f, false, false);
            m_FreshLoop = !yoyo;
        }
        if (yoyo && loop % 2 == 1)
            Extras().m_Timeline.Apply(*this, (1.f - startT) * length, (1.f - endT) * length, true, false);
        else
        {
            Extras().m_Timeline.Apply(*this, startT * length, endT * length, true, m_FreshLoop && startT == 0.f);
            // The flag serves the first forward pass of a loop; later moves within the same loop
            // must not report a fresh one.
            m_FreshLoop = false;
        }
    }
}

} // namespace engine
