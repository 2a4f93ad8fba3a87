/*
 * Checks how values of different types are interpolated by tweens that read and write plain local
 * variables. One test plays an int, two vectors, a colour and a quaternion side by side and looks
 * at them half a second in; the other follows a relative rotation through incremental loops.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

// Reads and writes the caller's variable by reference, so that variable has to live as long as the
// tween plays.
template <class T> Tween ValueTween(T& value, const T& end, float duration)
{
    return Tweens::To([&value] { return value; }, [&value](const T& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

TEST(TweenValues, EveryKindInterpolatesItsOwnWay)
{
    TestWorld world;
    int counter = 0;
    Vector2 offset{0.f};
    Vector4 vector{0.f};
    Color color = Color::black;
    Quaternion rotation = QuaternionMath::Identity();
    // Lasts 3 s, so that half a second in it stands at a fraction: 100 * 0.5 / 3.
    ValueTween(counter, 100, 3.f);
    ValueTween(offset, Vector2{1.f, -1.f}, 1.f);
    ValueTween(vector, Vector4{4.f}, 1.f);
    ValueTween(color, Color(1.f, 0.5f, 0.f, 0.f), 1.f);
    ValueTween(rotation, QuaternionMath::Euler(0.f, 170.f, 0.f), 1.f);

    world.Step(4, 0.125f);
    EXPECT_EQ(counter, 17); // 16.67 rounds to the nearest whole number
    EXPECT_EQ(offset, (Vector2{0.5f, -0.5f}));
    EXPECT_EQ(vector, Vector4{2.f});
    EXPECT_EQ(color, Color(0.5f, 0.25f, 0.f, 0.5f));
    // Half the arc, not half the components.
    EXPECT_LT(QuaternionMath::Angle(rotation, QuaternionMath::Euler(0.f, 85.f, 0.f)), 0.01f);
    // Brings the total to 24 frames, exactly the 3 s the counter needs.
    world.Step(20, 0.125f);
    EXPECT_EQ(counter, 100);
}

TEST(TweenValues, RelativeIncrementalQuaternionKeepsTurningTheSameWay)
{
    TestWorld world;
    Quaternion rotation = QuaternionMath::Euler(0.f, 10.f, 0.f);
    // Relative makes the first loop run from 10 to 110, and each further loop adds another 100
    // degrees. Blending straight from 10 to the final angle would take the shorter way round and
    // turn backwards.
    ValueTween(rotation, QuaternionMath::Euler(0.f, 100.f, 0.f), 1.f)
        .SetRelative()
        .SetLoops(3, LoopType::Incremental);
    world.Step(20, 0.125f); // 2.5 loops: 10 + 250 degrees
    EXPECT_LT(QuaternionMath::Angle(rotation, QuaternionMath::Euler(0.f, 260.f, 0.f)), 0.01f);
}

} // namespace
} // namespace engine
