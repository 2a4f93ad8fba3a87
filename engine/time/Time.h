/*
 * Holds the frame clock as static values that anyone may read. Outside code can change just the
 * fixed delta and the time scale; the rest is private and open to Engine as a friend. Scaled,
 * unscaled and fixed time are kept as separate totals.
 */
#pragma once

namespace engine
{

// The frame clock. Inside a fixed step DeltaTime() is the fixed delta, as in the original engine.
class Time
{
public:
    static float DeltaTime();
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float SmoothDeltaTime() { return s_SmoothDeltaTime; }
    static float Seconds() { return float(s_Time); }
    static double SecondsAsDouble() { return s_Time; }
    static float UnscaledSeconds() { return float(s_UnscaledTime); }
    static double UnscaledSecondsAsDouble() { return s_UnscaledTime; }
    static float FixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { s_FixedDeltaTime = seconds; }
    static float FixedSeconds() { return float(s_FixedTime); }
    static float MaximumDeltaTime() { return s_MaximumDeltaTime; }
    static long long FrameCount() { return s_FrameCount; }
    static float TimeScale() { return s_TimeScale; }
    // A negative scale becomes 0, so scaled time can stop but not be asked to run backwards.
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.f ? 0.f : scale; }
    static bool InFixedTimeStep() { return s_InFixedStep; }
    // Wall-clock seconds since the engine started, independent of the frames.
    static float RealtimeSinceStartup();

private:
    friend class Engine;
    static void Reset();

    static inline float s_DeltaTime = 0.f;
    static inline float s_UnscaledDeltaTime = 0.f;
    static inline float s_SmoothDeltaTime = 0.f;
    // Totals are doubles because a float gets coarse as it grows: near 100000 seconds its
    // neighbouring values lie about 0.008 apart, a good part of a frame. Prefer the double getters
    // for differences between times.
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline double s_FixedTime = 0.0;
    // 0.02 seconds is 50 fixed steps per second.
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_MaximumDeltaTime = 1.f / 3.f;
    static inline float s_TimeScale = 1.f;
    static inline long long s_FrameCount = 0;
    static inline bool s_InFixedStep = false;
};

} // namespace engine
