/*
 * Holds the vector helpers to worked values: zero for inputs without a direction, angles in
 * degrees, steps that stop at their target, and projections. The tests share no state. One check
 * goes through QuaternionMath, so that signed angles and rotations agree on which way is positive.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine
{
namespace
{
using namespace VectorMath;

TEST(VectorMath, DegenerateInputsGiveZeroNotNaN)
{
    EXPECT_EQ(Normalized(Vector3(0.f)), Vector3(0.f));
    // This length isn't zero but is still too short to give a direction, so it must not be scaled
    // up to a unit vector.
    EXPECT_EQ(Normalized(Vector2(1e-7f, 0.f)), Vector2(0.f));
    EXPECT_EQ(Angle(Vector3(0.f), Vec3::up), 0.f);
    EXPECT_EQ(Project(Vec3::up, Vector3(0.f)), Vector3(0.f));
    // The way left to go has zero length, and dividing by it would give NaN.
    EXPECT_EQ(MoveTowards(Vec3::one, Vec3::one, 1.f), Vec3::one);
}

TEST(VectorMath, Measures)
{
    struct Case
    {
        const char* what;
        float got, expected;
    };
    const std::vector<Case> cases = {
        {"Angle", Angle(Vec3::forward, Vec3::right), 90.f},
        {"Angle opposite", Angle(Vec3::up, Vec3::down), 180.f},
        {"SignedAngle 2D counter-clockwise", SignedAngle(Vec2::right, Vec2::up), 90.f},
        {"SignedAngle 3D", SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.f},
        {"SignedAngle 3D negative", SignedAngle(Vec3::right, Vec3::forward, Vec3::up), -90.f},
        {"Distance", Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.f},
        {"ClampMagnitude", Magnitude(ClampMagnitude(Vector3(3, 4, 0), 2.f)), 2.f},
        {"ClampMagnitude short", Magnitude(ClampMagnitude(Vector2(0.3f, 0.4f), 2.f)), 0.5f},
        {"MoveTowards step", Magnitude(MoveTowards(Vector3(0.f), Vector3(10, 0, 0), 3.f)), 3.f},
        {"MoveTowards arrives", MoveTowards(Vector2(0.f), Vector2(1, 0), 3.f).x, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

    // SignedAngle's sign means what AngleAxis means.
    const Vector3 from{1, 0, 2};
    const Vector3 to{-1, 0.5f, 1};
    // This axis makes the angle positive, so turning `from` about it by that angle must land on
    // the direction of `to`.
    const Vector3 axis = Normalized(Cross(from, to));
    const Vector3 turned = QuaternionMath::AngleAxis(SignedAngle(from, to, axis), axis) * Normalized(from);
    EXPECT_NEAR(Angle(turned, to), 0.f, 0.05f);
}

TEST(VectorMath, ProjectionsAndReflection)
{
    const Vector3 v{2, 3, 4};
    // The target needn't be a unit vector: 3 * 2 / 2^2 = 1.5, times (0, 2, 0) gives y = 3.
    EXPECT_EQ(Project(v, Vector3(0, 2, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(ProjectOnPlane(v, Vec3::up), Vector3(2, 0, 4));
    EXPECT_EQ(Reflect(Vector3(1, -1, 0), Vec3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Reflect(Vector2(1, -1), Vec2::up), Vector2(1, 1));
    // The factor is clamped to 1; unclamped, 2 would give 20.
    EXPECT_EQ(Lerp(Vector3(0.f), Vector3(10.f), 2.f), Vector3(10.f));
    EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
}
} // namespace
} // namespace engine
