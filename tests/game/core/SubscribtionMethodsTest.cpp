#include "game/core/SubscribtionMethods.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Collider;
using engine::Collision;
using engine::GameObject;

namespace
{
// A tool that hears its tip's trigger contacts, adding on enable and removing on disable.
class Tool : public engine::Behaviour
{
    ENGINE_COMPONENT(Tool)
public:
    Tool(engine::Component& tip, std::vector<std::string>& heard, std::string name)
        : tip(&tip), heard(&heard), name(std::move(name))
    {
    }
    engine::Component* tip;
    std::vector<std::string>* heard;
    std::string name;

    void OnEnable() override
    {
        SubscribtionMethods::AddTriggerStartedListener(*tip, this, &Tool::OnTipEnter);
    }
    void OnDisable() override
    {
        SubscribtionMethods::RemoveTriggerStartedListener(*tip, this, &Tool::OnTipEnter);
    }
    void OnTipEnter(Collider& other) { heard->push_back(name + ":" + other.GetGameObject()->Name()); }
};

// A static trigger box (the face) and a kinematic sphere (a tool's tip) outside it.
struct Scene
{
    engine::TestWorld world;
    GameObject* face = GameObject::Create("Face");
    GameObject* tip = GameObject::Create("Tip");

    Scene()
    {
        face->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        tip->GetTransform()->SetPosition({3.f, 0.f, 0.f});
        tip->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        tip->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        world.Step(1);
    }
    void MoveTip(float x)
    {
        tip->GetTransform()->SetPosition({x, 0.f, 0.f});
        world.Step(1);
    }
};
} // namespace

TEST(SubscribtionMethods, SubscribersShareOneRelayAndRemoveSymmetrically)
{
    Scene scene;
    std::vector<std::string> heard;
    engine::Component& tip = *scene.tip->GetTransform();
    Tool* tweezer = scene.tip->AddComponent<Tool>(tip, heard, "tweezer");
    const int lambda = SubscribtionMethods::AddTriggerStartedListener(
        tip, [&heard](Collider& other) { heard.push_back("lambda:" + other.GetGameObject()->Name()); });
    EXPECT_EQ(scene.tip->GetComponents<PhysicsTriggerStarted>().size(), 1u);

    scene.MoveTip(0.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"tweezer:Face", "lambda:Face"}));

    // Disable and enable again: the same handler comes off and back on, never twice.
    tweezer->SetEnabled(false);
    tweezer->SetEnabled(true);
    SubscribtionMethods::RemoveTriggerStartedListener(tip, lambda);
    SubscribtionMethods::RemoveTriggerStartedListener(tip, lambda); // not registered any more: nothing
    heard.clear();
    scene.MoveTip(3.f);
    scene.MoveTip(0.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"tweezer:Face"}));

    tweezer->SetEnabled(false);
    heard.clear();
    scene.MoveTip(3.f);
    scene.MoveTip(0.f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(scene.tip->GetComponent<PhysicsTriggerStarted>()->triggerEvent.Count(), 0);
    EXPECT_EQ(scene.tip->GetComponents<PhysicsTriggerStarted>().size(), 1u);

    // A removal where no relay was leaves an empty one; a copy of the object has no subscribers.
    SubscribtionMethods::RemoveTriggerExitListener(*scene.face->GetTransform(), lambda);
    ASSERT_NE(scene.face->GetComponent<PhysicsTriggerExit>(), nullptr);
    EXPECT_EQ(scene.face->GetComponent<PhysicsTriggerExit>()->triggerEvent.Count(), 0);
    SubscribtionMethods::AddTriggerExitListener(*scene.face->GetTransform(), [](Collider&) {});
    GameObject* copy = engine::Instantiate(*scene.face);
    EXPECT_EQ(copy->GetComponent<PhysicsTriggerExit>()->triggerEvent.Count(), 0);
}

TEST(SubscribtionMethods, EveryKindRelaysAndStayRunsOncePerPhysicsStep)
{
    Scene scene;
    engine::Component& tip = *scene.tip->GetTransform();
    std::vector<std::string> triggers;
    const auto note = [&triggers](const char* kind) {
        return [&triggers, kind](Collider& other)
        { triggers.push_back(kind + other.GetGameObject()->Name()); };
    };
    SubscribtionMethods::AddTriggerStartedListener(tip, note("enter "));
    SubscribtionMethods::AddTriggerExitListener(tip, note("exit "));
    int stays = 0;
    SubscribtionMethods::AddTriggerStayListener(*scene.face->GetTransform(),
                                                [&stays](Collider&) { ++stays; });

    scene.MoveTip(0.f);
    const float fixedBefore = engine::Time::FixedSeconds();
    stays = 0;
    scene.world.Step(30, 1.f / 30.f); // 1 s of frames: 50 physics steps
    const int steps =
        int(std::lround((engine::Time::FixedSeconds() - fixedBefore) / engine::Time::FixedDeltaTime()));
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(stays, steps);
    scene.MoveTip(3.f);
    EXPECT_EQ(triggers, (std::vector<std::string>{"enter Face", "exit Face"}));

    // A falling box lands on a floor and is lifted off it again.
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform()->SetPosition({0.f, -10.f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({10.f, 1.f, 10.f});
    GameObject* box = GameObject::Create("Box");
    box->GetTransform()->SetPosition({0.f, -8.f, 0.f});
    auto* body = box->AddComponent<engine::Rigidbody>();
    box->AddComponent<engine::BoxCollider>();
    std::vector<std::string> collisions;
    int collisionStays = 0;
    SubscribtionMethods::AddCollisionStartedListener(
        *body, [&collisions](const Collision& c)
        { collisions.push_back("start " + c.collider->GetGameObject()->Name()); });
    SubscribtionMethods::AddCollisionStayListener(*body,
                                                  [&collisionStays](const Collision&) { ++collisionStays; });
    SubscribtionMethods::AddCollisionExitListener(
        *body, [&collisions](const Collision& c)
        { collisions.push_back("exit " + c.collider->GetGameObject()->Name()); });
    scene.world.StepSeconds(2.f);
    EXPECT_EQ(collisions, (std::vector<std::string>{"start Floor"}));
    EXPECT_GT(collisionStays, 10);
    body->SetIsKinematic(true);
    body->MovePosition({0.f, 0.f, 0.f});
    scene.world.Step(3);
    EXPECT_EQ(collisions, (std::vector<std::string>{"start Floor", "exit Floor"}));
}
