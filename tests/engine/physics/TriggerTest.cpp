#include "PhysicsFixtures.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::ContactRecorder;

namespace
{
// Moves its kinematic body a fixed distance along x each physics step, as the tools move theirs.
class Slider : public Behaviour
{
    ENGINE_COMPONENT(Slider)
public:
    float step = 0.125f;
    int steps = 0;
    void FixedUpdate() override
    {
        auto* body = GetComponent<Rigidbody>();
        body->MovePosition(body->Position() + Vector3(step, 0.f, 0.f));
        ++steps;
    }
};

// A static trigger box at the origin and a kinematic tool whose sphere collider sits on a child.
struct TriggerScene
{
    TestWorld world;
    GameObject* trigger = nullptr;
    ContactRecorder* triggerLog = nullptr;
    GameObject* tool = nullptr;   // the kinematic body, with its recorder
    GameObject* tip = nullptr;    // the tool's collider, on a child as the tools have it
    ContactRecorder* toolLog = nullptr;
    ContactRecorder* tipLog = nullptr;

    TriggerScene()
    {
        trigger = GameObject::Create("Spot");
        auto* box = trigger->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        triggerLog = trigger->AddComponent<ContactRecorder>();

        tool = GameObject::Create("Tool");
        tool->GetTransform()->SetPosition({-2.f, 0.f, 0.f});
        tool->AddComponent<Rigidbody>()->SetIsKinematic(true);
        toolLog = tool->AddComponent<ContactRecorder>();
        tip = GameObject::Create("Tip", tool->GetTransform());
        tip->AddComponent<SphereCollider>()->SetRadius(0.1f);
        tipLog = tip->AddComponent<ContactRecorder>();
    }

    // Puts the tool inside the trigger and lets one physics step see it.
    void Overlap()
    {
        tool->GetTransform()->SetPosition({0.f, 0.f, 0.f});
        world.Step(1);
        ASSERT_EQ(triggerLog->Count("trigger-enter Tip"), 1);
    }
};

struct TriggerTest : ::testing::Test, TriggerScene
{
};
} // namespace

TEST_F(TriggerTest, KinematicBodyMovingThroughAStaticTrigger)
{
    auto* slider = tool->AddComponent<Slider>();
    // From x = -2 in steps of 1/8 the sphere (radius 0.1) overlaps the unit box on the nine
    // steps that land on -0.5, -0.375, ..., 0.5: one enter, eight stays.
    world.StepSeconds(1.f);
    EXPECT_GE(slider->steps, 50);

    EXPECT_EQ(triggerLog->Count("trigger-enter Tip"), 1);
    EXPECT_EQ(triggerLog->Count("trigger-exit Tip"), 1);
    const int stays = triggerLog->Count("trigger-stay Tip");
    EXPECT_EQ(stays, 8);
    EXPECT_EQ(triggerLog->events.front(), "trigger-enter Tip");
    EXPECT_EQ(triggerLog->events.back(), "trigger-exit Tip");

    // The other side hears it on the collider's object and on the rigidbody's object.
    EXPECT_EQ(tipLog->events, toolLog->events);
    EXPECT_EQ(toolLog->Count("trigger-enter Spot"), 1);
    EXPECT_EQ(toolLog->Count("trigger-stay Spot"), stays);
    EXPECT_EQ(toolLog->Count("trigger-exit Spot"), 1);
}

TEST_F(TriggerTest, StayComesOncePerPhysicsStepNotPerFrame)
{
    Overlap();
    triggerLog->events.clear();
    world.Step(30, 1.f / 30.f); // one second: 50 fixed steps in 30 frames
    EXPECT_EQ(triggerLog->Count("trigger-stay Tip"), 50);
    EXPECT_EQ(triggerLog->events.size(), 50u);
}

TEST(TriggerLeaving, EndsTheOverlapAtOnce)
{
    struct Case
    {
        const char* name;
        void (*leave)(TriggerScene&);
    };
    const Case cases[] = {
        {"collider disabled", [](TriggerScene& t) { t.tip->GetComponent<SphereCollider>()->SetEnabled(false); }},
        {"object deactivated", [](TriggerScene& t) { t.tip->SetActive(false); }},
        {"collider destroyed", [](TriggerScene& t) { Object::DestroyImmediate(t.tip->GetComponent<SphereCollider>()); }},
        {"object destroyed", [](TriggerScene& t) {
             Object::Destroy(t.tip);
             t.world.Step(1); // takes effect at the end of the frame
         }},
        {"trigger disabled", [](TriggerScene& t) { t.trigger->GetComponent<BoxCollider>()->SetEnabled(false); }},
    };
    for (const Case& c : cases)
    {
        TriggerScene s;
        s.Overlap();
        c.leave(s);
        EXPECT_EQ(s.triggerLog->Count("trigger-exit Tip"), 1) << c.name;
        EXPECT_EQ(s.toolLog->Count("trigger-exit Spot"), 1) << c.name << ": the rigidbody's object hears it too";
        const size_t heard = s.triggerLog->events.size();
        s.world.Step(5);
        EXPECT_EQ(s.triggerLog->events.size(), heard) << c.name << ": no stay or second exit afterwards";
    }
}

TEST_F(TriggerTest, ReenablingStartsANewOverlap)
{
    Overlap();
    auto* sphere = tip->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
    world.Step(1);
    EXPECT_EQ(triggerLog->Count("trigger-enter Tip"), 2);
    EXPECT_EQ(triggerLog->Count("trigger-exit Tip"), 1);
}

TEST_F(TriggerTest, DisabledBehavioursStillHearContacts)
{
    triggerLog->SetEnabled(false);
    Overlap();
}

TEST(TriggerRules, WhichPairsReport)
{
    // Pairs placed overlapping: a is at the origin, b beside it; each side may be a trigger and
    // may have a kinematic or dynamic rigidbody.
    enum Body { None, Kinematic, Dynamic };
    struct Case
    {
        const char* name;
        bool aTrigger;
        Body aBody;
        bool bTrigger;
        Body bBody;
        const char* expected; // what a hears in its first step
    };
    const Case cases[] = {
        {"static trigger, static solid", true, None, false, None, ""},
        {"static trigger, kinematic solid", true, None, false, Kinematic, "trigger-enter B"},
        {"kinematic trigger, static solid", true, Kinematic, false, None, "trigger-enter B"},
        {"trigger against trigger", true, Kinematic, true, None, "trigger-enter B"},
        {"kinematic solid, static solid", false, Kinematic, false, None, ""},
        {"kinematic solid, kinematic solid", false, Kinematic, false, Kinematic, ""},
        {"dynamic solid, static solid", false, Dynamic, false, None, "collision-enter B"},
        {"static trigger, dynamic solid", true, None, false, Dynamic, "trigger-enter B"},
    };
    for (const Case& c : cases)
    {
        TestWorld world;
        auto make = [](const char* name, const Vector3& at, bool isTrigger, Body body) {
            GameObject* object = GameObject::Create(name);
            object->GetTransform()->SetPosition(at);
            auto* box = object->AddComponent<BoxCollider>();
            box->SetIsTrigger(isTrigger);
            if (body != None)
            {
                auto* rigidbody = object->AddComponent<Rigidbody>();
                rigidbody->SetIsKinematic(body == Kinematic);
                rigidbody->SetUseGravity(false);
            }
            return object->AddComponent<ContactRecorder>();
        };
        ContactRecorder* a = make("A", {0.f, 0.f, 0.f}, c.aTrigger, c.aBody);
        make("B", {0.5f, 0.f, 0.f}, c.bTrigger, c.bBody);
        world.Step(1);
        const std::string heard = a->events.empty() ? "" : a->events.front();
        EXPECT_EQ(heard, c.expected) << c.name;
    }
}

namespace
{
// Counts the particle-trigger calls of its object and the particles each one reads.
class ParticleCatcher : public Behaviour
{
    ENGINE_COMPONENT(ParticleCatcher)
public:
    std::vector<int> entered;
    void OnParticleTrigger() override
    {
        std::vector<Particle> particles;
        entered.push_back(GetComponent<ParticleSystem>()->GetTriggerParticles(particles));
    }
};

TEST(ParticleTriggers, AParticleCrossingABoxEntersOnceAndOneBornInsideNever)
{
    TestWorld world;
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({3.f, 0.f, 0.f});
    target->AddComponent<BoxCollider>()->SetIsTrigger(true);

    GameObject* shooter = GameObject::Create("Shooter");
    shooter->SetActive(false);
    auto* system = shooter->AddComponent<ParticleSystem>();
    system->Main().playOnAwake = false;
    system->Main().startLifetime = 10.f;
    system->Main().startSpeed = 1.f;
    system->Emission().rateOverTime = 0.f;
    system->Shape().enabled = true;
    system->Shape().angle = 0.f;
    system->Shape().radius = 0.f;
    system->Trigger().enabled = true;
    system->Trigger().AddCollider(target->GetComponent<BoxCollider>());
    auto* catcher = shooter->AddComponent<ParticleCatcher>();
    // Cone shapes shoot along +z: turn the shooter to fire along +x, through the box.
    shooter->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.f), Vector3(0.f, 1.f, 0.f)));
    shooter->SetActive(true);
    system->Emit(1);

    for (int step = 0; step < 60; ++step) // 6 m at 1 m/s: in at 2.5 m, out at 3.5 m
        system->Advance(0.1f);
    EXPECT_EQ(catcher->entered, std::vector<int>({1}));

    // A second particle born inside the box, which sits still: it never enters.
    shooter->GetTransform()->SetPosition({3.f, 0.f, 0.f});
    system->Main().startSpeed = 0.f;
    system->Emit(1);
    for (int step = 0; step < 5; ++step)
        system->Advance(0.1f);
    EXPECT_EQ(catcher->entered.size(), 1u);
}
} // namespace
