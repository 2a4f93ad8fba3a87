/*
 * Runs sequences in a TestWorld that advances by fixed steps of kDt and compares values and
 * callback times with a timeline worked out by hand. A step is 0.125 s, an exact binary fraction,
 * so many of the values can be compared without a tolerance. Each test builds its sequence before
 * stepping the world, because the first update fixes its contents.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine
{
namespace
{

using tween_test::FloatTween;
using tween_test::kDt;

// One callback call, with the world time at which it ran.
struct Fired
{
    std::string name;
    float at;
};

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacksOnOneTimeline)
{
    TestWorld world;
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    std::vector<Fired> fired;
    // Makes a callback that keeps the name by value but reads the time when it runs, not when the
    // sequence is built.
    auto note = [&](const char* name) { return [&fired, name] { fired.push_back({name, Time::Seconds()}); }; };

    Sequence sequence = Tweens::Sequence()
                            .AppendCallback(note("first"))
                            .Append(FloatTween(a, 1.f, 1.f))         // 0 .. 1
                            .Join(FloatTween(b, 1.f, 0.5f))          // 0 .. 0.5
                            .AppendInterval(0.5f)                    // to 1.5
                            .AppendCallback(note("end"))             // 1.5
                            .Insert(0.25f, FloatTween(c, 1.f, 0.5f)) // 0.25 .. 0.75
                            .InsertCallback(0.75f, note("mid"))
                            .OnComplete(note("complete"));
    // The inserted tween ends at 0.75 and leaves the length alone; the appended parts give 1 +
    // 0.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    world.Step(2, kDt);
    // At 0.25 s the first tween is a quarter through, the joined one, half as long, is halfway,
    // and the inserted one is just starting.
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.f);
    world.Step(2, kDt);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(c, 0.5f);
    world.Step(8, kDt);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
    ASSERT_EQ(fired.size(), 4u);
    const char* order[] = {"first", "mid", "end", "complete"};
    // "first" sits at 0 but can run no earlier than the first step, at 0.125. "end" and "complete"
    // share 1.5, and completion comes last.
    const float at[] = {0.125f, 0.75f, 1.5f, 1.5f};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(fired[i].name, order[i]);
        EXPECT_FLOAT_EQ(fired[i].at, at[i]) << order[i];
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, NestedTweensReadTheirStartWhenReachedAndRestartLoopsRewindThem)
{
    TestWorld world;
    float x = 0.f;
    float y = 0.f;
    Tweens::Sequence()
        .Append(FloatTween(x, 10.f, 0.5f))
        .Append(FloatTween(x, 20.f, 0.5f)) // starts from the 10 the first one leaves
        .Prepend(FloatTween(y, 1.f, 0.25f).SetDelay(0.25f)) // 0.25 .. 0.5, moving the rest by 0.5
        .SetLoops(2);
    world.Step(4, kDt);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(x, 0.f);
    world.Step(6, kDt); // 1.25 s
    // Halfway from 10 to 20. Had the second tween read its start when it was created, it would run
    // from 0 and give 10 here.
    EXPECT_EQ(x, 15.f);
    world.Step(4, kDt); // 1.75 s: the second loop rewound everything to its start
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.f);
    world.Step(2, kDt); // 2.0 s
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(x, 0.f);
    // Brings the time to 3.25 s, past the end of the second loop, where the last value stays.
    world.Step(12, kDt);
    EXPECT_EQ(x, 20.f);
}

TEST(Sequence, EndlessYoyoPulsePlaysBackwardsEveryOtherLoop)
{
    // A colour pulse: out in 1 s, hold 0.25 s, back in 1 s, forever back and forth.
    TestWorld world;
    float grey = 0.5f;
    int holds = 0;
    // One pass is 1 + 0.25 + 1 = 2.25 s. The callback lies in the middle of the hold and doesn't
    // move the second tween, which still starts at 1.25.
    Sequence pulse = Tweens::Sequence()
                         .Append(FloatTween(grey, 0.9f, 1.f))
                         .AppendInterval(0.25f)
                         .InsertCallback(1.125f, [&] { ++holds; })
                         .Append(FloatTween(grey, 0.5f, 1.f))
                         .SetLoops(-1, LoopType::Yoyo);
    struct Sample
    {
        int frames; // since the last sample
        float grey;
        int holds;
    };
    // The comments give the world time. On the way back the position is 4.5 minus that time, so
    // the callback at 1.125 is due again at 3.375.
    const Sample samples[] = {
        {8, 0.9f, 0},  // 1.0
        {1, 0.9f, 1},  // 1.125: the hold's callback
        {5, 0.7f, 1},  // 1.75
        {4, 0.5f, 1},  // 2.25: the end, turning back
        {4, 0.7f, 1},  // 2.75 = 1.75 backwards
        {5, 0.9f, 2},  // 3.375 = 1.125 backwards: the callback again
        {9, 0.5f, 2},  // 4.5 = 0: back at the start
        {8, 0.9f, 2},  // 5.5 = 1.0 forward again
        {1, 0.9f, 3},
    };
    for (const Sample& sample : samples)
    {
        world.Step(sample.frames, kDt);
        EXPECT_NEAR(grey, sample.grey, 1e-5f) << "at " << Time::Seconds();
        EXPECT_EQ(holds, sample.holds) << "at " << Time::Seconds();
    }
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST(Sequence, CompleteRunsNestedAndInternalCallbacksAndKillByTargetReachesIt)
{
    TestWorld world;
    GameObject* tool = GameObject::Create("Tool");
    float a = 0.f;
    float b = 0.f;
    std::vector<std::string> calls;
    Sequence inner = Tweens::Sequence().Append(
        FloatTween(a, 1.f, 1.f).OnComplete([&] { calls.push_back("nested complete"); }));
    Sequence outer = Tweens::Sequence()
                         .Append(inner)
                         .AppendCallback([&] { calls.push_back("callback"); })
                         .Append(FloatTween(b, 1.f, 1.f))
                         .OnComplete([&] { calls.push_back("complete"); });
    world.Step(2, kDt);
    outer.Complete();
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    // Completing at 0.25 s jumps over the rest but still runs everything passed on the way, in
    // timeline order, with the outer sequence's own callback last.
    EXPECT_EQ(calls, (std::vector<std::string>{"nested complete", "callback", "complete"}));
    EXPECT_FALSE(outer.IsActive());

    // A sequence that moves the tool counts as one of the tool's tweens.
    float c = 0.f;
    // Only the nested tween has the target; the sequence is found through it.
    Sequence moving = Tweens::Sequence().AppendInterval(1.f).Append(FloatTween(c, 1.f, 1.f).SetTarget(tool));
    EXPECT_TRUE(Tweens::IsTweening(tool));
    // The sequence and its nested tween count as one, and completing also skips the interval still
    // ahead.
    EXPECT_EQ(Tweens::Complete(tool), 1);
    EXPECT_EQ(c, 1.f);
    EXPECT_FALSE(moving.IsActive());
}

TEST(Sequence, RefusesTweensItCannotPlaceAndChangesAfterStarting)
{
    TestWorld world;
    float x = 0.f;
    // One step is enough to make this tween unfit: it already runs on its own time and can't be
    // placed in a sequence.
    Tween running = FloatTween(x, 1.f, 1.f);
    world.Step(1, kDt);
    Sequence sequence = Tweens::Sequence().Append(running);
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "already been updated"));
    // The refused tween adds no length, and the sequence stays usable for the append below.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.f);

    float y = 0.f;
    // An endless tween would have no end to append after, so it is placed with a single pass of 1
    // s.
    sequence.Append(FloatTween(y, 1.f, 1.f).SetLoops(-1));
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "plays once"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.f);
    // From this step on the sequence has started, so the interval below is refused and the length
    // stays 1.
    world.Step(1, kDt);
    sequence.AppendInterval(1.f);
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "after the sequence started"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.f);
    world.Step(8, kDt);
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
} // namespace engine
