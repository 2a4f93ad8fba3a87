#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <string_view>

namespace engine
{

class AnimationCurve;
class Object;
class TweenRecord;

// A weak handle to a tween: every call on a tween that was killed (or recycled since) does
// nothing and queries read as an inactive tween. Tweens nested in a sequence are controlled
// through their sequence.
class TweenHandle
{
public:
    TweenHandle() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, of the current loop or of all loops; the delay is not included.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinite for endless loops); 0 for an inactive tween.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Seconds including loops; the delay counts as over.
    void Goto(float to, bool andPlay = false);

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const
    {
        return m_Record == other.m_Record && m_Generation == other.m_Generation;
    }

protected:
    explicit TweenHandle(TweenRecord* record);
    TweenRecord* Live() const;
    TweenRecord* Controllable(const char* operation) const;

    TweenRecord* m_Record = nullptr;
    std::uint32_t m_Generation = 0;

    friend class Sequence;
    friend class Tweens;
    friend TweenRecord* RecordOf(const TweenHandle& handle);
};

// The options every tween and sequence takes, chained: each returns the handle itself.
namespace detail
{
void SetEase(TweenRecord* record, Ease ease, float overshootOrAmplitude, float period);
void SetEase(TweenRecord* record, const AnimationCurve& curve);
void SetDelay(TweenRecord* record, float delay);
void SetLoops(TweenRecord* record, int loops, LoopType type);
void SetRelative(TweenRecord* record, bool relative);
void SetAutoKill(TweenRecord* record, bool autoKill);
void SetUpdate(TweenRecord* record, UpdateType type, bool independent);
void SetUpdate(TweenRecord* record, bool independent);
void SetId(TweenRecord* record, int id);
void SetId(TweenRecord* record, std::string_view id);
void SetTarget(TweenRecord* record, const Object* target);
void SetTarget(TweenRecord* record, const void* target);
void From(TweenRecord* record, bool relative);
void From(TweenRecord* record, TweenPlugin plugin, const TweenValue& start, bool setImmediately);
enum class CallbackSlot
{
    Start,
    Play,
    Update,
    StepComplete,
    Complete,
    Kill,
};
void SetCallback(TweenRecord* record, CallbackSlot slot, TweenCallback callback);
} // namespace detail

template <class Self> class TweenOptions : public TweenHandle
{
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease, float overshootOrAmplitude = EaseDefaults::overshootOrAmplitude,
                  float period = EaseDefaults::period)
    {
        detail::SetEase(Live(), ease, overshootOrAmplitude, period);
        return Me();
    }
    Self& SetEase(const AnimationCurve& curve)
    {
        detail::SetEase(Live(), curve);
        return Me();
    }
    Self& SetDelay(float seconds)
    {
        detail::SetDelay(Live(), seconds);
        return Me();
    }
    // -1 loops forever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        detail::SetLoops(Live(), loops, type);
        return Me();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true)
    {
        detail::SetRelative(Live(), relative);
        return Me();
    }
    // Off: the tween stays after completing, to be restarted or rewound.
    Self& SetAutoKill(bool autoKill = true)
    {
        detail::SetAutoKill(Live(), autoKill);
        return Me();
    }
    Self& SetUpdate(UpdateType type, bool independentOfTimeScale = false)
    {
        detail::SetUpdate(Live(), type, independentOfTimeScale);
        return Me();
    }
    Self& SetUpdate(bool independentOfTimeScale)
    {
        detail::SetUpdate(Live(), independentOfTimeScale);
        return Me();
    }
    Self& SetId(int id)
    {
        detail::SetId(Live(), id);
        return Me();
    }
    Self& SetId(std::string_view id)
    {
        detail::SetId(Live(), id);
        return Me();
    }
    Self& SetId(const char* id) { return SetId(std::string_view(id)); }
    // An engine object target also ends the tween when the object is destroyed.
    Self& SetTarget(const Object* target)
    {
        detail::SetTarget(Live(), target);
        return Me();
    }
    Self& SetTarget(const void* target)
    {
        detail::SetTarget(Live(), target);
        return Me();
    }
    // Plays from the given end value to the value the target has now, which is set at once.
    // Relative: the given value is an offset from the current one.
    Self& From(bool relative = false)
    {
        detail::From(Live(), relative);
        return Me();
    }
    // An explicit start value instead of the one read when the tween starts.
    template <TweenableValue T> Self& From(const T& start, bool setImmediately = true)
    {
        using Traits = TweenValueTraits<std::remove_cvref_t<T>>;
        detail::From(Live(), Traits::plugin, Traits::Pack(start), setImmediately);
        return Me();
    }

    Self& OnStart(TweenCallback callback) { return Set(detail::CallbackSlot::Start, std::move(callback)); }
    Self& OnPlay(TweenCallback callback) { return Set(detail::CallbackSlot::Play, std::move(callback)); }
    Self& OnUpdate(TweenCallback callback) { return Set(detail::CallbackSlot::Update, std::move(callback)); }
    Self& OnStepComplete(TweenCallback callback)
    {
        return Set(detail::CallbackSlot::StepComplete, std::move(callback));
    }
    Self& OnComplete(TweenCallback callback) { return Set(detail::CallbackSlot::Complete, std::move(callback)); }
    Self& OnKill(TweenCallback callback) { return Set(detail::CallbackSlot::Kill, std::move(callback)); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Set(detail::CallbackSlot slot, TweenCallback callback)
    {
        detail::SetCallback(Live(), slot, std::move(callback));
        return Me();
    }
};

class Tween : public TweenOptions<Tween>
{
public:
    Tween() = default;
    explicit Tween(TweenRecord* record) : TweenOptions<Tween>(record) {}
};

} // namespace engine
