/*
 * Measures real time on a steady clock, which changes to the system time do not affect, and puts
 * the frame clock back to its starting values.
 */
#include "engine/time/Time.h"

#include <chrono>

namespace engine
{
namespace
{
const auto g_ProcessStart = std::chrono::steady_clock::now();
}

float Time::DeltaTime() { return s_InFixedStep ? s_FixedDeltaTime : s_DeltaTime; }

float Time::RealtimeSinceStartup()
{
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - g_ProcessStart).count();
}

void Time::Reset()
{
    // The maximum delta is not touched here.
    s_DeltaTime = 0.f;
    s_UnscaledDeltaTime = 0.f;
    s_SmoothDeltaTime = 0.f;
    s_Time = 0.0;
    s_UnscaledTime = 0.0;
    s_FixedTime = 0.0;
    s_FixedDeltaTime = 0.02f;
    s_TimeScale = 1.f;
    s_FrameCount = 0;
    s_InFixedStep = false;
}

} // namespace engine
