/*
 * Runs full-screen passes on a headless GPU context and reads the results back: edge smoothing,
 * the colour grade, chains of camera effects and a scaled copy of the screen. The source pictures
 * use a few known colours, so the expected values can be worked out by hand. The chain test relies
 * on HalveRed, which halves the red and notes whether it was given the screen as destination.
 * Those notes are shared by all its instances, so they have to be cleared before each frame that
 * is checked.
 */
#include "CaptureProbe.h"

#include "engine/core/Screen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderService.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/render3d/effects/ImageEffect.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace
{
constexpr int kSize = 64;

// Full-screen passes on the GPU; skipped where no EGL context can be made.
class ImageEffectsGpuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here (EGL surfaceless on Mesa): GPU pixel probes skipped";
    }

    // White above the diagonal, black below: a staircase edge with nothing in between.
    static std::shared_ptr<Texture2D> HardDiagonal()
    {
        auto texture = std::make_shared<Texture2D>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                texture->SetPixel(x, y, y * 2 > x * 3 ? Color::white : Color(0.f, 0.f, 0.f, 1.f));
        // Point sampling keeps the source from adding greys of its own while it is copied.
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return texture;
    }

    // Pixels that are neither black nor white.
    static int Greys(const RenderTexture& texture)
    {
        int greys = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
            {
                // Green stands for the whole pixel because the pictures measured here have equal
                // channels. Values from 21 to 234 count as grey, which leaves room for rounding
                // near black and white.
                const int g = texture.Pixels().GetPixel32(x, y).g;
                greys += g > 20 && g < 235 ? 1 : 0;
            }
        return greys;
    }

    TestWorld world;
};

// Halves the red of the picture it is given, through the grade's tint.
class HalveRed : public Behaviour, public ImageEffect
{
    ENGINE_COMPONENT(HalveRed)
public:
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override
    {
        // The material is made on the first frame and kept. Saturation, contrast and vignette get
        // values that change nothing, so the tint alone alters the picture and each pass
        // multiplies red by 0.5.
        if (!material)
        {
            material = std::make_shared<Material>(Shader::Find(BuiltinShaders::PostProcess));
            material->SetFloat("_Saturation", 1.f);
            material->SetFloat("_Contrast", 1.f);
            material->SetColor("_Tint", Color(0.5f, 1.f, 1.f, 1.f));
            material->SetFloat("_Vignette", 0.f);
        }
        // A null destination means the screen. The entries are added as the effects run, so the
        // list also shows their order.
        toScreen.push_back(destination == nullptr);
        Graphics::Blit(source, destination, material.get(), 0);
    }

    std::shared_ptr<Material> material;
    // Static, because several of these components sit on one camera and the test needs their calls
    // in a single sequence.
    static inline std::vector<bool> toScreen;
};
} // namespace

TEST_F(ImageEffectsGpuTest, FxaaSoftensAHardDiagonalEdgeInEveryLuminanceMode)
{
    const auto source = HardDiagonal();
    auto copy = std::make_shared<RenderTexture>(kSize, kSize, 0);
    Graphics::Blit(*source, copy.get());
    // With no greys before the smoothing, those counted afterwards must come from it.
    ASSERT_EQ(Greys(*copy), 0) << "a plain copy keeps the hard edge";

    Material fxaa(Shader::Find(BuiltinShaders::FXAA));
    fxaa.SetFloat("_ContrastThreshold", 0.0312f);
    fxaa.SetFloat("_RelativeThreshold", 0.063f);
    fxaa.SetFloat("_SubpixelBlending", 1.f);
    // In green mode pass 1 works straight from the copy. Otherwise pass 0 first writes luminance
    // to alpha and pass 1 reads that result. The keyword stays set on the shared material, so each
    // branch sets or clears it for itself.
    for (bool green : {false, true})
    {
        auto luminance = std::make_shared<RenderTexture>(kSize, kSize, 0);
        auto smoothed = std::make_shared<RenderTexture>(kSize, kSize, 0);
        if (green)
        {
            fxaa.EnableKeyword("LUMINANCE_GREEN");
            Graphics::Blit(*copy, smoothed.get(), &fxaa, 1);
        }
        else
        {
            fxaa.DisableKeyword("LUMINANCE_GREEN");
            Graphics::Blit(*copy, luminance.get(), &fxaa, 0);
            // Column 2, row 61 lies deep in the white part and column 61, row 2 deep in the black,
            // so their luminance must be close to 255 and 0.
            EXPECT_GT(luminance->Pixels().GetPixel32(2, kSize - 3).a, 240) << "pass 0 writes luminance to alpha";
            EXPECT_LT(luminance->Pixels().GetPixel32(kSize - 3, 2).a, 15);
            Graphics::Blit(*luminance, smoothed.get(), &fxaa, 1);
        }
        EXPECT_GT(Greys(*smoothed), kSize / 2) << (green ? "green" : "calculated") << ": the steps are blended";
        // Far from the edge nothing changes.
        EXPECT_EQ(smoothed->Pixels().GetPixel32(2, kSize - 3).g, 255);
        EXPECT_EQ(smoothed->Pixels().GetPixel32(kSize - 3, 2).g, 0);
    }
}

TEST_F(ImageEffectsGpuTest, TheGradeDarkensTheCornersAndTintsTheMiddle)
{
    auto grey = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            grey->SetPixel(x, y, Color(0.6f, 0.6f, 0.6f, 1.f));
    grey->Apply();
    Material grade(Shader::Find(BuiltinShaders::PostProcess));
    grade.SetFloat("_Saturation", 1.f);
    grade.SetFloat("_Contrast", 1.f);
    grade.SetColor("_Tint", Color(1.f, 0.9f, 0.8f, 1.f));
    grade.SetFloat("_Vignette", 0.3f);
    auto graded = std::make_shared<RenderTexture>(kSize, kSize, 0);
    Graphics::Blit(*grey, graded.get(), &grade, 0);
    const Color32 middle = graded->Pixels().GetPixel32(kSize / 2, kSize / 2);
    const Color32 corner = graded->Pixels().GetPixel32(0, 0);
    // 0.6 * 255 is 153 and red has a tint of 1. Green is 153 * 0.9 = 137.7, so about 138. The
    // middle must be almost untouched by the vignette for both to hold.
    EXPECT_NEAR(middle.r, 153, 2);
    EXPECT_NEAR(middle.g, 138, 2) << "tinted";
    EXPECT_LT(corner.r, middle.r * 0.8f) << "darker corners";
}

// A camera that fills the screen draws to it, and its effects take turns from the screen into
// one temporary and back; a camera on part of the screen keeps its own screen-sized copy.
TEST_F(ImageEffectsGpuTest, EffectsOfACameraFillingTheScreenPassThePictureThroughOneTemporary)
{
    Screen::SetResolution(kSize, kSize);
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.8f, 0.4f, 0.2f, 1.f));
    struct Case
    {
        int effects;
        float viewportWidth;
        int temporaries;
        std::vector<bool> toScreen;
    };
    // With the full screen, effects alternate: screen to temporary, then temporary to screen. An
    // odd count therefore ends in the temporary, and the captured frame shows whether that result
    // was brought back to the screen. With half the width, three temporaries are taken and only
    // the last effect writes to the screen.
    const Case cases[] = {
        {1, 1.f, 1, {false}},
        {2, 1.f, 1, {false, true}},
        {3, 1.f, 1, {false, true, false}},
        {3, 0.5f, 3, {false, false, true}},
    };
    std::vector<HalveRed*> effects;
    for (const Case& c : cases)
    {
        // Effects are added and not removed between cases, so the counts in the table must not go
        // down.
        while (int(effects.size()) < c.effects)
            effects.push_back(object->AddComponent<HalveRed>());
        camera->SetViewportRect(Rect(0.f, 0.f, c.viewportWidth, 1.f));
        HalveRed::toScreen.clear();
        world.Step();
        // Read straight after the single step, so the numbers belong to the frame whose effects
        // were just noted.
        const RenderService::FrameStats stats = RenderService::Get().Stats();
        EXPECT_EQ(HalveRed::toScreen, c.toScreen) << c.effects << " effects";
        EXPECT_EQ(stats.temporariesTaken, c.temporaries) << c.effects << " effects";
        EXPECT_EQ(RenderService::Get().Temporaries().InUse(), 0);
        const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(frame);
        // Column 16 lies inside the left half, so the half-width case, which covers columns 0 to
        // 31, can be read at the same place.
        const Color32 inside = frame->Pixels().GetPixel32(kSize / 4, kSize / 2);
        // The clear gives red 0.8 * 255 = 204, and each effect shifts it down by one bit: 102, 51,
        // then 25. The tolerance covers the rounding in each pass.
        EXPECT_NEAR(inside.r, 204 >> c.effects, 2) << c.effects << " effects: each halves the red once";
        EXPECT_NEAR(inside.g, 102, 2);
        EXPECT_NEAR(inside.b, 51, 2);
    }
}

// The backdrop's copy of the frame: scaled on the GPU, opaque however the cameras cleared.
TEST_F(ImageEffectsGpuTest, TheFrameScaledIntoATargetIsOpaque)
{
    Screen::SetResolution(kSize * 2, kSize);
    // The screen is 128 by 64 and the target 32 by 16, so the copy is scaled to a quarter on both
    // sides.
    RenderTexture small(kSize / 2, kSize / 4, 0);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotInto(small)) << "nothing drawn yet";

    const Color seeThrough(0.2f, 0.4f, 0.6f, 0.5f), green(0.f, 1.f, 0.f, 1.f);
    probe::ClearingCamera("Back", seeThrough);
    // The higher depth draws this camera after the other one, over the left half of the screen. In
    // the target that is columns 0 to 15, so column 2 must be green and column 29 must show the
    // back camera.
    probe::ClearingCamera("Left", green, 1.f, Rect(0.f, 0.f, 0.5f, 1.f));
    world.Step();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshotInto(small));
    EXPECT_EQ(small.Pixels().GetPixel32(2, kSize / 8), Color32(green));
    // Only alpha is replaced: the colour must come through as cleared, without being multiplied by
    // its alpha of 0.5.
    EXPECT_EQ(small.Pixels().GetPixel32(kSize / 2 - 3, kSize / 8), Color32(Color(0.2f, 0.4f, 0.6f, 1.f)))
        << "opaque";
}
