/*
 * Checks how an Animator plays, blends and switches the states of a controller, and how its clips
 * reach transforms, blend shapes and message receivers. The fixture builds one customer with two
 * layers, and most tests move time on by calling Advance with exact seconds, so the expected
 * values can be worked out by hand. Clips hold constant values, which makes a blended result show
 * the blend weight directly. One test steps the world instead, to cover the update that the frame
 * itself makes.
 */
#include "engine/render3d/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// One delivered animation event. The argument stays a std::any, so a test has to cast it to the
// type that the event was given.
struct Received
{
    std::string method;
    std::any argument;
};

// Answers the animation events of the customer clips.
class EventReceiver : public Behaviour
{
    ENGINE_COMPONENT(EventReceiver)
public:
    // Points to the fixture's list and must be set before the first event arrives, since
    // ReceiveMessage uses it unchecked.
    std::vector<Received>* log = nullptr;
    bool ReceiveMessage(std::string_view method, const std::any& argument) override
    {
        log->push_back({std::string(method), argument});
        return true;
    }
};

// Builds a clip with a single curve that holds one value from 0 to length. The path names the
// object below the animated one, such as "Head"; the root's own clips use an empty path.
std::shared_ptr<AnimationClip> ConstantClip(const char* name, const char* path, AnimationBindingType type,
                                            const char* property, float value, float length)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(path, type, property, AnimationCurve::Constant(0.f, length, value));
    return clip;
}

// A customer: the root walks along x, the head smiles through a blend shape on layer 1.
class AnimatorTest : public testing::Test
{
protected:
    AnimatorTest()
    {
        GameObject* customer = GameObject::Create("Customer");
        GameObject* head = GameObject::Create("Head", customer->GetTransform());
        auto mesh = std::make_shared<Mesh>("Face");
        // One vertex is enough here: the tests read the weight of the blend shape, not the
        // deformed mesh.
        mesh->SetVertices({Vector3(0.f)});
        mesh->AddBlendShapeFrame("Smile", 100.f, {Vector3(0.f, 1.f, 0.f)});
        skin = head->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        receiver = customer->AddComponent<EventReceiver>();
        receiver->log = &events;

        walk = ConstantClip("Walk", "", AnimationBindingType::Transform, "localPosition.x", 10.f, 1.f);
        // Halfway through the 1 s clip, with the int 7 as its argument.
        walk->AddEvent({0.5f, "OnStep", 7});
        controller = std::make_shared<AnimatorController>("Customer");
        controller->AddLayer("Base Layer");
        // Idle lasts 2 s and Walk 1 s, so seconds and normalised time agree for Walk but not for
        // Idle. Idle holds x at 0 and Walk holds it at 10, so during a fade between them x is ten
        // times Walk's weight.
        controller->AddState(
            0, "Idle", 2.f, true,
            ConstantClip("Idle", "", AnimationBindingType::Transform, "localPosition.x", 0.f, 2.f));
        controller->AddState(0, "Walk", 1.f, true, walk);
        controller->AddState(0, "Sit", 1.f, false);
        // Starts at weight 0, so the face layer has no effect until a test raises it.
        controller->AddLayer("FaceLayer", 0.f);
        controller->AddState(1, "Neutral", 1.f, true);
        controller->AddState(1, "Happy", 1.f, true,
                             ConstantClip("Happy", "Head", AnimationBindingType::SkinnedMeshRenderer,
                                          "blendShape.Smile", 100.f, 1.f));
        animator = customer->AddComponent<Animator>();
        animator->SetController(controller);
        root = customer->GetTransform();
    }

    float X() const { return root->LocalPosition().x; }

    // Declared first, so the world exists before the constructor body creates objects in it and is
    // destroyed after the other members.
    TestWorld world;
    std::vector<Received> events;
    EventReceiver* receiver = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
    std::shared_ptr<AnimationClip> walk;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    Transform* root = nullptr;
};

TEST_F(AnimatorTest, CrossFadeBlendsOverItsDuration)
{
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->CrossFadeInFixedTime("Walk", 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Advance(0.25f);
    // 0.25 s of the 0.5 s fade gives both states half the weight: 0 * 0.5 + 10 * 0.5 = 5.
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    animator->Advance(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Walk's time runs during the fade as well: 0.5 s of its 1 s have been played when it becomes
    // the current state.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(X(), 10.f, 1e-4f);

    // A normalised duration is a share of the state being left: 0.5 of Walk's 1 s.
    animator->CrossFade("Idle", 0.5f);
    animator->Advance(0.125f);
    // The fade lasts 0.5 s, so after 0.125 s Idle has a quarter of the weight: 10 * 0.75 = 7.5.
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
}

TEST_F(AnimatorTest, LayerWeightsBlendOverTheLayersBelow)
{
    animator->Play("Happy", 1);
    for (float weight : {0.5f, 1.f})
    {
        animator->SetLayerWeight(animator->GetLayerIndex("FaceLayer"), weight);
        animator->Advance(0.1f);
        EXPECT_NEAR(skin->GetBlendShapeWeight(0), 100.f * weight, 1e-3f);
    }
    // Fading the layer out gives the shape back.
    animator->SetLayerWeight(1, 0.f);
    animator->Advance(0.1f);
    // A weight of 0 must restore the value from before the animation, not leave the last animated
    // 100 in place.
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.f);
    skin->SetBlendShapeWeight(0, 30.f); // from then on other code owns it
    // With the layer at weight 0 the animator must not write the shape any more, or the 30 set by
    // hand would be lost.
    animator->Advance(0.1f);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 30.f);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp)
{
    controller->AddParameter("Walking", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Stop", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("IdleId", AnimatorControllerParameterType::Int);
    controller->AddTransition(0, "Idle",
                              {"Walk", {{AnimatorConditionMode::If, "Walking", 0.f}}, false, 0.f, 0.f});
    // Leaves Walk at the half of a loop once the trigger is set.
    controller->AddTransition(0, "Walk",
                              {"Idle", {{AnimatorConditionMode::If, "Stop", 0.f}}, true, 0.5f, 0.f});
    controller->AddAnyStateTransition(
        0, {"Sit", {{AnimatorConditionMode::Equals, "IdleId", 3.f}}, false, 0.f, 0.f});
    // Sets the controller again now that it has its parameters and transitions, because the
    // constructor handed it over without them.
    animator->SetController(controller);

    animator->Advance(0.1f);
    animator->SetBool("Walking", true);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Cleared so that the later return to Idle is not followed by another move to Walk.
    animator->SetBool("Walking", false);

    animator->SetTrigger("Stop");
    animator->Advance(0.3f); // Walk at 0.3: not yet
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // The trigger stays set while the transition waits for its exit time; it is used up only when
    // the transition is taken. GetBool reads triggers too.
    EXPECT_TRUE(animator->GetBool("Stop"));
    animator->Advance(0.3f); // passes 0.5
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Stop"));

    // Equals needs the exact value, so 2 leaves the state alone and 3 takes the any-state
    // transition to Sit.
    animator->SetInteger("IdleId", 2);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetInteger("IdleId", 3);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sit"));

    // Empties the log so that the count covers only the call below.
    world.Log().Clear();
    animator->SetFloat("Speed", 1.f); // not a parameter of this controller
    EXPECT_EQ(world.Log().Count(LogType::Warning), 1);
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheirTimePasses)
{
    animator->Play("Walk", 0, 0.f);
    animator->Advance(0.4f);
    EXPECT_TRUE(events.empty());
    animator->Advance(0.2f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].method, "OnStep");
    EXPECT_EQ(std::any_cast<int>(events[0].argument), 7);
    animator->Advance(1.f); // 1.6: the next loop's 0.5 passed
    EXPECT_EQ(events.size(), 2u);
    animator->Advance(0.1f);
    // At 1.7 the event time 1.5 is already behind, so the same pass must not fire it twice.
    EXPECT_EQ(events.size(), 2u);

    // An event at the very start fires when the state starts.
    walk->AddEvent({0.f, "OnStart", {}});
    animator->Play("Walk", 0, 0.f);
    animator->Advance(0.01f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].method, "OnStart");
}

TEST_F(AnimatorTest, PlayStartsAtTheGivenTimeOrKeepsAPlayingState)
{
    animator->Play("Walk", 0, 0.5f);
    // Play takes effect at once, before any Advance.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    animator->Advance(0.2f);
    animator->Play("Walk"); // playing already: goes on
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    animator->Play("Walk", 0, 0.f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);

    world.Log().Clear();
    // An unknown state name logs one warning and leaves the playing state as it was.
    animator->Play("TTG_fly");
    EXPECT_EQ(world.Log().Count(LogType::Warning), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, TheFrameAdvancesEnabledAnimatorsWithSpeed)
{
    animator->Play("Walk", 0, 0.f);
    animator->SetSpeed(2.f);
    world.Step(3);
    // At speed 2 each frame counts double, and since Walk lasts 1 s its normalised time equals the
    // seconds played.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f * 3.f * TestWorld::kFrameTime,
                1e-4f);
    animator->SetEnabled(false);
    world.Step(3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f * 3.f * TestWorld::kFrameTime,
                1e-4f);
    // Disabling stops the clock but keeps the pose that was last written.
    EXPECT_NEAR(X(), 10.f, 1e-4f);
}
} // namespace
