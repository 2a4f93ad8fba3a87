/*
 * Checks the scalar helpers: rounding, int conversion, wrapping, angles, interpolation, smoothing
 * and noise. Most cases sit at a boundary, such as a half, a wrap point or a value too large for
 * an int. SmoothDamp is the one function here with state between calls, and the caller holds it in
 * the velocity argument.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine
{
namespace
{
TEST(Mathf, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        float in, out;
    };
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. The last case is near the top
    // of the range where a float can still hold a half; 8388607 is odd, so it goes up.
    const std::vector<Case> cases = {
        {0.5f, 0.f},  {1.5f, 2.f},  {2.5f, 2.f},    {-0.5f, 0.f}, {-1.5f, -2.f},          {-2.5f, -2.f},
        {0.49f, 0.f}, {0.51f, 1.f}, {-2.51f, -3.f}, {3.f, 3.f},   {8388607.5f, 8388608.f}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing)
{
    // A plain cast of a float outside the int range is undefined behaviour in C++, so these
    // conversions limit the value first. NaN has no nearest int and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, WrapsAndAngles)
{
    struct Case
    {
        const char* what;
        float got, expected;
    };
    // PingPong(4, 3) has gone 1 past the top and comes back to 2. From 350 to 10 the short way is
    // +20, so LerpAngle halfway gives 360, which is not wrapped to 0. MoveTowardsAngle returns the
    // target as given once it is within reach, hence 10 and not 370.
    const std::vector<Case> cases = {
        {"Repeat past length", Mathf::Repeat(7.5f, 3.f), 1.5f},
        {"Repeat negative", Mathf::Repeat(-1.f, 3.f), 2.f},
        {"PingPong rising", Mathf::PingPong(1.f, 3.f), 1.f},
        {"PingPong falling", Mathf::PingPong(4.f, 3.f), 2.f},
        {"PingPong negative", Mathf::PingPong(-1.f, 3.f), 1.f},
        {"DeltaAngle across 0", Mathf::DeltaAngle(350.f, 10.f), 20.f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.f, 350.f), -20.f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.f, 180.f), 180.f},
        {"LerpAngle short way", Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f},
        {"MoveTowardsAngle short way", Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f},
        {"MoveTowards no overshoot", Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f},
        {"MoveTowards down", Mathf::MoveTowards(1.f, -1.f, 0.5f), 0.5f},
        {"InverseLerp equal ends", Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f},
        {"InverseLerp clamps", Mathf::InverseLerp(0.f, 10.f, 15.f), 1.f},
        {"Lerp clamps", Mathf::Lerp(0.f, 10.f, -1.f), 0.f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f},
        {"Sign of zero", Mathf::Sign(0.f), 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

TEST(Mathf, ApproximatelyScalesWithMagnitude)
{
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.0001f));
    // The tolerance grows with the larger value: 0.5 is tiny next to a million. Near zero it
    // shrinks so far that 1e-30 still counts as different from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot)
{
    struct Case
    {
        float dt, maxSpeed, startVelocity;
    };
    // Arriving fast, the spring's approximation would carry the value past the target.
    const std::vector<Case> cases = {{0.02f, Mathf::Infinity, 0.f},
                                     {1.f / 30.f, 2.f, 0.f},
                                     {0.5f, Mathf::Infinity, 0.f},
                                     {0.02f, Mathf::Infinity, 100.f}};
    for (const Case& c : cases)
    {
        float value = 0.f;
        // SmoothDamp updates this by reference, and the next call continues from it. Resetting it
        // inside the loop would restart the motion at every step.
        float velocity = c.startVelocity;
        float previous = value;
        for (int i = 0; i < 600; ++i)
        {
            value = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, c.maxSpeed, c.dt);
            ASSERT_LE(value, 10.f) << "dt " << c.dt;
            ASSERT_GE(value, previous) << "dt " << c.dt;
            // The limit is checked only for a run that starts at rest. At 2 units per second and
            // 1/30 s, a step may be at most about 0.067, with 1% slack for rounding.
            if (c.maxSpeed < Mathf::Infinity && c.startVelocity == 0.f)
            {
                ASSERT_LE(value - previous, c.maxSpeed * c.dt * 1.01f);
            }
            previous = value;
        }
        EXPECT_NEAR(value, 10.f, 1e-3f) << "dt " << c.dt;
    }

    float velocity = 3.f;
    // A zero time step, as in a paused game, must return the current value and keep the velocity,
    // not divide by zero.
    EXPECT_EQ(Mathf::SmoothDamp(1.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.f), 1.f);
    EXPECT_EQ(velocity, 3.f);
}

TEST(Mathf, PerlinNoiseIsSmoothDeterministicAndInRange)
{
    float lowest = 1.f;
    float highest = 0.f;
    for (int i = 0; i < 4000; ++i)
    {
        // Runs from -50 to about 98, so negative coordinates and the crossing at zero are covered.
        const float x = static_cast<float>(i) * 0.037f - 50.f;
        const float y = static_cast<float>(i % 97) * 0.11f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.f);
        ASSERT_LE(n, 1.f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        // A step of 0.001 may change the noise by at most 0.01, so a jump at a cell border would
        // fail here.
        ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    // Guards against noise that is in range but nearly flat.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    // Comparing the call with itself is not empty: a NaN result would not equal itself. At this
    // size a conversion of the coordinate to an int would overflow.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), Mathf::PerlinNoise(1e30f, -1e30f));
}
} // namespace
} // namespace engine
