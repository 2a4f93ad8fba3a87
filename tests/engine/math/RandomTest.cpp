/*
 * Checks the shared Random generator in two ways: long seeded runs compared with sets and bounds,
 * and single draws forced to a chosen 32-bit value through a hand-built state. The generator is
 * one global stream that moves on with a draw, so each test begins by setting it with InitState or
 * SetState and doesn't depend on test order. GetState, SetState and StateFromSeed then serve to
 * rewind that stream or to swap another one in.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine
{
namespace
{
// A generator state whose next 32-bit draw is `bits`. xoshiro128** outputs rotl(s1 * 5, 7) * 9,
// so s1 is that function inverted (9 and 5 are odd, hence invertible modulo 2^32).
Random::State StateWhoseNextDrawIs(std::uint32_t bits)
{
    // The steps are undone last to first: 9 * 0x38e38e39 is 2^33 + 1, which wraps to 1 in unsigned
    // arithmetic.
    const std::uint32_t rotated = bits * 0x38e38e39u; // 9^-1
    const std::uint32_t product = (rotated >> 7) | (rotated << 25);
    // The first draw depends on s1 alone. The other words are non-zero because bits = 0 gives s1 =
    // 0, and that must not turn into the all-zero state.
    return Random::State{{0x12345678u, product * 0xcccccccdu, 0x9abcdef0u, 0x0fedcba9u}}; // 5^-1
}

TEST(Random, IntRangeDrawsEveryValueFromLowerUpToButExcludingUpper)
{
    struct Case
    {
        int min, max;
        std::set<int> expected;
    };
    // Equal bounds give that bound, not an empty range. Reversed bounds still include the first
    // argument and leave out the second.
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {4, 4, {4}}, {3, 0, {1, 2, 3}}, // reversed: (max, min]
    };
    Random::InitState(1234);
    for (const Case& c : cases)
    {
        std::set<int> seen;
        // With three possible values, the chance that 2000 draws miss one is about (2/3)^2000, so
        // a missing value means a wrong range.
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << "Range(" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, HighestAndLowestDrawsLandOnTheDocumentedEnds)
{
    // A draw advances the state, so the state is set again before each expectation.
    Random::SetState(StateWhoseNextDrawIs(0xffffffffu));
    EXPECT_EQ(Random::Value(), 1.f);
    Random::SetState(StateWhoseNextDrawIs(0xffffffffu));
    EXPECT_EQ(Random::Range(-2.f, 5.f), 5.f);
    Random::SetState(StateWhoseNextDrawIs(0xffffffffu));
    // The top draw must land on the last value below 10; a plain remainder would give 4294967295 %
    // 10 = 5.
    EXPECT_EQ(Random::Range(0, 10), 9);
    Random::SetState(StateWhoseNextDrawIs(0xffffffffu));
    // The span here is 2^32 - 1, which would overflow a signed max - min.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    Random::SetState(StateWhoseNextDrawIs(0xffffffffu));
    EXPECT_EQ(Random::Range(10, 0), 1);

    Random::SetState(StateWhoseNextDrawIs(0u));
    EXPECT_EQ(Random::Value(), 0.f);
    Random::SetState(StateWhoseNextDrawIs(0u));
    EXPECT_EQ(Random::Range(-2.f, 5.f), -2.f);
    Random::SetState(StateWhoseNextDrawIs(0u));
    // Reversed float bounds aren't sorted: the lowest draw gives the first argument.
    EXPECT_EQ(Random::Range(5.f, -2.f), 5.f);
}

TEST(Random, FloatRangesStayWithinTheirEnds)
{
    Random::InitState(7);
    for (int i = 0; i < 10000; ++i)
    {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = Random::Range(5.f, -2.f);
        ASSERT_GE(r, -2.f);
        ASSERT_LE(r, 5.f);
        // Mixed int/float arguments take the float form rather than truncating.
        const auto mixed = Random::Range(0, 1.5f);
        static_assert(std::is_same_v<decltype(mixed), const float>);
        ASSERT_LE(mixed, 1.5f);
    }
}

TEST(Random, SeedAndSavedStateReplayTheSameSequence)
{
    const auto draw = []
    {
        std::vector<float> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(Random::Range(0.f, 100.f) + static_cast<float>(Random::Range(0, 1000)));
        return values;
    };
    Random::InitState(42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Random::InitState(42);
    const Random::State saved = Random::GetState();
    draw();
    Random::SetState(saved);
    EXPECT_EQ(draw(), first);

    // A caller's own stream from a seed replays InitState's and leaves the engine's alone.
    Random::InitState(42);
    EXPECT_EQ(Random::Seed(), 42u);
    Random::State own = Random::StateFromSeed(42);
    Random::InitState(7);
    // The engine's stream is set aside while `own` is drawn from, then put back.
    const Random::State engineStream = Random::GetState();
    Random::SetState(own);
    EXPECT_EQ(draw(), first);
    Random::SetState(engineStream);
    EXPECT_EQ(Random::Seed(), 7u);

    // An all-zero state would draw zeros forever.
    Random::SetState(Random::State{});
    // One draw may rightly be zero, so the two are combined and fail only if both are.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

TEST(Random, ShapesStayOnOrInsideTheUnitShape)
{
    Random::InitState(99);
    for (int i = 0; i < 2000; ++i)
    {
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::RotationUniform()), 1.f, 1e-5f);
        // Saturation and value are pinned and only the hue varies. In HSV the largest component
        // equals the value, hence 0.5.
        const Color c = Random::ColorHSV(0.f, 1.f, 1.f, 1.f, 0.5f, 0.5f);
        ASSERT_NEAR(c.MaxColorComponent(), 0.5f, 1e-5f);
        ASSERT_EQ(c.a, 1.f);
    }
}
} // namespace
} // namespace engine
