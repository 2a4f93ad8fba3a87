/*
 * Checks that a set local clock moves only when told to, across a change of month, and that
 * neither Release nor a new engine leaves it set.
 */
#include "engine/core/LocalClock.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono;

namespace
{
TEST(LocalClock, ATestWorldsClockStandsStillUntilMovedOnAndGoesWithItsEngine)
{
    const auto computerBefore = LocalClock::Now();
    {
        TestWorld world;
        EXPECT_FALSE(LocalClock::IsSet());
        world.SetLocalTime(2024, 3, 31, 23, 59, 30);
        const auto set = local_days{year{2024} / 3 / 31} + hours{23} + minutes{59} + seconds{30};
        world.Step(90);
        EXPECT_EQ(LocalClock::Now(), set) << "frames do not move a set clock";
        // Twelve hours and a quarter second on from 23:59:30 on 31 March gives 11:59:30.25 on 1
        // April.
        world.AdvanceLocalTime(12 * 3600.0 + 0.25);
        EXPECT_EQ(LocalClock::Now(), set + hours{12} + milliseconds{250}) << "across midnight and a month";
        LocalClock::Release();
        // Once released, the clock reads the computer's time again, which cannot be compared
        // exactly, only bounded by the reading taken at the start.
        EXPECT_GE(LocalClock::Now(), computerBefore);
    }
    TestWorld next;
    EXPECT_FALSE(LocalClock::IsSet()) << "the next engine reads the computer's clock";
    EXPECT_LT(LocalClock::Now() - computerBefore, hours{1});
}
} // namespace
