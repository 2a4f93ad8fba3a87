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

#include <cstdint>
#include <string>

namespace engine
{

// One tween or sequence: settings, clock, values and callbacks. Records are pooled by the
// TweenManager and reached through generation-checked handles; nothing outside engine/tween
// touches them directly.
class TweenRecord
{
public:
    enum class IdKind : std::uint8_t
    {
        None,
        Int,
        String,
    };

    // Back to a fresh tween; keeps the capacity of its buffers.
    void Reset();

    double Total() const; // duration times loops, infinite for endless loops
    bool IsAlive() const { return !m_Killed; }
    bool TargetDestroyed() const { return m_TargetIsObject && !m_TargetRef; }

    // Advances a playing tween by dt: delay first, then its clock.
    void Advance(float dt);
    // Moves the clock to `to` (seconds including loops) and applies the value; fires update,
    // step-complete and complete callbacks as the clock passes them. Starts the tween first.
    void Goto(double to);
    void Complete();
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

    float EaseAt(float t) const;

    // --- clock and state (hot)
    double m_Elapsed = 0.0;
    double m_InverseDuration = 0.0;
    float m_Duration = 0.f;
    float m_Delay = 0.f;
    float m_ElapsedDelay = 0.f;
    int m_Loops = 1;
    std::uint32_t m_Generation = 0;
    TweenPlugin m_Plugin = TweenPlugin::None;
    Ease m_Ease = Ease::Unset;
    LoopType m_LoopType = LoopType::Restart;
    UpdateType m_UpdateType = UpdateType::Normal;
    bool m_Killed = false;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_DelayComplete = false;
    bool m_Complete = false;
    bool m_AutoKill = true;
    bool m_Independent = false;
    bool m_Relative = false;
    bool m_HasStart = false; // the start was given (from-tweens): not read at startup
    bool m_Snapping = false;
    bool m_IsSequence = false;
    bool m_FreshLoop = true; // a sequence at the start of a loop: steps at 0 still to fire
    bool m_PendingComplete = false;
    bool m_TargetIsObject = false;
    std::uint8_t m_AxisMask = 0; // AxisConstraint bits; 0 = all components
    RotateMode m_RotateMode = RotateMode::Fast;
    int m_Busy = 0;
    float m_Overshoot = EaseDefaults::overshootOrAmplitude;
    float m_Period = EaseDefaults::period;

    TweenValue m_Start;
    TweenValue m_Change; // end minus start, worked out at startup
    TweenSetter m_Setter;
    TweenCallback m_OnUpdate;
    TweenCallback m_OnStepComplete;
    // Everything above is what a plain tween's update reads.

    TweenValue m_End; // as given (relative: the offset)
    TweenGetter m_Getter;
    TweenGetter m_EndGetter; // an end worked out when the tween starts (look-at)
    TweenRecord* m_Parent = nullptr; // the sequence this tween is nested in

    // --- identity
    const void* m_Target = nullptr;
    Ref<Object> m_TargetRef;
    IdKind m_IdKind = IdKind::None;
    int m_IntId = 0;
    std::string m_StringId;

    // --- rarer settings and callbacks
    AnimationCurve m_Curve;
    TweenCallback m_OnStart;
    TweenCallback m_OnPlay;
    TweenCallback m_OnComplete;
    TweenCallback m_OnKill;

    // --- per-plugin data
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

private:
    struct Position
    {
        long long loop;
        float t; // 0..1 inside the loop, forward time
    };
    Position Locate(double elapsed) const;
    long long CompletedLoops(double elapsed) const;
    double EndlessCompletionPoint() const;

    void Startup();
    void ReadStartValues();
    void ApplyAt(long long loop, float t);
    void ApplyValue(float t, float loops);
    void PlayTimeline(double from, double to);
    void MoveTo(double to, bool forceComplete);
    void Fire(TweenCallback& callback)
    {
        if (callback)
            FireNow(callback);
    }
    void FireNow(TweenCallback& callback);
};

} // namespace engine

namespace engine
{
class TweenHandle;
// The live record behind a handle, or null; for the library's own builders.
TweenRecord* RecordOf(const TweenHandle& handle);
} // namespace engine
