/*
 * Creates tweens and sequences, and finds running ones by target or id. Creation takes a record
 * from the current TweenManager, fills in its settings and returns a handle around it. Kill,
 * Complete and IsTweening turn their argument into a Filter and leave the search to the manager,
 * so no state is kept here.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine
{

namespace
{
using Filter = TweenManager::Filter;

Filter ForTarget(const void* target) { return {Filter::Kind::Target, target, 0, {}}; }
// The address as an Object is the identity; it must stay usable once the object is gone.
Filter ForObject(const Object* target) { return ForTarget(static_cast<const void*>(target)); }
Filter ForId(int id) { return {Filter::Kind::IntId, nullptr, id, {}}; }
Filter ForId(std::string_view id) { return {Filter::Kind::StringId, nullptr, 0, id}; }
} // namespace

Tween Tweens::Create(TweenPlugin plugin, TweenGetter getter, TweenSetter setter, const TweenValue& end, float duration)
{
    TweenRecord& record = TweenManager::Current().Acquire();
    record.m_Plugin = plugin;
    record.m_Getter = std::move(getter);
    record.m_Setter = std::move(setter);
    record.m_End = end;
    // Written so that NaN also fails the test and becomes 0, as negatives do. A zero duration has
    // no inner time: TweenRecord::Locate puts it straight at t = 1 of its last loop.
    record.m_Duration = duration > 0.f ? duration : 0.f;
    return Tween(&record);
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale)
{
    // The wait is the tween's duration, not its start delay: with delay 2 the clock runs from 0 to
    // 2 and completion fires the callback. The setter is empty, so the record must not be marked
    // m_PlainValue, since AdvancePlain calls m_Setter unchecked.
    Tween tween = Create(TweenPlugin::None, nullptr, nullptr, {}, delay);
    return tween.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

::engine::Sequence Tweens::Sequence()
{
    TweenRecord& record = TweenManager::Current().Acquire();
    record.m_IsSequence = true;
    record.m_Ease = Ease::Linear;
    // Inside this class plain Sequence names the member function, so the handle type needs its
    // full path.
    return ::engine::Sequence(&record);
}

// Pointers to classes derived from Object prefer this overload to the const void* one, which first
// adjusts them to their Object part, the address used for matching.
int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Current().Kill(ForObject(target), complete); }
int Tweens::Kill(const void* target, bool complete) { return TweenManager::Current().Kill(ForTarget(target), complete); }
int Tweens::Kill(int id, bool complete) { return TweenManager::Current().Kill(ForId(id), complete); }
int Tweens::Kill(std::string_view id, bool complete) { return TweenManager::Current().Kill(ForId(id), complete); }
int Tweens::Complete(const Object* target) { return TweenManager::Current().Complete(ForObject(target)); }
int Tweens::Complete(const void* target) { return TweenManager::Current().Complete(ForTarget(target)); }
int Tweens::Complete(int id) { return TweenManager::Current().Complete(ForId(id)); }
int Tweens::Complete(std::string_view id) { return TweenManager::Current().Complete(ForId(id)); }
int Tweens::KillAll(bool complete) { return TweenManager::Current().Kill(Filter{}, complete); }

bool Tweens::IsTweening(const Object* target, bool onlyPlaying)
{
    return TweenManager::Current().IsTweening(ForObject(target), onlyPlaying);
}
bool Tweens::IsTweening(const void* target, bool onlyPlaying)
{
    return TweenManager::Current().IsTweening(ForTarget(target), onlyPlaying);
}

int Tweens::ActiveCount() { return TweenManager::Current().ActiveCount(); }

} // namespace engine
