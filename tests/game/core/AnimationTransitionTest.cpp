/*
 * Checks that a progress value given to AnimationTransition puts the animator on the named state
 * at that normalized time without playing it. Both tests call SetProgress and then step a
 * TestWorld, so they see the direct result of the call as well as what later frames do.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ui/AnimationTransition.h"

#include <gtest/gtest.h>

namespace
{
TEST(AnimationTransitionTest, PosesTheStateByProgressAndReplaysNothingWhileItStands)
{
    engine::TestWorld world;
    auto controller = std::make_shared<engine::AnimatorController>("Door");
    controller->AddState(0, "Idle", 1.f, false);
    controller->AddState(0, "Open", 2.f, false);
    engine::GameObject* object = engine::GameObject::Create("Door");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* transition = object->AddComponent<AnimationTransition>();
    transition->stateName = "Open";

    transition->SetProgress(0.5f);
    EXPECT_EQ(animator->Speed(), 0.f) << "posed, not played";
    engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Open"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.5f);

    world.Step(5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Playing Idle moves the animator away behind the transition's back, so applying 0.5 a second
    // time would show as a jump back to Open.
    animator->Play("Idle", 0, 0.f);
    transition->SetProgress(0.5f);
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the same progress is not applied again";

    transition->SetProgress(0.8f);
    state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Open"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.8f);
}

TEST(AnimationTransitionTest, WithoutAnAnimatorItLogsOnce)
{
    engine::TestWorld world;
    auto* transition = engine::GameObject::Create("Bare")->AddComponent<AnimationTransition>();
    transition->SetProgress(0.3f);
    // Three frames follow the one call, so an error repeated per frame would push the count above
    // one.
    world.Step(3);
    EXPECT_EQ(world.Log().Count(engine::LogType::Error), 1);
}
} // namespace
