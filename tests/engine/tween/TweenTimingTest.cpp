/*
 * Checks when tweens start, how far a frame moves them and when their loop callbacks fire. Tests
 * drive a local float with Tweens::To, step the world by known frame times and compare the value
 * with hand arithmetic. They cover delays, loop types, time scale, the update phases and tweens
 * made in the middle of an update. The driven floats and counters are captured by reference, so
 * they have to outlive the frames that use them.
 */
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine
{
namespace
{

// An exact binary step, so clock arithmetic in the expectations is exact too.
constexpr float kDt = 0.125f;

// Sets no ease, so that a test can observe the default one; the tests that want linear motion add
// it themselves.
Tween FloatTween(float& value, float end, float duration)
{
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

TEST(TweenTiming, StartValueIsReadWhenTheDelayEndsAndStartFiresThen)
{
    TestWorld world;
    float value = 0.f;
    long long startFrame = -1;
    float valueAtStart = -1.f;
    // The delay ends on the fourth frame. Until then the tween must neither write the value nor
    // remember it, so the 4 set from outside becomes its start, and half-way it shows 4 + 6 * 0.5
    // = 7.
    FloatTween(value, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        startFrame = Time::FrameCount();
        valueAtStart = value;
    });

    world.Step(2, kDt);
    value = 4.f; // moved by someone else during the delay
    world.Step(1, kDt);
    EXPECT_EQ(startFrame, -1);
    EXPECT_EQ(value, 4.f);

    world.Step(1, kDt); // 0.5 s: the delay is over, the tween starts from 4
    EXPECT_EQ(startFrame, Time::FrameCount());
    EXPECT_EQ(valueAtStart, 4.f);
    world.Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 7.f);
    world.Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 10.f);
}

TEST(TweenTiming, TimePastTheDelayIsPlayedInTheSameFrame)
{
    TestWorld world;
    float value = 0.f;
    FloatTween(value, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.25f);
    // The frame overshoots the 0.25 s delay by 0.05 s. That rest already plays, and 10 * 0.05
    // gives 0.5; dropping it would make a delayed tween lag by up to a frame.
    world.Step(1, 0.3f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST(TweenTiming, WithoutAnEaseTheDefaultOutQuadApplies)
{
    TestWorld world;
    float value = 0.f;
    FloatTween(value, 8.f, 1.f);
    world.Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 6.f); // 8 * (1 - 0.5^2)
}

struct LoopCase
{
    LoopType type;
    const char* name;
    float at[3]; // at 0.25 s into each of three 1 s loops of 0 -> 10, linear
    float end;
};

TEST(TweenTiming, LoopsPlayAsTheirTypeSays)
{
    // In its second loop Yoyo runs from 10 down to 0, so 0.25 s in it shows 7.5. With three loops
    // the last one runs forward and ends at 10. Incremental adds 10 per loop and therefore starts
    // its loops at 0, 10 and 20.
    const LoopCase cases[] = {
        {LoopType::Restart, "Restart", {2.5f, 2.5f, 2.5f}, 10.f},
        {LoopType::Yoyo, "Yoyo", {2.5f, 7.5f, 2.5f}, 10.f},
        {LoopType::Incremental, "Incremental", {2.5f, 12.5f, 22.5f}, 30.f},
    };
    for (const LoopCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        float value = 0.f;
        int steps = 0;
        int completes = 0;
        Tween tween = FloatTween(value, 10.f, 1.f)
                          .SetEase(Ease::Linear)
                          .SetLoops(3, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completes; });
        // The duration includes the loops: three times 1 s.
        EXPECT_FLOAT_EQ(tween.Duration(), 3.f);
        // Moves to 0.25 s, so that the passes below, a full loop of eight frames apart, sample the
        // same point of each loop.
        world.Step(2, kDt);
        for (int loop = 0; loop < 3; ++loop)
        {
            EXPECT_FLOAT_EQ(value, c.at[loop]) << "loop " << loop;
            EXPECT_EQ(steps, loop);
            world.Step(8, kDt);
        }
        // The last pass already went beyond the 3 s end. These extra frames show that a finished
        // tween fires no more callbacks.
        world.Step(6, kDt);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(TweenTiming, EndlessLoopsNeverComplete)
{
    TestWorld world;
    float value = 0.f;
    int steps = 0;
    bool completed = false;
    Tween tween = FloatTween(value, 10.f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { completed = true; });
    world.Step(81, kDt); // 10.125 s: twenty loops done, the 21st (forward) a quarter in
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST(TweenTiming, TimeScaleIndependenceAndUpdateSteps)
{
    TestWorld world;
    // Half speed separates scaled from real time: a 0.1 s frame moves a scaled tween by 0.05 s.
    Time::SetTimeScale(0.5f);
    float scaled = 0.f;
    float unscaled = 0.f;
    float fixed = 0.f;
    float late = 0.f;
    FloatTween(scaled, 1.f, 1.f).SetEase(Ease::Linear);
    // Passing true makes the tween ignore the time scale, so it covers 0.4 of its way while the
    // others cover 0.2.
    FloatTween(unscaled, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    FloatTween(fixed, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    FloatTween(late, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);

    // At LateUpdate of a frame the normal tweens have moved and the late ones not yet.
    float normalAtLateUpdate = -1.f;
    float lateAtLateUpdate = -1.f;
    // The hook overwrites its two samples every frame, so those of the fourth frame remain. By
    // then the normal tween has had four updates of 0.05 and the late one three, hence 0.2 against
    // 0.15.
    world.GetEngine().AddPhaseHook(FramePhase::LateUpdate, [&] {
        normalAtLateUpdate = scaled;
        lateAtLateUpdate = late;
    });

    world.Step(4, 0.1f); // 0.4 s real, 0.2 s scaled: ten fixed steps of 0.02 s
    EXPECT_NEAR(scaled, 0.2f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-5f);
    EXPECT_NEAR(fixed, 0.2f, 1e-5f);
    EXPECT_NEAR(late, 0.2f, 1e-5f);
    EXPECT_NEAR(normalAtLateUpdate, 0.2f, 1e-5f);
    EXPECT_NEAR(lateAtLateUpdate, 0.15f, 1e-5f);
    // The scale is set through a static call rather than on this world, so it is put back to
    // normal at the end.
    Time::SetTimeScale(1.f);
}

TEST(TweenTiming, ATweenMadeDuringAnUpdateStartsOnTheNextOne)
{
    TestWorld world;
    float first = 0.f;
    float second = 0.f;
    bool made = false;
    FloatTween(first, 1.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        // The callback runs on every update; the flag keeps it from making another tween each
        // time.
        if (!made)
        {
            made = true;
            FloatTween(second, 1.f, 1.f).SetEase(Ease::Linear);
        }
    });
    world.Step(1, kDt);
    EXPECT_FLOAT_EQ(first, 0.125f);
    // The new tween must not get a share of the frame it was made in. It has its first 0.125 s on
    // the next one.
    EXPECT_EQ(second, 0.f);
    world.Step(1, kDt);
    EXPECT_FLOAT_EQ(second, 0.125f);
}

} // namespace
} // namespace engine
