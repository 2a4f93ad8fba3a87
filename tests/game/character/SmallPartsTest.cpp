/*
 * Checks two outfit parts: glasses that ease between a rest pose and a raised one, and a hair view
 * taken through transplant, cutting, dyeing and styling. Both tests set the component's fields by
 * hand and then read back transforms, materials and particle counts. The hair steps run in
 * sequence on one view, so the later expectations depend on the state the earlier calls left
 * behind.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/character/outfit/CharacterGlassesControls.h"
#include "game/character/outfit/CharacterHairView.h"

#include <gtest/gtest.h>

TEST(Glasses, EaseToTheRaisedPoseAndBackToRest)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Glasses");
    // Kept inactive until the pose and the fields are set, because the rest pose is read from the
    // transform on activation and would otherwise miss these values.
    object->SetActive(false);
    object->GetTransform()->SetLocalPosition({0.f, 0.1f, 0.05f});
    object->GetTransform()->SetLocalEulerAngles({4.f, 0.f, 0.f});
    auto* glasses = object->AddComponent<CharacterGlassesControls>();
    glasses->positionWithLaser = {0.f, 0.2f, 0.05f};
    glasses->rotationXWithLaser = -20.f;
    object->SetActive(true);
    EXPECT_EQ(glasses->basicPosition, engine::Vector3(0.f, 0.1f, 0.05f));
    EXPECT_NEAR(glasses->basicXRotation, 4.f, 1e-4f);

    // Nothing asks for the raised pose: they keep their rest pose.
    world.StepSeconds(3.f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.1f, 1e-5f);

    glasses->laserGlassesUpTime = 2.f;
    glasses->setGlassesTransform(true);
    world.Step(1);
    const float dt = engine::TestWorld::kFrameTime;
    // The gap to the raised height is 0.2 - 0.1 = 0.1, and one frame covers 5 x dt of it.
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.1f + 0.1f * 5.f * dt, 1e-5f); // a fifth of the way per 1/5 s
    world.StepSeconds(1.5f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.2f, 1e-3f);
    // Euler angles read back between 0 and 360, so the raised -20 shows as 340.
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().x, 340.f, 0.1f);
    // Once the raised time runs out the rest pose is the target again.
    world.StepSeconds(2.f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.1f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().x, 4.f, 0.1f);
}

TEST(HairView, TransplantCutDyeAndStyle)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Hair");
    auto* view = object->AddComponent<CharacterHairView>();
    auto particles = object->AddComponent<engine::ParticleSystem>();
    // Stops and clears the system so that the counts below hold just the particles the view emits
    // itself.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    view->m_HairParticle = particles;
    auto shader = engine::Shader::Find("Salon/Hair");
    view->m_RawMaterial = std::make_shared<engine::Material>(shader);
    view->m_FinalMaterial = std::make_shared<engine::Material>(shader);
    view->m_ParticleMaterial = std::make_shared<engine::Material>(shader);
    view->m_StartColor = {0.2f, 0.1f, 0.05f, 1.f};
    view->m_BleachColor = {0.9f, 0.85f, 0.6f, 1.f};
    view->m_FinalColor = {0.1f, 0.3f, 0.9f, 1.f};
    view->m_InitialAlpha = 0.25f;

    // Cutting before a whole transplant only says so.
    view->SetCuttingProgress(0.5f, false);
    EXPECT_TRUE(world.Log().Contains("Transplant Needed"));
    EXPECT_EQ(view->m_CuttingProgress, 0.f);

    view->SetTransplantProgress(0.f, true);
    EXPECT_EQ(view->m_RawMaterial->MainTextureScale(), engine::Vector2(1.f, 100.f));
    EXPECT_EQ(view->m_HairColor.a, 0.25f);
    // A whole transplant is what unlocks cutting, so this has to come before the cut below. The
    // change is not immediate, hence the wait before the checks.
    view->SetTransplantProgress(1.f, false);
    world.StepSeconds(0.3f);
    EXPECT_EQ(view->m_RawMaterial->MainTextureScale(), engine::Vector2(1.f, 2.f));
    EXPECT_EQ(view->m_HairColor.a, 1.f);

    view->SetCuttingProgress(1.f, false);
    EXPECT_EQ(particles->ParticleCount(), 3);
    EXPECT_EQ(view->m_RawMaterial->MainTextureScale().y, 2.5f);

    // The first dye goes from the start colour to the bleach, the next from the bleach on.
    view->SetHairColor(1.f, false);
    EXPECT_EQ(view->m_HairColor, engine::Color(0.9f, 0.85f, 0.6f, 1.f));
    EXPECT_EQ(view->m_RawMaterial->GetColor("_Color"), view->m_HairColor);
    view->SetHairColor(0.5f, false);
    // Halfway from the bleach's blue of 0.6 to the final 0.9 is 0.75. Starting from the start
    // colour's 0.05 would give 0.475.
    EXPECT_NEAR(view->m_HairColor.b, 0.75f, 1e-5f);
    EXPECT_EQ(view->m_ParticleMaterial->GetColor("_TintColor"), view->m_HairColor);

    view->SetStyleProgress(0.4f, true);
    EXPECT_NEAR(view->m_FinalMaterial->GetFloat("_AlphaCutoff"), 0.86f, 1e-5f);
    // The alpha falls as the styling advances: 1 - 0.4 = 0.6.
    EXPECT_NEAR(view->m_HairColor.a, 0.6f, 1e-5f);
    EXPECT_NEAR(view->m_RawMaterial->MainTextureScale().y, 2.f + 6.f * 0.4f, 1e-4f);

    // The count does not grow with the multiplier: 10 gives fewer particles than 4.
    const struct
    {
        int multiplier, emitted;
    } emits[] = {{10, 8}, {1, 3}, {4, 30}};
    for (const auto& emit : emits)
    {
        // Without clearing, each count would include the particles of the rounds before.
        particles->Clear();
        view->EmitHairParticle(emit.multiplier);
        EXPECT_EQ(particles->ParticleCount(), emit.emitted) << emit.multiplier;
    }
}
