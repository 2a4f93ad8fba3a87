/*
 * Checks how the seated customer turns under the hair spray and the piercing tool, and how her
 * colliders and hair materials change with the tool in use. Each test seats a customer through
 * CustomerFixture and drives the returned CharacterControls directly. Turns are read from the
 * character's local transform next to the offsets the controls remember, since a reset may restore
 * one and keep the other. Animated resets need the world to step before the pose is back at rest.
 */
#include "CustomerFixture.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/outfit/CharacterHairRefs.h"

#include <gtest/gtest.h>

namespace
{
float Yaw(const engine::Transform& transform)
{
    // Reads between 0 and 360, so a turn of -90 comes out as 270.
    return transform.LocalEulerAngles().y;
}
} // namespace

TEST(Turns, TheSpraysSideShiftFollowsTheYaw)
{
    // The shift is made of straight pieces. Up to 90 it is yaw / 180; from 180 to 270 it runs from
    // -0.3 to -0.75, so 225 gives -0.3 - 0.225 = -0.525; from there it returns to 0 at 360, with
    // -0.375 halfway at 315.
    const struct
    {
        float yaw, shift;
    } cases[] = {{0.f, 0.f}, {45.f, 0.25f}, {90.f, 0.5f}, {180.f, -0.3f}, {225.f, -0.525f}, {270.f, -0.75f}, {315.f, -0.375f}, {360.f, 0.f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CharacterControls::HairSprayShift(c.yaw), c.shift, 1e-5f) << c.yaw;
}

TEST(Turns, TheSprayTurnsHerTowardsTheCanAndKeepsTurningOnSmallDrags)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    engine::Transform& character = *hub->characterTransform;
    // Drags of at most 1 are small: with no large drag before, she stays put.
    for (float drag : {1.f, -1.f, 0.5f})
    {
        hub->RotateForHairSpray({0.f, 0.f}, {drag, 0.f});
        stage.world.Step(1);
    }
    EXPECT_NEAR(engine::QuaternionMath::Angle(character.LocalRotation(), engine::QuaternionIdentity), 0.f, 1e-3f);
    EXPECT_NEAR(character.LocalPosition().x, 0.f, 1e-5f);

    // A large drag turns her, and small drags go on turning her the same way, faster.
    hub->RotateForHairSpray({0.f, 0.f}, {40.f, 0.f});
    // The large drag is remembered, and it is what the small drags below keep turning by.
    EXPECT_EQ(hub->lastRotation, 40.f);
    const float first = Yaw(character);
    EXPECT_GT(first, 0.f);
    for (int frame = 0; frame < 20; ++frame)
    {
        stage.world.Step(1);
        hub->RotateForHairSpray({0.f, 0.f}, {0.2f, 0.f});
    }
    // Small drags must not overwrite the remembered one, or the turning would stall after a single
    // frame.
    EXPECT_EQ(hub->lastRotation, 40.f);
    EXPECT_GT(Yaw(character), first + 10.f);
    EXPECT_NEAR(character.LocalPosition().x, CharacterControls::HairSprayShift(Yaw(character)), 1e-5f);
    EXPECT_EQ(character.LocalPosition().y, 0.f);

    hub->ResetRotation();
    // The remembered drag is dropped at once, before the animation has run, so a small drag after
    // the reset has nothing to continue.
    EXPECT_EQ(hub->lastRotation, 0.f);
    stage.world.StepSeconds(0.6f);
    EXPECT_NEAR(engine::QuaternionMath::Angle(character.LocalRotation(), engine::QuaternionIdentity), 0.f, 1e-3f);
    EXPECT_EQ(character.LocalPosition(), engine::Vec3::zero);
}

TEST(Turns, ThePiercingTurnStopsAtItsLimitsAndKeepsItsOffsetsAfterTheReset)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    engine::Transform& character = *hub->characterTransform;
    int turnedSteps = 0, shiftedSteps = 0;
    for (int step = 0; step < 20; ++step)
    {
        // Kept from before the call to count the steps that really change an offset. The two
        // offsets reach their limits at different steps.
        const float rotation = hub->rotationOffset, shift = hub->xPositionOffset;
        hub->TurnPlayerLeft();
        turnedSteps += hub->rotationOffset != rotation ? 1 : 0;
        shiftedSteps += hub->xPositionOffset != shift ? 1 : 0;
    }
    // Steps of 5 degrees reach 90 after 18 calls, and the last two of the 20 change nothing.
    EXPECT_EQ(turnedSteps, 18);
    // Steps of 0.05 reach 0.7 after 14 calls, so she goes on turning for four more steps without
    // shifting.
    EXPECT_EQ(shiftedSteps, 14);
    EXPECT_FLOAT_EQ(hub->rotationOffset, -90.f);
    EXPECT_NEAR(hub->xPositionOffset, -0.7f, 1e-5f);
    EXPECT_NEAR(Yaw(character), 270.f, 1e-3f);
    EXPECT_NEAR(character.LocalPosition().x, -0.7f, 1e-5f);

    // The reset turns her back but leaves the offsets: a fully turned customer turns no more.
    hub->ResetTurnWithAnimation();
    stage.world.StepSeconds(0.6f);
    EXPECT_NEAR(engine::QuaternionMath::Angle(character.LocalRotation(), engine::QuaternionIdentity), 0.f, 1e-3f);
    EXPECT_NEAR(character.LocalPosition().x, 0.f, 1e-6f);
    hub->TurnPlayerLeft();
    EXPECT_NEAR(Yaw(character), 0.f, 1e-3f);
    EXPECT_NEAR(character.LocalPosition().x, 0.f, 1e-6f);

    // To the right: 90 degrees and 0.35 at most.
    CustomerFixture other;
    CharacterControls* right = other.Seat(CustomerFixture::Woman(1), false);
    for (int step = 0; step < 20; ++step)
        right->TurnPlayerRight();
    EXPECT_FLOAT_EQ(right->rotationOffset, 90.f);
    // The right side allows half the shift of the left, which steps of 0.05 reach after 7 calls.
    EXPECT_NEAR(right->xPositionOffset, 0.35f, 1e-5f);
    // One step back at a time.
    right->ResetPlayerTurn();
    // Each offset gives back one step of its own size: 90 - 5 = 85 and 0.35 - 0.05 = 0.3.
    EXPECT_FLOAT_EQ(right->rotationOffset, 85.f);
    EXPECT_NEAR(right->xPositionOffset, 0.3f, 1e-5f);
    EXPECT_NEAR(right->characterTransform->LocalPosition().x, 0.3f, 1e-5f);
}

TEST(Turns, CollidersTakeTurnsWithTheFace)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    auto active = [](const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); };
    // Set up for a woman: the face collider, no hair colliders.
    EXPECT_TRUE(active(hub->faceCollider));
    // The or inside the negation demands that all three are off, not just one of them.
    EXPECT_FALSE(active(hub->hairCollider) || active(hub->HairSprayFaceCollider) || active(hub->lipsCollider));
    hub->SetHairCollidersState(true);
    EXPECT_TRUE(active(hub->hairCollider) && active(hub->HairSprayFaceCollider));
    EXPECT_FALSE(active(hub->faceCollider));
    // The hair colliders go off before the lips are tried, so it is the lips alone that switch the
    // face collider off next.
    hub->SetHairCollidersState(false);
    hub->SetLipsCollider(true);
    EXPECT_TRUE(active(hub->lipsCollider));
    EXPECT_FALSE(active(hub->faceCollider));
    hub->SetLipsCollider(false);
    EXPECT_TRUE(active(hub->faceCollider));
    EXPECT_EQ(hub->lipsCollider->Tag(), "Lips");
    EXPECT_EQ(hub->lipsCollider->Layer(), engine::LayerMask::NameToLayer("Lips"));
}

TEST(Turns, TheHairToolSetsTheColliderOfTheHairInUse)
{
    // Hair 5 has a collider position of its own and hair 2 takes the default one, so the two
    // rounds cover both branches.
    for (int hair : {2, 5})
    {
        CustomerFixture stage;
        CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
        // Must be set before the tool is enabled, because that call applies the rotation of the
        // hair in use. The angle lists, collider meshes and hair renderers share the same index.
        hub->VipHairColliderRotation[size_t(hair)] = 12.f;
        hub->currentVIPHairIndex = hair;
        hub->HairToolEnabled();
        EXPECT_TRUE(hub->hairCollider->ActiveSelf());
        EXPECT_EQ(hub->hairMeshCollider->SharedMesh(), hub->m_HairColliderMesh[size_t(hair)]);
        EXPECT_NEAR(hub->hairMeshCollider->GetTransform()->LocalEulerAngles().x, 12.f, 1e-3f);
        EXPECT_EQ(hub->hairCollider->GetTransform()->LocalPosition(),
                  hair == 5 ? hub->PonyHairColliderPosition : hub->DefaultHairColliderPosition);
        EXPECT_EQ(hub->eyebrowsContainer->GetTransform()->LocalPosition(), hub->EyebrowsRotatingPosition);

        // The front hair borrows the hair's material and gets its own back.
        auto& refs = *hub->m_CharacterHairRefs;
        // Remembered before the switch, as the only way to tell afterwards that the very same
        // material came back.
        const auto own = refs.m_CharacterHairFrontMeshRenderer[size_t(hair)]->SharedMaterial();
        hub->SwitchHairMaterialToNormal();
        EXPECT_EQ(refs.m_CharacterHairFrontMeshRenderer[size_t(hair)]->SharedMaterial(),
                  refs.m_CharacterHairMeshRenderer[size_t(hair)]->SharedMaterial());
        // Disabling undoes the whole set in one call: the front hair's material, the collider and
        // the place of the eyebrows.
        hub->HairToolDisabled();
        EXPECT_EQ(refs.m_CharacterHairFrontMeshRenderer[size_t(hair)]->SharedMaterial(), own);
        EXPECT_FALSE(hub->hairCollider->ActiveSelf());
        EXPECT_EQ(hub->eyebrowsContainer->GetTransform()->LocalPosition(), hub->EyebrowsDefaultPosition);
        // Back to the depth look with nothing borrowed: the front hair keeps a material.
        hub->SwitchHairMaterialToDepth();
        EXPECT_EQ(refs.m_CharacterHairFrontMeshRenderer[size_t(hair)]->SharedMaterial(), own);
    }
}
