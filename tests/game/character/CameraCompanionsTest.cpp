/*
 * Tests the helpers around the rig's camera controller: the slider panel that edits its tuning
 * values, the full-screen image effect, matrix blending and the switch between two projections.
 * The code under test advances through direct calls or by stepping a TestWorld, so a blend can be
 * caught part way and again after its end. Part-way values are checked loosely, while finished
 * blends must equal the target matrix exactly.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderService.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/character/camera/CameraConfigs.h"
#include "game/character/camera/CameraController.h"
#include "game/character/camera/FXAAEffect.h"
#include "game/character/camera/MatrixBlender.h"
#include "game/character/camera/PerspectiveSwitcher.h"
#include "game/content/camera/CameraRig.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>
#include <string>

using engine::Matrix4x4;

TEST(CameraConfigs, SlidersEditTheRigAtOnceAndLabelTheirValue)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(270, 480);
    // The flag is raised just around Build and lowered before the first step, so it is not left on
    // for later tests.
    engine::Application::SetDevelopmentBuild(true);
    const CameraRig::Parts rig = CameraRig::Build();
    engine::Application::SetDevelopmentBuild(false);
    world.Step();
    CameraConfigs* configs = rig.controller->GetGameObject()->GetComponentInChildren<CameraConfigs>(true);
    ASSERT_NE(configs, nullptr);
    ASSERT_EQ(configs->m_Sliders.size(), 9u);
    ASSERT_EQ(configs->m_InfosText.size(), 9u);
    EXPECT_EQ(configs->m_InfosText[6]->GetText(), "normalZoom : 2.2") << "each label starts at the rig's value";
    EXPECT_FLOAT_EQ(configs->m_Sliders[0]->Value(), rig.controller->toolPositionOffset);

    // No world step follows, so the slider's change has to reach both the controller field and the
    // label within this call.
    configs->m_Sliders[7]->SetValue(1.8f);
    EXPECT_FLOAT_EQ(rig.controller->toolZoom, 1.8f);
    EXPECT_EQ(configs->m_InfosText[7]->GetText(), "toolZoom : 1.8");

    EXPECT_FALSE(configs->m_Panel->ActiveInHierarchy());
    configs->m_ActivationButton->onClick.Invoke();
    EXPECT_TRUE(configs->m_Panel->ActiveInHierarchy());
    configs->m_ActivationButton->onClick.Invoke();
    EXPECT_FALSE(configs->m_Panel->ActiveInHierarchy());

    // 9 is one past the last of the nine sliders and -1 one before the first, so both ends of the
    // range are tried.
    for (int bad : {9, -1})
    {
        try
        {
            configs->GetValue(bad);
            ADD_FAILURE() << bad << " has no value";
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(std::string(error.what()), std::to_string(bad) + " Not Found!");
        }
        EXPECT_THROW(configs->GetName(bad), std::runtime_error);
        configs->SetValue(bad, 99.f); // ignored
    }
    EXPECT_FLOAT_EQ(rig.controller->zoomSpeed, 2.f);
}

TEST(FXAAEffect, PassesTemporariesAndKeywordsFollowTheLuminanceMode)
{
    engine::TestWorld world;
    struct Case
    {
        FXAAEffect::LuminanceMode mode;
        bool lowQuality, gamma;
        int passes, temporaries;
        bool green;
    };
    const Case cases[] = {
        {FXAAEffect::LuminanceMode::Alpha, false, false, 1, 0, false},
        {FXAAEffect::LuminanceMode::Green, true, false, 1, 0, true},
        {FXAAEffect::LuminanceMode::Calculate, false, true, 2, 1, false},
    };
    // One effect serves all three cases, so its material keeps its state between them. The Green
    // case switches on LUMINANCE_GREEN and LOW_QUALITY, and the Calculate case then expects both
    // off, which fails if keywords are set but not cleared.
    auto* fxaa = engine::GameObject::Create("Camera")->AddComponent<FXAAEffect>();
    fxaa->contrastThreshold = 0.05f;
    auto source = std::make_shared<engine::RenderTexture>(16, 16, 0);
    auto destination = std::make_shared<engine::RenderTexture>(16, 16, 0);
    engine::RenderService& render = engine::RenderService::Get();
    for (const Case& c : cases)
    {
        fxaa->luminanceSource = c.mode;
        fxaa->lowQuality = c.lowQuality;
        fxaa->gammaBlending = c.gamma;
        // The counters run on across cases, so a copy is taken on either side of the draw and the
        // difference compared.
        const engine::RenderService::FrameStats before = render.Stats();
        fxaa->OnRenderImage(*source, destination.get());
        const engine::RenderService::FrameStats after = render.Stats();
        EXPECT_EQ(after.passesDrawn - before.passesDrawn, c.passes) << int(c.mode);
        EXPECT_EQ(after.temporariesTaken - before.temporariesTaken, c.temporaries) << int(c.mode);
        EXPECT_EQ(render.Temporaries().InUse(), 0);
        const engine::Material& material = *fxaa->EffectMaterial();
        EXPECT_EQ(material.IsKeywordEnabled("LUMINANCE_GREEN"), c.green) << int(c.mode);
        EXPECT_EQ(material.IsKeywordEnabled("LOW_QUALITY"), c.lowQuality);
        EXPECT_EQ(material.IsKeywordEnabled("GAMMA_BLENDING"), c.gamma);
        EXPECT_FLOAT_EQ(material.GetFloat("_ContrastThreshold"), 0.05f);
        // This value and the next are not assigned here, so they are the effect's own starting
        // values.
        EXPECT_FLOAT_EQ(material.GetFloat("_RelativeThreshold"), 0.063f);
        EXPECT_FLOAT_EQ(material.GetFloat("_SubpixelBlending"), 1.f);
    }
}

TEST(MatrixBlender, LerpClampsAndABlendEasesToTheExactTarget)
{
    // These are diagonal matrices: half way gives 1 + (3 - 1) x 0.5 = 2 on the diagonal, and
    // factors of -1 and 7 are held to 0 and 1.
    const Matrix4x4 a(1.f), b(3.f);
    EXPECT_EQ(MatrixBlender::MatrixLerp(a, b, 0.5f), Matrix4x4(2.f));
    EXPECT_EQ(MatrixBlender::MatrixLerp(a, b, -1.f), a);
    EXPECT_EQ(MatrixBlender::MatrixLerp(a, b, 7.f), b);

    engine::TestWorld world;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* holder = camera->GetGameObject()->AddComponent<PerspectiveSwitcher>();
    const Matrix4x4 from = camera->ProjectionMatrix();
    const Matrix4x4 to = glm::orthoLH_NO(-2.f, 2.f, -3.f, 3.f, 0.3f, 100.f);
    for (bool reverse : {false, true})
    {
        // The first round ends on the target, so without this the reversed blend would have no
        // distance to cover.
        camera->SetProjectionMatrix(from);
        MatrixBlender::BlendToMatrix(*holder, *camera, to, 0.3f, 8.f, reverse);
        world.StepSeconds(0.15f);
        // Half way: t^8 has hardly begun, 1 - (1 - t)^8 is nearly there.
        const float moved = (camera->ProjectionMatrix()[0][0] - from[0][0]) / (to[0][0] - from[0][0]);
        // With t = 0.15 / 0.3 = 0.5, t^8 is about 0.004 and the reversed curve about 0.996. The
        // wide limits leave room for the frame in which the blend starts.
        EXPECT_TRUE(reverse ? moved > 0.9f : moved < 0.05f) << reverse << " moved " << moved;
        world.StepSeconds(0.2f);
        EXPECT_EQ(camera->ProjectionMatrix(), to) << "the end is exact";
    }
}

TEST(PerspectiveSwitcher, ASecondPressReversesFromTheCurrentMatrix)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(300, 600);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* switcher = camera->GetGameObject()->AddComponent<PerspectiveSwitcher>();
    world.Step();
    ASSERT_TRUE(switcher->orthoOn);
    // The key is held for one frame. Its release is handled by the next step, so time must pass
    // between two presses.
    auto press = [&world] {
        engine::InputInjector::KeyDown(engine::KeyCode::Space);
        world.Step();
        engine::InputInjector::KeyUp(engine::KeyCode::Space);
    };
    press(); // to perspective, where the camera already is
    EXPECT_FALSE(switcher->orthoOn);
    world.StepSeconds(0.4f);
    press(); // to orthographic
    EXPECT_TRUE(switcher->orthoOn);
    world.StepSeconds(0.1f);
    const Matrix4x4 midway = camera->ProjectionMatrix();
    EXPECT_NE(midway, switcher->ortho);
    EXPECT_NE(midway, switcher->perspective);
    press(); // back to perspective, from where it was
    EXPECT_FALSE(switcher->orthoOn);
    // This element makes w depend on depth: its size is 1 in an ordinary perspective matrix and 0
    // in an orthographic one, so a jump to either end would show here. The press itself runs one
    // frame, hence the tolerance.
    const float w = camera->ProjectionMatrix()[2][3];
    EXPECT_NEAR(w, midway[2][3], 0.1f) << "no jump to either end";
    world.StepSeconds(0.4f);
    EXPECT_EQ(camera->ProjectionMatrix(), switcher->perspective);
}
