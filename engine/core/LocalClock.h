#pragma once
#include <chrono>

namespace engine
{

// The device's local wall clock: a calendar time with no zone, as the player's watch reads.
// An engine may be given a clock of its own (a test world's), which stands still until it is
// moved on; without one the computer's clock answers.
class LocalClock
{
public:
    using TimePoint = std::chrono::local_time<std::chrono::microseconds>;

    static TimePoint Now();

    // For the current engine only; gone with the engine.
    static void Set(TimePoint time);
    static void Advance(std::chrono::microseconds by);
    static bool IsSet();
    static void Release();
};

} // namespace engine
