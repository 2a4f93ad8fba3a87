/*
 * Checks the rotation helpers against the engine's left-handed axes. Results are mostly judged by
 * where a rotated direction ends up or by the angle between two orientations, because one
 * orientation can have several Euler triples and two opposite quaternions. LookRotation and
 * FromToRotation are also given input that defines no unique rotation, where they must still
 * return something usable.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine
{
namespace
{
using namespace QuaternionMath;

// Compares each axis on its own, so a failure shows which one is off; what names the case in the
// message.
void ExpectNear(const Vector3& got, const Vector3& expected, const char* what, float tolerance = 1e-4f)
{
    EXPECT_NEAR(got.x, expected.x, tolerance) << what;
    EXPECT_NEAR(got.y, expected.y, tolerance) << what;
    EXPECT_NEAR(got.z, expected.z, tolerance) << what;
}

TEST(QuaternionMath, EulerFollowsTheLeftHandedConventions)
{
    struct Case
    {
        const char* what;
        Vector3 euler, input, expected;
    };
    const std::vector<Case> cases = {
        {"pitch 90 turns forward down", {90, 0, 0}, Vec3::forward, Vec3::down},
        {"yaw 90 turns forward right", {0, 90, 0}, Vec3::forward, Vec3::right},
        {"roll 90 turns right up", {0, 0, 90}, Vec3::right, Vec3::up},
        // z applies first, then x, then y: roll right to up, pitch up to forward, yaw forward to right.
        {"order z, x, y", {90, 90, 90}, Vec3::right, Vec3::right},
        {"order z, x, y (up)", {90, 90, 90}, Vec3::up, Vec3::forward},
    };
    // In the last case the roll turns up to left, the pitch about the x axis leaves it there, and
    // the yaw turns left to forward.
    for (const Case& c : cases)
        ExpectNear(Rotate(Euler(c.euler), c.input), c.expected, c.what);
}

TEST(QuaternionMath, EulerAnglesReadBackInZeroTo360)
{
    // The tiny negative roll is deliberate: 360 - 0.00001 rounds to exactly 360 in a float, which
    // the half-open range does not allow.
    const std::vector<Vector3> cases = {{-30, 0, 0},    {0, -90, 0},    {10, 20, 30},     {-45, 270, -10},
                                        {0, 359.9f, 0}, {89.9f, 10, 0}, {0, 0, -0.00001f}};
    for (const Vector3& angles : cases)
    {
        const Quaternion q = Euler(angles);
        const Vector3 read = EulerAngles(q);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(read[axis], 0.f);
            EXPECT_LT(read[axis], 360.f);
        }
        // Compares orientations, not numbers, since -30 legitimately reads back as 330.
        EXPECT_LT(Angle(Euler(read), q), 0.05f) << angles.x << " " << angles.y << " " << angles.z;
    }
    ExpectNear(EulerAngles(Euler(-30, 0, 0)), {330, 0, 0}, "negative pitch");
    ExpectNear(EulerAngles(Euler(10, 20, 30)), {10, 20, 30}, "plain angles");

    // Straight down, yaw and roll share an axis; the orientation still survives.
    const Quaternion down = Euler(90, 30, 40);
    // Only the combination of yaw and roll matters at this pitch, so the angles read back need not
    // be 30 and 40.
    EXPECT_LT(Angle(Euler(EulerAngles(down)), down), 0.05f);
}

TEST(QuaternionMath, LookRotationPointsForwardAndKeepsUpUp)
{
    // A fixed seed gives the same directions on every run, so a failure can be repeated.
    Random::InitState(5);
    for (int i = 0; i < 200; ++i)
    {
        // Scaled to length 3 to show that forward need not be a unit vector.
        const Vector3 forward = Random::OnUnitSphere() * 3.f;
        const Quaternion q = LookRotation(forward);
        ExpectNear(Rotate(q, Vec3::forward), glm::normalize(forward), "forward");
        const Vector3 up = Rotate(q, Vec3::up);
        EXPECT_GE(up.y, -1e-4f) << "up stays on the upper side";
        EXPECT_NEAR(Rotate(q, Vec3::right).y, 0.f, 1e-4f) << "right stays level";
    }
    ExpectNear(EulerAngles(LookRotation(Vec3::right)), {0, 90, 0}, "looking right is yaw 90");
    ExpectNear(Rotate(LookRotation(Vec3::forward, Vec3::back), Vec3::up), Vec3::up, "up along -forward");

    // Degenerate ups still give a rotation that looks the right way.
    ExpectNear(Rotate(LookRotation(Vec3::up, Vec3::up), Vec3::forward), Vec3::up, "up parallel to forward");
    LogCapture log;
    // A zero vector has no direction to look in, so the result is no rotation, along with a logged
    // message.
    EXPECT_EQ(LookRotation(Vec3::zero), Identity());
    EXPECT_TRUE(log.Contains("Look rotation viewing vector is zero"));
}

TEST(QuaternionMath, RotationsBetweenDirectionsAndOrientations)
{
    ExpectNear(Rotate(FromToRotation(Vec3::up, Vec3::right), Vec3::up), Vec3::right, "from-to");
    // Opposite directions have a zero cross product and endless possible axes, so only the end
    // direction is checked.
    ExpectNear(Rotate(FromToRotation(Vec3::up, Vec3::down), Vec3::up), Vec3::down, "from-to opposite");
    EXPECT_EQ(FromToRotation(Vec3::zero, Vec3::up), Identity());

    const Quaternion a = Euler(0, 10, 0);
    const Quaternion b = Euler(0, 100, 0);
    EXPECT_NEAR(Angle(a, b), 90.f, 1e-3f);
    // A quaternion and its negation are the same rotation, so the angle between them must be 0,
    // not 360.
    EXPECT_NEAR(Angle(a, -a), 0.f, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30.f), a), 30.f, 1e-2f);
    // The step is far larger than the 90 degrees left, and the rotation must stop at b, not swing
    // past it.
    EXPECT_NEAR(Angle(RotateTowards(a, b, 500.f), b), 0.f, 1e-3f);
    // Halfway from 10 to 100 is 10 + 45 = 55. In the next check the factor 2 is clamped to 1,
    // which gives 100.
    EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 55.f, 1e-3f);
    EXPECT_NEAR(EulerAngles(Slerp(a, b, 2.f)).y, 100.f, 1e-3f);
    EXPECT_NEAR(EulerAngles(Lerp(a, -b, 0.5f)).y, 55.f, 1e-3f) << "Lerp takes the short way";
    ExpectNear(Rotate(Inverse(b) * b, Vec3::forward), Vec3::forward, "inverse");
    ExpectNear(Rotate(AngleAxis(90, {0, 2, 0}), Vec3::forward), Vec3::right, "axis need not be unit");
}
} // namespace
} // namespace engine
