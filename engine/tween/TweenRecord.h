#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// What few tweens use: callbacks, ids, curves, sequence steps and the data of the rarer kinds.
// Pooled apart from the records, so the per-frame walk over records stays dense.
struct TweenExtras
{
    enum class IdKind : std::uint8_t
    {
        None,
        Int,
        String,
    };

    void Reset();

    TweenGetter m_EndGetter; // an end worked out when the tween starts (look-at)
    IdKind m_IdKind = IdKind::None;
    int m_IntId = 0;
    std::string m_StringId;
    AnimationCurve m_Curve;
    TweenCallback m_OnStart;
    TweenCallback m_OnPlay;
    TweenCallback m_OnUpdate;
    TweenCallback m_OnStepComplete;
    TweenCallback m_OnComplete;
    TweenCallback m_OnKill;

    struct VibrationSettings
    {
        Vector3 strength{0.f};
        float amount = 0.f; // punch elasticity or shake randomness
        int vibrato = 10;
        bool shake = false;
        bool fadeOut = true;
    } m_VibrationSettings;
    Vibration m_Vibration;
    float m_JumpPower = 0.f;
    int m_JumpCount = 1;
    PathType m_PathType = PathType::Linear;
    int m_PathResolution = 10;
    std::vector<Vector3> m_PathWaypoints;
    TweenPath m_Path;
    Quaternion m_StartRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 m_StartEuler{0.f};

    SequenceTimeline m_Timeline;
    float m_LastInsert = 0.f; // where Join places its tween
};

// One tween or sequence: settings, clock, values and callbacks. Records are pooled by the
// TweenManager and reached through generation-checked handles; nothing outside engine/tween
// touches them directly.
class alignas(64) TweenRecord
{
public:
    using IdKind = TweenExtras::IdKind;

    // Back to a fresh tween, but for its generation; the extras must have been taken first.
    void Reset();
    TweenExtras* TakeExtras();

    // Duration times loops, infinite for endless loops.
    double Total() const
    {
        return m_Loops < 0 ? std::numeric_limits<double>::infinity() : double(m_Duration) * double(m_Loops);
    }
    bool IsAlive() const { return !m_Killed; }
    bool TargetDestroyed() const { return m_TargetIsObject && !m_TargetRef; }

    // Advances a playing tween by dt: delay first, then its clock.
    void Advance(float dt)
    {
        if (!AdvancePlain(dt))
            AdvanceFully(dt);
    }
    // Moves the clock to `to` (seconds including loops) and applies the value; fires update,
    // step-complete and complete callbacks as the clock passes them. Starts the tween first.
    void Goto(double to);
    void Complete();
    // A complete asked for from inside the tween's own callbacks, run once they returned.
    void CompletePending();
    // Back to the start (the start value applied when the tween has started); pauses or keeps playing.
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay);
    void Play();
    void Pause() { m_Playing = false; }
    // Quiet kills (the target was destroyed) run no callback.
    void Kill(bool quiet = false);

    // The whole-sequence lookup used by filtered kills: this tween or anything nested in it.
    bool MatchesTarget(const void* target) const;
    bool MatchesId(int id) const;
    bool MatchesId(std::string_view id) const;

    float EaseAt(float t) const
    {
        return m_Ease == Ease::Curve ? CurveEaseAt(t) : EvaluateEase(m_Ease, t, m_Overshoot, m_Period);
    }

    // --- what a running tween's update reads: the first two cache lines of the record
    double m_Elapsed = 0.0;
    double m_InverseDuration = 0.0;
    float m_Duration = 0.f;
    float m_Delay = 0.f;
    float m_ElapsedDelay = 0.f;
    int m_Loops = 1;
    float m_Overshoot = EaseDefaults::overshootOrAmplitude;
    float m_Period = EaseDefaults::period;
    std::uint32_t m_Generation = 0;
    TweenPlugin m_Plugin = TweenPlugin::None;
    Ease m_Ease = Ease::Unset;
    LoopType m_LoopType = LoopType::Restart;
    UpdateType m_UpdateType = UpdateType::Normal;
    RotateMode m_RotateMode = RotateMode::Fast;
    std::uint8_t m_Busy = 0;
    std::uint8_t m_AxisMask = 0; // AxisConstraint bits; 0 = all components
    bool m_Killed : 1 = false;
    bool m_Playing : 1 = true;
    bool m_Started : 1 = false;
    bool m_DelayComplete : 1 = false;
    bool m_Complete : 1 = false;
    bool m_AutoKill : 1 = true;
    bool m_Independent : 1 = false;
    bool m_Relative : 1 = false;
    bool m_HasStart : 1 = false; // the start was given (from-tweens): not read at startup
    bool m_Snapping : 1 = false;
    bool m_IsSequence : 1 = false;
    bool m_FreshLoop : 1 = true; // a sequence at the start of a loop: steps at 0 still to fire
    bool m_PendingComplete : 1 = false;
    bool m_TargetIsObject : 1 = false;
    bool m_FrameCallbacks : 1 = false; // an update or step-complete callback is set
    bool m_PlainValue : 1 = false;     // started, and its value is start + change x ease
    TweenValue m_Start;
    TweenValue m_Change; // end minus start, worked out at startup
    TweenSetter m_Setter;

    // --- read when the tween starts, ends or is looked up
    TweenValue m_End; // as given (relative: the offset)
    TweenGetter m_Getter;
    TweenRecord* m_Parent = nullptr; // the sequence this tween is nested in
    const void* m_Target = nullptr;
    Ref<Object> m_TargetRef;

    using VibrationSettings = TweenExtras::VibrationSettings;

    // The rare parts, made on first use from the manager's pool.
    TweenExtras& Extras();
    const TweenExtras* FindExtras() const { return m_Extras; }
    // The nested steps of a sequence; empty for a plain tween.
    std::span<const SequenceTimeline::Item> Steps() const;
    void SetCallback(TweenCallback TweenExtras::*slot, TweenCallback callback);

private:
    struct Position
    {
        long long loop;
        float t; // 0..1 inside the loop, forward time
    };
    Position Locate(double elapsed) const
    {
        if (m_Duration <= 0.f)
            return {std::max(0, m_Loops - 1), 1.f};
        if (elapsed <= 0.0)
            return {0, 0.f};
        // An exact loop boundary belongs to the loop that ends there, so a loop always shows its end.
        const double loops = elapsed * m_InverseDuration;
        long long loop = (long long)loops;
        if (double(loop) == loops)
            --loop;
        if (m_Loops >= 0)
            loop = std::min<long long>(loop, m_Loops - 1);
        loop = std::max<long long>(loop, 0);
        const float t = float(loops - double(loop));
        return {loop, std::clamp(t, 0.f, 1.f)};
    }
    // The value of the float, vector and colour kinds at time t of a loop (forward time).
    Vector4 LinearValue(long long loop, float t) const
    {
        if (m_LoopType == LoopType::Yoyo && loop % 2 == 1)
            t = 1.f - t;
        const float loops = m_LoopType == LoopType::Incremental ? float(loop) : 0.f;
        return m_Start.v + m_Change.v * (EaseAt(t) + loops);
    }
    long long CompletedLoops(double elapsed) const;
    double EndlessCompletionPoint() const;

    void Startup();
    void ReadStartValues();
    void ApplyAt(long long loop, float t);
    void ApplyValue(float t, float loops);
    void PlayTimeline(double from, double to);
    void MoveTo(double to, bool forceComplete);
    // The whole step of a running plain value tween that stays short of its end and has no
    // per-frame callbacks: the clock, the value and the setter. False when it needs the full step.
    bool AdvancePlain(float dt)
    {
        if (!m_PlainValue || m_FrameCallbacks || !m_Playing || m_Killed || m_Busy != 0)
            return false;
        const double to = m_Elapsed + double(dt);
        if (!(to >= 0.0 && to < Total()))
            return false;
        m_Elapsed = to;
        m_Complete = false;
        const Position at = Locate(to);
        TweenValue value;
        value.v = LinearValue(at.loop, at.t);
        ++m_Busy;
        m_Setter(value);
        if (--m_Busy == 0 && m_PendingComplete)
            CompletePending();
        return true;
    }
    void AdvanceFully(float dt);
    float CurveEaseAt(float t) const;
    void Fire(TweenCallback TweenExtras::*slot)
    {
        if (m_Extras && m_Extras->*slot)
            FireNow(m_Extras->*slot);
    }
    void FireNow(TweenCallback& callback);

    TweenExtras* m_Extras = nullptr;
};

} // namespace engine

namespace engine
{
class TweenHandle;
// The live record behind a handle, or null; for the library's own builders.
TweenRecord* RecordOf(const TweenHandle& handle);
} // namespace engine
