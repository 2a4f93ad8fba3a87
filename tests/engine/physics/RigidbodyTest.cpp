/*
 * Steps small scenes at a fixed 0.02 s and compares motion, contact callbacks and collider
 * attachment with values worked out by hand. Forces and kinematic moves are queued and take effect
 * at the next step, so several tests look both before and after one. Contacts are read from
 * ContactRecorder components placed on the objects that touch. Which body a collider belongs to,
 * by contrast, is expected to change as soon as a body is added or destroyed.
 */
#include "PhysicsFixtures.h"

#include "engine/object/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::ContactRecorder;

namespace
{
// The box is 1 high and centred at y = -0.5, so its top face lies at y = 0 and heights in the
// tests can be read directly.
GameObject* Ground()
{
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<BoxCollider>()->SetSize({10.f, 1.f, 10.f});
    return ground;
}

// A cube of side 0.2, so it rests on the ground with its centre at y = 0.1. Gravity stays on
// unless the test turns it off.
Rigidbody* FreeBody(const char* name, const Vector3& at, float mass = 1.f)
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f));
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
}
} // namespace

TEST(Rigidbody, FallsWithTheEnginesGravity)
{
    TestWorld world;
    EXPECT_EQ(Physics::Gravity(), Vector3(0.f, -9.81f, 0.f));
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    Rigidbody* body = FreeBody("Hair", {0.f, 10.f, 0.f});
    world.Step(50, 0.02f); // one second
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    // Steps don't follow the exact curve: moving by the already updated speed falls 9.81 * 0.0004
    // * 1275 = 5.003 instead of 4.905, which the 0.1 allows for.
    EXPECT_NEAR(body->Position().y, 10.f - 0.5f * 9.81f, 0.1f);

    body->SetUseGravity(false);
    // Turning gravity off keeps the speed gained so far, so it has to be cleared for the body to
    // stay put.
    body->SetVelocity(Vector3(0.f));
    const float y = body->Position().y;
    world.Step(10, 0.02f);
    EXPECT_FLOAT_EQ(body->Position().y, y);
}

TEST(Rigidbody, ForceModesChangeVelocityAsDocumented)
{
    struct Case
    {
        ForceMode mode;
        float expected; // velocity after one 0.02 s step of pushing 10 along x on a 2 kg body
    };
    // Force and Impulse are divided by the mass, and Force and Acceleration are scaled by the
    // step: 0.1, 0.2, 5 and 10 in this order.
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2.f * 0.02f},
        {ForceMode::Acceleration, 10.f * 0.02f},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    for (const Case& c : cases)
    {
        // A new world for each mode, so no speed carries over from the last one.
        TestWorld world;
        Rigidbody* body = FreeBody("Piece", Vector3(0.f), 2.f);
        body->SetUseGravity(false);
        body->AddForce({10.f, 0.f, 0.f}, c.mode);
        EXPECT_EQ(body->Velocity().x, 0.f) << "forces wait for the next physics step";
        world.Step(1, 0.02f);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f) << int(c.mode);
        world.Step(1, 0.02f);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f) << int(c.mode) << ": applied once";
    }
}

TEST(Rigidbody, ConstraintsFreezeAxes)
{
    TestWorld world;
    Rigidbody* body = FreeBody("Piece", {0.f, 5.f, 0.f});
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The push has equal x and y parts and gravity acts too. Only x may move: 1 m/s for 25 steps
    // of 0.02 s is 0.5 m.
    body->AddForce({1.f, 1.f, 0.f}, ForceMode::VelocityChange);
    body->SetAngularVelocity({0.f, 3.f, 0.f});
    world.Step(25, 0.02f);
    EXPECT_FLOAT_EQ(body->Position().y, 5.f);
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-3f);
    // The quaternion takes w first, so this is no rotation at all, despite the angular velocity
    // set above.
    EXPECT_EQ(body->Rotation(), Quaternion(1.f, 0.f, 0.f, 0.f));
}

TEST(Rigidbody, KinematicMovesApplyAtTheFixedStep)
{
    TestWorld world;
    Rigidbody* body = FreeBody("Tool", Vector3(0.f));
    body->SetIsKinematic(true);
    body->MovePosition({1.f, 2.f, 3.f});
    body->MoveRotation(Quaternion(glm::radians(Vector3(0.f, 90.f, 0.f))));
    // Both moves are only requests so far; the body hasn't left its start.
    EXPECT_EQ(body->Position(), Vector3(0.f));
    world.Step(1, 0.02f);
    EXPECT_EQ(body->Position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_NEAR(body->GetTransform()->EulerAngles().y, 90.f, 1e-3f);

    world.Step(20, 0.02f);
    EXPECT_EQ(body->Position(), Vector3(1.f, 2.f, 3.f)) << "gravity leaves kinematic bodies alone";
}

TEST(Rigidbody, KinematicBodyPushesADynamicOne)
{
    TestWorld world;
    Rigidbody* pusher = FreeBody("Pusher", {-1.f, 0.f, 0.f});
    pusher->SetIsKinematic(true);
    Rigidbody* pushed = FreeBody("Pushed", {0.f, 0.f, 0.f});
    pushed->SetUseGravity(false);
    for (int i = 1; i <= 25; ++i)
    {
        // Moves 0.04 per step, from -1 to 0. The cubes are 0.2 wide, so they meet when the pusher
        // reaches -0.2 at step 20, and the last five steps do the pushing.
        pusher->MovePosition({-1.f + 0.04f * float(i), 0.f, 0.f});
        world.Step(1, 0.02f);
    }
    EXPECT_GT(pushed->Position().x, 0.05f);
    EXPECT_GT(pushed->Velocity().x, 0.f);
}

TEST(Collision, ContactPointsNormalsAndExit)
{
    TestWorld world;
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    Rigidbody* box = FreeBody("Box", {0.f, 0.5f, 0.f});
    // Both sides record, because each is told about the contact from its own point of view.
    auto* boxLog = box->GetGameObject()->AddComponent<ContactRecorder>();

    world.Step(30, 0.02f); // falls 0.4 m onto the ground
    // Exactly one enter: resting contact must go on as stays, not as new enters.
    ASSERT_EQ(boxLog->Count("collision-enter Ground"), 1);
    EXPECT_EQ(groundLog->Count("collision-enter Box"), 1);
    EXPECT_GT(boxLog->Count("collision-stay Ground"), 5) << "resting on the ground stays in contact";

    // Refers to an element of the recorder's vector. It isn't used after DestroyImmediate below,
    // which destroys the box together with its recorder.
    const Collision& hit = boxLog->collisions.front();
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
    // The ground has a collider but no Rigidbody, so this is null and the transform falls back to
    // the collider's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.GetTransform(), ground->GetTransform());
    ASSERT_GE(hit.ContactCount(), 1);
    for (const ContactPoint& contact : hit.contacts)
    {
        EXPECT_NEAR(contact.point.y, 0.f, 0.02f) << "on the ground's top face";
        // Half the box's width plus a little slack for rounding.
        EXPECT_LE(std::abs(contact.point.x), 0.1001f);
        EXPECT_NEAR(contact.normal.y, 1.f, 1e-3f) << "pointing from the ground toward the box";
        EXPECT_EQ(contact.thisCollider, box->GetGameObject()->GetComponent<BoxCollider>());
        EXPECT_EQ(contact.otherCollider, hit.collider);
        EXPECT_LE(contact.separation, 0.f);
    }
    EXPECT_LT(hit.relativeVelocity.y, -1.f) << "the box was falling at about 2.8 m/s";
    EXPECT_GT(hit.impulse.y, 0.f);
    const Collision& seenByGround = groundLog->collisions.front();
    EXPECT_EQ(seenByGround.rigidbody, box);
    // The same contact seen from the other side, so the normal is turned round.
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.f, 1e-3f);
    EXPECT_NEAR(box->Position().y, 0.1f, 0.01f);

    Object::DestroyImmediate(box->GetGameObject());
    // The exit has to arrive during DestroyImmediate; no step follows that could deliver it.
    EXPECT_EQ(groundLog->Count("collision-exit Box"), 1);
    EXPECT_EQ(groundLog->collisions.back().ContactCount(), 0);
}

TEST(Collision, FlungPieceFallsOffAndIsDestroyedLater)
{
    // A cut nail piece: a body added at run time, one impulse, gone after three seconds.
    TestWorld world;
    Ground();
    GameObject* piece = GameObject::Create("Piece");
    piece->GetTransform()->SetPosition({0.f, 1.f, 0.f});
    piece->AddComponent<BoxCollider>()->SetSize(Vector3(0.05f));
    auto* body = piece->AddComponent<Rigidbody>();
    body->AddForce({0.5f, 5.f, 0.f}, ForceMode::Impulse);
    // The clock starts here: 15 steps take 0.3 s, 2.5 s more make 2.8 and the piece still exists,
    // and the last 0.5 s passes 3.
    Object::Destroy(piece, 3.f);
    world.Step(15, 0.02f);
    EXPECT_GT(body->Position().y, 1.f);
    EXPECT_GT(body->Position().x, 0.1f);
    // Turns false once the body is destroyed. The plain pointer would not show that, so it isn't
    // used after the last wait.
    const Ref<Rigidbody> alive(body);
    world.StepSeconds(2.5f);
    ASSERT_TRUE(alive);
    // Half the side of 0.05, so the piece lies flat on the top face.
    EXPECT_NEAR(body->Position().y, 0.025f, 0.01f) << "landed on the ground";
    world.StepSeconds(0.5f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 1) << "only the ground is left";
}

TEST(Attachment, CollidersFollowTheNearestRigidbody)
{
    TestWorld world;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    auto* collider = child->AddComponent<SphereCollider>();
    world.Step(1);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);

    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The body is added to the parent after the collider exists, and the child's collider must
    // find it without a step.
    EXPECT_EQ(collider->AttachedRigidbody(), body);
    Object::DestroyImmediate(body);
    // With no other body further up, the collider goes back to having none.
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);

    collider->SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_EQ(collider->GetBounds(), Bounds()) << "a disabled collider has no bounds";
}

TEST(Attachment, CopiesComeWithTheirOwnBodies)
{
    TestWorld world;
    Rigidbody* body = FreeBody("Original", {0.f, 3.f, 0.f});
    body->SetUseGravity(false);
    body->SetVelocity({1.f, 0.f, 0.f});
    world.Step(1, 0.02f);
    GameObject* copy = Instantiate(*body->GetGameObject(), body->Position() + Vector3(0.f, 2.f, 0.f), QuaternionIdentity);
    auto* copied = copy->GetComponent<Rigidbody>();
    ASSERT_NE(copied, nullptr);
    // The copied collider must attach to the copied body; a link kept to the original would move
    // the two together.
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->AttachedRigidbody(), copied);
    EXPECT_FALSE(copied->UseGravity());
    EXPECT_NEAR(copied->Velocity().x, 1.f, 1e-5f);
    world.Step(10, 0.02f);
    // Both carry the same speed, so the offset given at creation, 0 in x and 2 in y, stays as it
    // was.
    EXPECT_NEAR(copied->Position().x - body->Position().x, 0.f, 1e-4f) << "both move on their own";
    EXPECT_NEAR(copied->Position().y - body->Position().y, 2.f, 1e-4f);
}

TEST(Attachment, BoundsFollowScaleAndRotation)
{
    TestWorld world;
    GameObject* object = GameObject::Create("Slot");
    object->GetTransform()->SetPosition({1.f, 2.f, 3.f});
    object->GetTransform()->SetLocalScale({2.f, 1.f, 1.f});
    object->GetTransform()->SetEulerAngles({0.f, 90.f, 0.f});
    auto* box = object->AddComponent<BoxCollider>();
    box->SetCenter({0.5f, 0.f, 0.f});
    const Bounds bounds = box->GetBounds();
    // Scaled to 2 x 1 x 1, centre 1 along local x, local x turned onto world -z.
    EXPECT_NEAR(bounds.Center().x, 1.f, 1e-4f);
    // The centre offset of 0.5 doubles to 1 with the scale and points to -z after the turn: 3 - 1
    // = 2.
    EXPECT_NEAR(bounds.Center().z, 2.f, 1e-4f);
    // A quarter turn swaps the x and z extents, so the doubled side now lies along z.
    EXPECT_NEAR(bounds.Size().x, 1.f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2.f, 1e-4f);
}
