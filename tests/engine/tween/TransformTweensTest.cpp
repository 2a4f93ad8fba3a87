/*
 * Plays the transform shortcuts for rotation, movement, punches, shakes, paths, jumps and aiming
 * inside a TestWorld, then compares the transform with poses worked out by hand. The tests step
 * the world by a fixed frame time, and with kDt eight frames make one second. The punch waypoint
 * test moves the playhead with Goto instead, and the shake test samples positions through
 * ShakeOffsets. Where the easing is linear, an expected value is simply proportional to the time
 * played.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine
{
namespace
{

using tween_test::kDt;

// Compares per component with an absolute tolerance, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct RotateCase
{
    const char* name;
    Vector3 startEuler;
    Vector3 to;
    RotateMode mode;
    // Rotation expected after four kDt frames, 0.5 s into the 1 s tween.
    Quaternion halfWay;
};

TEST(TransformTweens, RotateModes)
{
    using QuaternionMath::Euler;
    // Half of the turn is due in every case. Fast treats 270 as -90 and so stands at -45, while
    // FastBeyond360 keeps the written angle and stands at 225. The two add modes have both turned
    // 45 degrees about x and differ in the multiplication order: the turn goes to the right of the
    // start rotation for the local axis and to its left for the world axis.
    const RotateCase cases[] = {
        // 270 is 90 the other way round: the fast mode takes it.
        {"fast", {0.f, 0.f, 0.f}, {0.f, 270.f, 0.f}, RotateMode::Fast, Euler(0.f, -45.f, 0.f)},
        // The same target as a full turn and more.
        {"beyond 360", {0.f, 0.f, 0.f}, {0.f, 450.f, 0.f}, RotateMode::FastBeyond360, Euler(0.f, 225.f, 0.f)},
        {"local axis add", {0.f, 90.f, 0.f}, {90.f, 0.f, 0.f}, RotateMode::LocalAxisAdd,
         Euler(0.f, 90.f, 0.f) * Euler(45.f, 0.f, 0.f)},
        {"world axis add", {0.f, 90.f, 0.f}, {90.f, 0.f, 0.f}, RotateMode::WorldAxisAdd,
         Euler(45.f, 0.f, 0.f) * Euler(0.f, 90.f, 0.f)},
    };
    for (const RotateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Transform& t = *GameObject::Create("Rotor")->GetTransform();
        t.SetLocalRotation(Euler(c.startEuler));
        DORotate(t, c.to, 1.f, c.mode).SetEase(Ease::Linear);
        world.Step(4, kDt);
        EXPECT_LT(QuaternionMath::Angle(t.Rotation(), c.halfWay), 0.01f);
    }
}

TEST(TransformTweens, EndlessIncrementalSpinKeepsTurning)
{
    TestWorld world;
    Transform& rays = *GameObject::Create("Rays")->GetTransform();
    // Each incremental loop starts where the last one ended, so 1.25 loops give -450 degrees, the
    // same orientation as -90. Angle compares orientations, so the full turn drops out of the
    // check.
    DOLocalRotate(rays, {0.f, 0.f, -360.f}, 1.f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    world.Step(10, kDt); // 1.25 turns
    EXPECT_LT(QuaternionMath::Angle(rays.LocalRotation(), QuaternionMath::Euler(0.f, 0.f, -90.f)), 0.01f);
}

TEST(TransformTweens, SingleAxisTweensShareOneVector)
{
    TestWorld world;
    Transform& t = *GameObject::Create("Mover")->GetTransform();
    // Both tweens drive the same position but may write just their own axis. If either wrote back
    // a whole vector remembered from its start, the z of 7 set after two frames would be lost. The
    // y tween ends after four frames, and its -2 has to hold while x plays on to 4.
    DOMoveX(t, 4.f, 1.f).SetEase(Ease::Linear);
    DOMoveY(t, -2.f, 0.5f).SetEase(Ease::Linear);
    world.Step(2, kDt);
    t.SetPosition({t.Position().x, t.Position().y, 7.f}); // moved by someone else meanwhile
    world.Step(6, kDt);
    ExpectNear(t.Position(), {4.f, -2.f, 7.f});
}

struct PunchCase
{
    float elasticity;
    // Offsets from the resting x of 5, not absolute positions.
    float at[4]; // x offset at the end of each of the four segments
};

TEST(TransformTweens, PunchSwingsBackThroughDecayingWaypoints)
{
    // 10 swings a second over 0.4 s: four segments, each eased on its own.
    const PunchCase cases[] = {
        {1.f, {1.f, -2.f / 3.f, 1.f / 3.f, 0.f}},
        {0.f, {1.f, 0.f, 1.f / 3.f, 0.f}},
    };
    for (const PunchCase& c : cases)
    {
        SCOPED_TRACE(c.elasticity);
        TestWorld world;
        Transform& t = *GameObject::Create("Punched")->GetTransform();
        t.SetLocalPosition({5.f, 0.f, 0.f});
        Tween punch = DOPunchPosition(t, {1.f, 0.f, 0.f}, 0.4f, 10, c.elasticity).SetEase(Ease::Linear);
        for (int i = 0; i < 4; ++i)
        {
            // Goto takes an absolute time, so the playhead lands on the segment ends at 0.1, 0.2,
            // 0.3 and 0.4 s without stepping the world. The swing loses a third of its strength
            // per segment (1, 2/3, 1/3, 0), and the elasticity scales the backward one: -2/3 at
            // elasticity 1, nothing at 0.
            punch.Goto(0.1f * float(i + 1));
            EXPECT_NEAR(t.LocalPosition().x, 5.f + c.at[i], 1e-4f) << "segment " << i;
        }
    }
}

TEST(TransformTweens, ButtonPunchGrowsAndReturns)
{
    TestWorld world;
    Transform& button = *GameObject::Create("Button")->GetTransform();
    // This punch has two segments, out until 0.05 s and back until 0.1 s, and the ease applies to
    // each of them separately.
    DOPunchScale(button, Vector3{0.05f}, 0.1f, 1, 0.f).SetEase(Ease::OutQuad);
    world.Step(1, 0.025f);
    EXPECT_NEAR(button.LocalScale().x, 1.0375f, 1e-5f); // half-way out, OutQuad: 0.75 of 0.05
    world.Step(1, 0.025f);
    EXPECT_NEAR(button.LocalScale().x, 1.05f, 1e-5f);
    world.Step(2, 0.025f);
    // Compared exactly: a punch has to give back the very scale it found, or repeated presses
    // would slowly change the button's size.
    EXPECT_EQ(button.LocalScale(), Vector3{1.f});
    EXPECT_FALSE(Tweens::IsTweening(&button));
}

// Returns the position at the end of each of the ten 0.1 s swings of a 1 s shake. The object
// starts at the origin, so positions are also offsets. The seed goes to the world, which makes a
// run repeatable.
std::vector<Vector3> ShakeOffsets(unsigned seed, float randomness, bool fadeOut)
{
    TestWorld world(seed);
    Transform& t = *GameObject::Create("Shaken")->GetTransform();
    DOShakePosition(t, 1.f, {1.f, 2.f, 0.f}, 10, randomness, false, fadeOut).SetEase(Ease::Linear);
    std::vector<Vector3> offsets;
    for (int i = 0; i < 10; ++i)
    {
        world.Step(1, 0.1f);
        offsets.push_back(t.LocalPosition());
    }
    return offsets;
}

TEST(TransformTweens, ShakeStaysInsideItsStrengthAndEndsWhereItStarted)
{
    const std::vector<Vector3> offsets = ShakeOffsets(7, 90.f, true);
    for (const Vector3& offset : offsets)
    {
        EXPECT_LE(std::fabs(offset.x), 1.f + 1e-4f);
        EXPECT_LE(std::fabs(offset.y), 2.f + 1e-4f);
        EXPECT_EQ(offset.z, 0.f);
    }
    ExpectNear(offsets.back(), Vector3{0.f}, 1e-5f);
    // The same seed has to reproduce the shake exactly, and another seed has to give a different
    // one.
    EXPECT_EQ(offsets, ShakeOffsets(7, 90.f, true));
    EXPECT_NE(offsets, ShakeOffsets(8, 90.f, true));

    // Without randomness every swing is the opposite of the last, fading by a ninth each time.
    const std::vector<Vector3> straight = ShakeOffsets(7, 0.f, true);
    // Swing i has (9 - i) / 9 of the full strength, so its ratio to the one before is (9 - i) /
    // (10 - i): 8/9 for i = 1, down to 1/2 for i = 8.
    for (int i = 1; i < 9; ++i)
        ExpectNear(straight[size_t(i)], -straight[size_t(i - 1)] * (float(9 - i) / float(10 - i)), 1e-3f);
    // Without fading each waypoint is at the full strength along its direction.
    const std::vector<Vector3> full = ShakeOffsets(7, 0.f, false);
    ExpectNear(full[3], -full[2], 1e-3f);
}

struct PathCase
{
    PathType type;
    const char* name;
    float quarter; // y at a quarter of the time
};

TEST(TransformTweens, PathsPassTheirPointsAtConstantSpeed)
{
    // The cabinet flight: start, the midpoint raised, the end; callers pass the start again.
    const std::vector<Vector3> points{{0.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, {4.f, 0.f, 0.f}};
    const PathCase cases[] = {{PathType::Linear, "linear", 0.5f}, {PathType::CatmullRom, "catmull-rom", 0.f}};
    for (const PathCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Transform& t = *GameObject::Create("Flyer")->GetTransform();
        DOPath(t, points, 1.f, c.type, 10).SetEase(Ease::Linear);
        world.Step(2, kDt);
        if (c.type == PathType::Linear)
            ExpectNear(t.Position(), {1.f, 0.5f, 0.f});
        else
            EXPECT_GT(t.Position().y, 0.5f); // a curve bulges over the straight line
        // The two legs are mirror images and equally long, so at constant speed the middle point
        // is reached at exactly half time for either path type.
        world.Step(2, kDt);
        ExpectNear(t.Position(), points[1], 2e-3f);
        world.Step(4, kDt);
        ExpectNear(t.Position(), points[2], 1e-5f);
    }
}

TEST(TransformTweens, JumpArcsOverTheStraightLine)
{
    TestWorld world;
    Transform& once = *GameObject::Create("Once")->GetTransform();
    Transform& twice = *GameObject::Create("Twice")->GetTransform();
    // Height 2 is the peak of each jump, and the jumps split the duration evenly. At 0.25 s the
    // double jump is at its first peak, and at 0.5 s it touches down just as the single jump
    // peaks.
    DOJump(once, {4.f, 0.f, 0.f}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    DOJump(twice, {4.f, 0.f, 0.f}, 2.f, 2, 1.f).SetEase(Ease::Linear);
    world.Step(2, kDt);
    ExpectNear(twice.Position(), {1.f, 2.f, 0.f});
    world.Step(2, kDt);
    ExpectNear(once.Position(), {2.f, 2.f, 0.f});
    ExpectNear(twice.Position(), {2.f, 0.f, 0.f});
    world.Step(4, kDt);
    ExpectNear(once.Position(), {4.f, 0.f, 0.f});
}

TEST(TransformTweens, LookAtAimsFromWhereTheTweenStarts)
{
    TestWorld world;
    Transform& camera = *GameObject::Create("Camera")->GetTransform();
    // The direction has to be worked out when the tween starts. At this call the camera still sits
    // on the target, where there is no direction to look in; from (2, 0, 0) it is -x.
    DOLookAt(camera, Vector3{0.f}, 0.5f);
    camera.SetPosition({2.f, 0.f, 0.f}); // before the tween starts
    world.Step(4, kDt);
    ExpectNear(camera.Forward(), {-1.f, 0.f, 0.f});
}

} // namespace
} // namespace engine
