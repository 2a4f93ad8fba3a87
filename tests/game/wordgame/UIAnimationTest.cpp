/*
 * Steps tweens through a TestWorld in fixed frames and reads the animated value back from the
 * transform, image or group. A tween comes from a static factory call, takes its settings through
 * public fields and starts with Play. A plain factory tween destroys itself on finishing, while
 * looping and stopped ones stay alive, so how a run ends decides which pointers may still be read.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using engine::RectTransform;
using Anim = Lexicrest::UIAnimation;

class UIAnimationTest : public ::testing::Test
{
protected:
    RectTransform* MakeRect(const char* name = "Widget")
    {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->GetTransform());
    }
    float X(RectTransform* rect) const { return rect->AnchoredPosition().x; }
    // Frames of 1/30 s; one second is 30 steps.
    void Frames(int n) { world.Step(n); }

    engine::TestWorld world;
};

TEST_F(UIAnimationTest, ADurationOfZeroEndsOnItsFirstStep)
{
    RectTransform* rect = MakeRect();
    Anim* tween = Anim::PositionX(rect, 5.f, 50.f, 0.f);
    const engine::Ref<Anim> watched = tween; // the finished tween is freed: read it only through this
    int finished = 0;
    tween->OnAnimationFinished.Add([&](GameObject*) { ++finished; });
    tween->Play();
    // Still 0 and not the start value 5, because Play alone does not write to the rect.
    EXPECT_FLOAT_EQ(X(rect), 0.f) << "nothing moves before the first step";
    Frames(1);
    EXPECT_FLOAT_EQ(X(rect), 50.f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(watched) << "a finished tween destroys itself";

    RectTransform* other = MakeRect("Other");
    Anim* atOnce = Anim::PositionX(other, 5.f, 50.f, 0.f);
    atOnce->startOnFirstFrame = true;
    atOnce->Play();
    EXPECT_FLOAT_EQ(X(other), 50.f) << "the first-frame value of a zero-length run is its end";
}

TEST_F(UIAnimationTest, ASecondFactoryCallReusesTheRunningTweenAndKeepsBothCallbacks)
{
    RectTransform* rect = MakeRect();
    Anim* first = Anim::PositionX(rect, 0.f, 30.f, 1.f);
    int firstCalls = 0, secondCalls = 0;
    first->OnAnimationFinished.Add([&](GameObject*) { ++firstCalls; });
    first->Play();
    Frames(15);
    const float halfway = X(rect);
    EXPECT_NEAR(halfway, 15.f, 0.01f);

    // Without a start value the tween begins where the rect stands. The call has to come while the
    // first run is going, since a finished tween would be gone and could not be reused.
    Anim* second = Anim::PositionX(rect, 90.f, 1.f);
    EXPECT_EQ(second, first);
    second->OnAnimationFinished.Add([&](GameObject*) { ++secondCalls; });
    second->Play();
    EXPECT_EQ(rect->GetGameObject()->GetComponents<Anim>().size(), 1u);
    // One frame covers 1/30 of the way from 15 to 90, so 15 + 75 / 30 = 17.5.
    Frames(1);
    EXPECT_NEAR(X(rect), halfway + (90.f - halfway) / 30.f, 0.01f) << "the new run starts where the old one stood";
    // This makes 31 frames, one more than the run needs, so the end does not hang on 30 added
    // frame times reaching exactly 1.
    Frames(30);
    EXPECT_FLOAT_EQ(X(rect), 90.f);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_TRUE(rect->GetGameObject()->GetComponents<Anim>().empty()) << "a finished factory tween goes";
}

TEST_F(UIAnimationTest, LoopsRepeatEveryCycleAndNeverCallBack)
{
    // Reverse with a delay: a wait before every half.
    RectTransform* swinging = MakeRect("Swing");
    Anim* swing = Anim::PositionX(swinging, 0.f, 10.f, 1.f);
    swing->loopType = Anim::LoopType::Reverse;
    swing->startDelay = 0.45f; // 14 frames
    int calls = 0;
    swing->OnAnimationFinished.Add([&](GameObject*) { ++calls; });
    swing->Play();
    // A half takes 14 + 30 = 44 frames, so the halves end near frames 44, 88 and 132. The checks
    // fall at frame 10 (first wait), 45 and 55 (second), 89 (third) and 134 (fourth), where the
    // value rests at an end.
    Frames(10);
    EXPECT_FALSE(swing->IsPlaying());
    EXPECT_FLOAT_EQ(X(swinging), 0.f);
    Frames(35);
    EXPECT_FLOAT_EQ(X(swinging), 10.f) << "the first half has run";
    Frames(10);
    EXPECT_FLOAT_EQ(X(swinging), 10.f) << "waiting again before going back";
    EXPECT_FALSE(swing->IsPlaying());
    Frames(34);
    EXPECT_FLOAT_EQ(X(swinging), 0.f);
    Frames(45);
    EXPECT_FLOAT_EQ(X(swinging), 10.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(swing->IsDestroyed());

    // Repeat from the current value: after one cycle it stays at the end.
    RectTransform* repeating = MakeRect("Repeat");
    Anim* repeat = Anim::PositionX(repeating, 20.f, 1.f);
    repeat->loopType = Anim::LoopType::Repeat;
    repeat->Play();
    // From the second cycle on, start and end are both 20, so the value holds still even in
    // mid-cycle while the tween keeps playing.
    Frames(31);
    EXPECT_FLOAT_EQ(X(repeating), 20.f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(repeating), 20.f);
    EXPECT_TRUE(repeat->IsPlaying());
}

TEST_F(UIAnimationTest, AnOvershootingCurvePassesTheEndOfANumberButNotOfAColour)
{
    engine::AnimationCurve overshoot({{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}});
    RectTransform* rect = MakeRect();
    Anim* move = Anim::PositionX(rect, 0.f, 100.f, 1.f);
    move->style = Anim::Style::Custom;
    move->animationCurve = overshoot;
    move->Play();
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    Anim* tint = Anim::Color(image, engine::Color(0.f, 0.f, 0.f, 1.f), engine::Color(1.f, 0.5f, 0.f, 1.f), 1.f);
    tint->style = Anim::Style::Custom;
    tint->animationCurve = overshoot;
    tint->Play();
    // At the curve's peak the position is 100 * 1.5 = 150. Unclamped, green would be 0.5 * 1.5 =
    // 0.75, a legal channel value, so reading 0.5 shows that the colour stops at its end and not
    // merely at 1.
    Frames(15);
    EXPECT_NEAR(X(rect), 150.f, 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
    Frames(16);
    EXPECT_FLOAT_EQ(X(rect), 100.f);
}

TEST_F(UIAnimationTest, StoppingDuringTheDelayCancelsTheStart)
{
    RectTransform* rect = MakeRect();
    Anim* pulse = Anim::ScaleX(rect, 1.f, 2.f, 0.5f);
    pulse->startDelay = 0.5f;
    pulse->Play();
    Frames(5);
    pulse->Stop();
    // 60 frames outlast the 15 of the delay and the 15 of the run, so a start that was not
    // cancelled would show.
    Frames(60);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.f);

    // Stop while running keeps the value where it stands.
    pulse->startDelay = 0.f;
    pulse->Play();
    Frames(6);
    pulse->Stop();
    const float held = rect->LocalScale().x;
    Frames(30);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, held);
    EXPECT_GT(held, 1.f);
}

TEST_F(UIAnimationTest, AnAlphaTweenBringsAndRemovesItsOwnNonBlockingGroup)
{
    RectTransform* rect = MakeRect();
    // The object has no group yet, so the tween adds one. It goes when the run finishes, and 17
    // frames are past the 15 needed.
    Anim* fade = Anim::Alpha(rect->GetGameObject(), 1.f, 0.f, 0.5f);
    fade->Play();
    auto* group = rect->GetGameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(fade->CanvasGroupAdded());
    Frames(17);
    EXPECT_EQ(rect->GetGameObject()->GetComponent<engine::CanvasGroup>(), nullptr);

    // A group that was there already stays.
    auto* own = rect->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // This starts from the group's current alpha and needs 6 frames for 0.2 s. The caller added
    // the group, so it outlives the tween and keeps the final alpha.
    Anim::Alpha(rect->GetGameObject(), 0.f, 0.2f)->Play();
    Frames(8);
    EXPECT_EQ(rect->GetGameObject()->GetComponent<engine::CanvasGroup>(), own);
    EXPECT_FLOAT_EQ(own->Alpha(), 0.f);
}

TEST_F(UIAnimationTest, ARectTypeOnAPlainTransformIsReportedAndDoesNothing)
{
    GameObject* plain = GameObject::Create("Plain");
    Anim* width = Anim::CreateAnimation(Anim::Type::Width, plain, false, 0.f, 10.f, 0.5f);
    // Play refuses to start and logs the type, the object and the component it needs; the tween
    // itself still exists and can be asked.
    width->Play();
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "[UIAnimation] Cannot play Width animation on Plain"));
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "RectTransform"));
    EXPECT_FALSE(width->IsPlaying());
    // Scale and rotation need no rect.
    Anim* turn = Anim::CreateAnimation(Anim::Type::RotationZ, plain, false, 0.f, 90.f, 0.5f);
    turn->Play();
    Frames(16);
    EXPECT_NEAR(plain->GetTransform()->LocalEulerAngles().z, 90.f, 0.01f);
}

TEST_F(UIAnimationTest, TheTwoCopiesNeverSeeEachOther)
{
    RectTransform* rect = MakeRect();
    Anim* game = Anim::PositionX(rect, 10.f, 1.f);
    WrenfieldGames::UIAnimation* framework = WrenfieldGames::UIAnimation::PositionX(rect, 10.f, 1.f);
    EXPECT_NE(static_cast<void*>(game), static_cast<void*>(framework));
    // Object, animated property and id are the same and only the class differs, so a lookup that
    // mixed the two would return two tweens or play both.
    game->id = framework->id = "pulse";
    EXPECT_EQ(Anim::GetAnimationsById(rect->GetGameObject(), "pulse").size(), 1u);
    Anim::PlayAllById(rect->GetGameObject(), "pulse");
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(framework->IsPlaying());
    // No frame runs between this call and the checks, so both tweens are still read through their
    // plain pointers.
    WrenfieldGames::UIAnimation::DestroyAllAnimations(rect->GetGameObject());
    EXPECT_TRUE(framework->IsDestroyed());
    EXPECT_FALSE(game->IsDestroyed());
    EXPECT_EQ(Anim::GetAnimation(rect->GetGameObject(), Anim::Type::PositionX), game);
}

} // namespace
