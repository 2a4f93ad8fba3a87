/*
 * Checks what happens to tweens that are completed, killed, paused, rewound or restarted from
 * outside, and to those whose target is destroyed. Tests reach a tween through its handle, its
 * target or its id, then look at the driven value, at which callbacks ran and at whether the tween
 * is still active. Many use the linear FloatTween helper with 0.125 s frames, so a value tells
 * directly how long its tween has played. Several cases concern changes made from inside
 * callbacks, while the world is updating its tweens.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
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

// Records which callbacks of a tween ran, in order.
struct CallbackLog
{
    std::vector<std::string> calls;
    // Hooks both callbacks up to this log and returns the same tween for chaining. The callbacks
    // keep a pointer to the log, so it must stay where it is for as long as the tween can still
    // fire them.
    template <class T> T& Watch(T& tween)
    {
        tween.OnComplete([this] { calls.push_back("complete"); }).OnKill([this] { calls.push_back("kill"); });
        return tween;
    }
};

TEST(TweenControl, CompleteJumpsToTheEndAndKillNeverCompletes)
{
    TestWorld world;
    float a = 0.f;
    float b = 0.f;
    CallbackLog logA;
    CallbackLog logB;
    Tween completed = FloatTween(a, 10.f, 1.f);
    Tween killed = FloatTween(b, 10.f, 1.f);
    logA.Watch(completed);
    logB.Watch(killed);
    world.Step(2, kDt);

    completed.Complete();
    killed.Kill();
    // Two frames brought both values to 2.5. Complete writes the end value and fires complete
    // before kill, whereas Kill leaves the value where it stood and fires kill alone.
    EXPECT_EQ(a, 10.f);
    EXPECT_EQ(b, 2.5f);
    EXPECT_EQ(logA.calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(logB.calls, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(completed.IsActive());
    EXPECT_FALSE(killed.IsActive());

    // Handles of dead tweens are inert, also once their records are reused.
    world.Step(1, kDt);
    // A new tween may take over the record of a dead one. The old handles must not reach it, so it
    // stays active and its value is still 0, as no frame has run since it was made.
    float c = 0.f;
    Tween reused = FloatTween(c, 1.f, 1.f);
    completed.Complete();
    killed.Kill();
    EXPECT_TRUE(reused.IsActive());
    EXPECT_EQ(c, 0.f);
}

TEST(TweenControl, CompleteBeforeTheDelayStartsTheTweenAndEnds)
{
    TestWorld world;
    float value = 3.f;
    bool started = false;
    // Only 0.125 s of the 5 s delay will have passed. Complete then has to start the tween first,
    // which fires OnStart, and after that write the end value.
    Tween tween = FloatTween(value, 10.f, 1.f).SetDelay(5.f).OnStart([&] { started = true; });
    world.Step(1, kDt);
    tween.Complete();
    EXPECT_TRUE(started);
    EXPECT_EQ(value, 10.f);
}

TEST(TweenControl, KillAndCompleteByTargetAndIdReachDelayedCalls)
{
    TestWorld world;
    GameObject* owner = GameObject::Create("Owner");
    GameObject* other = GameObject::Create("Other");
    int ownerCalls = 0;
    int otherCalls = 0;
    // A delayed call drives no object of its own; SetTarget is what lets the calls by target find
    // it.
    Tweens::DelayedCall(1.f, [&] { ++ownerCalls; }).SetTarget(owner);
    Tweens::DelayedCall(1.f, [&] { ++otherCalls; }).SetTarget(other);
    world.Step(1, kDt);
    EXPECT_TRUE(Tweens::IsTweening(owner));

    // Completing fires the owner's call now; killing cancels the other's for good.
    EXPECT_EQ(Tweens::Complete(owner), 1);
    EXPECT_EQ(Tweens::Kill(other), 1);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_FALSE(Tweens::IsTweening(owner));
    EXPECT_FALSE(Tweens::IsTweening(other));
    // Runs well past the 1 s at which both calls were due, to show that the completed one does not
    // fire again and the killed one does not fire at all.
    world.StepSeconds(2.f, kDt);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(otherCalls, 0);

    // Ids, and a kill that completes first.
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    FloatTween(a, 1.f, 1.f).SetId(7);
    FloatTween(b, 1.f, 1.f).SetId("fade");
    // This id begins with the other one, so it shows that ids are compared whole: killing "fade"
    // must leave it running.
    FloatTween(c, 1.f, 1.f).SetId("fade-out");
    world.Step(1, kDt);
    // The second argument completes the tween before killing it, so a ends at 1. The plain kill
    // below leaves b at its one-frame value of 0.125.
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_EQ(Tweens::Kill("fade"), 1);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.125f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    // The cast selects the overload that takes an object. A null target matches nothing, so the
    // count is 0.
    EXPECT_EQ(Tweens::Kill(static_cast<const Object*>(nullptr)), 0);
}

TEST(TweenControl, PausedAndWaitingTweensStillCountAsTweening)
{
    TestWorld world;
    GameObject* button = GameObject::Create("Button");
    Transform& transform = *button->GetTransform();
    // The 1 s delay outlasts the whole test, so this tween is first waiting and then paused, and
    // never moves the scale.
    Tween punch = DOPunchScale(transform, Vector3{0.05f}, 0.1f, 1, 0.f).SetDelay(1.f);
    EXPECT_TRUE(Tweens::IsTweening(&transform));
    punch.Pause();
    world.Step(2, kDt);
    EXPECT_TRUE(Tweens::IsTweening(&transform));
    // The second argument asks for tweens that are playing, which leaves the paused one out.
    EXPECT_FALSE(Tweens::IsTweening(&transform, true));
    EXPECT_FALSE(Tweens::IsTweening(button)); // the object is not its transform
}

struct EndlessCase
{
    LoopType type;
    const char* name;
    int framesPlayed; // of 1 s loops at 0.125 s a frame
    float expected;   // what Complete leaves (0 -> 10)
};

TEST(TweenControl, CompletingAnEndlessLoopEndsWhereItShowsItsEnd)
{
    // Complete has to pick an end although the loops have none. Restart and Yoyo give the end
    // value 10, for Yoyo even during the backward loop, where the value was 7.5 at 1.25 s.
    // Incremental gives the end of the loop it is in: 18 frames are 2.25 s, and the third loop
    // runs from 20 to 30.
    const EndlessCase cases[] = {
        {LoopType::Restart, "Restart, mid loop", 10, 10.f},
        {LoopType::Yoyo, "Yoyo, forward loop", 2, 10.f},
        {LoopType::Yoyo, "Yoyo, backward loop", 10, 10.f},
        {LoopType::Incremental, "Incremental, third loop", 18, 30.f},
    };
    for (const EndlessCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        float value = 0.f;
        int completes = 0;
        Tween tween = FloatTween(value, 10.f, 1.f).SetLoops(-1, c.type).OnComplete([&] { ++completes; });
        world.Step(c.framesPlayed, kDt);
        tween.Complete();
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(TweenControl, ADestroyedTargetEndsItsTweensQuietly)
{
    TestWorld world;
    GameObject* box = GameObject::Create("Box");
    bool anyCallback = false;
    Tween move = DOMove(*box->GetTransform(), Vector3{10.f, 0.f, 0.f}, 1.f)
                     .OnComplete([&] { anyCallback = true; })
                     .OnKill([&] { anyCallback = true; });
    // Due at 0.5 s, the very time reached by the two frames after the destruction, so it would
    // have fired by then had its target lived.
    Tweens::DelayedCall(0.5f, [&] { anyCallback = true; }).SetTarget(box);
    // In a sequence, a step whose target is gone drops out and the others play on.
    GameObject* lid = GameObject::Create("Lid");
    float after = 0.f;
    // The lid takes up the first 0.5 s and the float the second. Eight frames in total play the
    // sequence to its end, although the lid is gone after two.
    Sequence opening = Tweens::Sequence()
                           .Append(DOLocalMoveZ(*lid->GetTransform(), 50.f, 0.5f))
                           .Append(FloatTween(after, 1.f, 0.5f));
    world.Step(2, kDt);
    Object::Destroy(box);
    Object::Destroy(lid);
    world.Step(2, kDt);
    // The dangling address of a destroyed target is still a safe question.
    EXPECT_FALSE(Tweens::IsTweening(static_cast<const Object*>(box)));
    EXPECT_FALSE(move.IsActive());
    // Losing the target ends a tween without OnComplete and without OnKill, since such callbacks
    // may well refer to the destroyed object.
    EXPECT_FALSE(anyCallback);
    EXPECT_TRUE(opening.IsActive());
    world.Step(4, kDt);
    EXPECT_EQ(after, 1.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenControl, CallbacksMayMakeKillAndCompleteTweens)
{
    TestWorld world;
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    float self = 0.f;
    Tween later;
    Tween made;
    int selfCompletes = 0;

    // a ends first; its completion kills b (further down the list) and makes a new tween.
    FloatTween(a, 1.f, 0.25f).OnComplete([&] {
        later.Kill();
        made = FloatTween(c, 1.f, 0.25f);
    });
    later = FloatTween(b, 1.f, 1.f);
    // A tween that completes itself from its own update callback completes once, afterwards.
    Tween selfCompleting = FloatTween(self, 1.f, 1.f).OnComplete([&] { ++selfCompletes; });
    selfCompleting.OnUpdate([&] { selfCompleting.Complete(); });

    world.Step(2, kDt);
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(b, 0.125f); // killed before its second update
    EXPECT_EQ(self, 1.f);
    EXPECT_EQ(selfCompletes, 1);
    EXPECT_TRUE(made.IsActive());
    // The tween made in the callback lasts 0.25 s and has these two frames to itself.
    world.Step(2, kDt);
    EXPECT_EQ(c, 1.f);
}

TEST(TweenControl, KillByTargetSparesTweensMadeByTheCompletionItRuns)
{
    // The button pattern: a punch whose completion runs an action that tweens the same transform.
    TestWorld world;
    GameObject* button = GameObject::Create("Button");
    Transform& transform = *button->GetTransform();
    int actions = 0;
    DOPunchScale(transform, Vector3{0.05f}, 1.f, 1, 0.f).OnComplete([&] {
        ++actions;
        DOScale(transform, 2.f, 1.f).SetEase(Ease::Linear);
    });
    world.Step(1, kDt);
    // Completing the punch puts the scale back to 1 and runs the action, which starts a new tween
    // on the same target. The kill must cover just the tweens that existed when it was called: it
    // counts 1, and the new one plays on from 1 towards 2, reaching 1.5 after four frames.
    EXPECT_EQ(Tweens::Kill(&transform, true), 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(transform.LocalScale(), Vector3{1.f});
    EXPECT_TRUE(Tweens::IsTweening(&transform));
    world.Step(4, kDt);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f);
}

TEST(TweenControl, PauseRestartRewindAndGoto)
{
    TestWorld world;
    float value = 0.f;
    int plays = 0;
    // Without auto-kill the tween outlives its completion, which the Rewind and Restart at the end
    // depend on.
    Tween tween = FloatTween(value, 10.f, 1.f).SetAutoKill(false).OnPlay([&] { ++plays; });
    world.Step(2, kDt);
    EXPECT_EQ(plays, 1);
    tween.Pause();
    world.Step(2, kDt);
    EXPECT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    world.Step(2, kDt);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(value, 5.f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);

    // Goto leaves the tween paused unless its second argument asks it to play on.
    tween.Goto(0.75f);
    EXPECT_EQ(value, 7.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(1.f, true);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()); // auto-kill is off

    tween.Rewind();
    EXPECT_EQ(value, 0.f);
    tween.Restart();
    // Rewind alone does not show that the tween runs again; these four frames after Restart do,
    // taking it from 0 to 5.
    world.Step(4, kDt);
    EXPECT_EQ(value, 5.f);
}

TEST(TweenControl, FromAndRelative)
{
    TestWorld world;
    float from = 2.f;
    float relative = 2.f;
    float explicitStart = 2.f;
    // From without a value swaps the ends: the tween starts at 10 and returns to the 2 it found,
    // so half-way it is at 6. From(4.f) replaces the start and keeps the end, giving 5 half-way to
    // 6.
    FloatTween(from, 10.f, 1.f).From();
    EXPECT_EQ(from, 10.f); // set at once
    FloatTween(relative, 3.f, 1.f).SetRelative();
    FloatTween(explicitStart, 6.f, 1.f).From(4.f);
    EXPECT_EQ(explicitStart, 4.f);
    relative = 5.f; // read when the tween starts, so 5 -> 8
    world.Step(4, kDt);
    EXPECT_EQ(from, 6.f);
    EXPECT_EQ(relative, 6.5f);
    EXPECT_EQ(explicitStart, 5.f);
    // Emptied first, so that the error found below must come from the mismatched From call.
    world.Log().Clear();
    FloatTween(from, 1.f, 1.f).From(Vector3{1.f});
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "another type"));
}

} // namespace
} // namespace engine
