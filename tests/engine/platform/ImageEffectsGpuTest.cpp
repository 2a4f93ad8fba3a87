#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/Platform.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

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
                const int g = texture.Pixels().GetPixel32(x, y).g;
                greys += g > 20 && g < 235 ? 1 : 0;
            }
        return greys;
    }

    TestWorld world;
};
} // namespace

TEST_F(ImageEffectsGpuTest, FxaaSoftensAHardDiagonalEdgeInEveryLuminanceMode)
{
    const auto source = HardDiagonal();
    auto copy = std::make_shared<RenderTexture>(kSize, kSize, 0);
    Graphics::Blit(*source, copy.get());
    ASSERT_EQ(Greys(*copy), 0) << "a plain copy keeps the hard edge";

    Material fxaa(Shader::Find(BuiltinShaders::FXAA));
    fxaa.SetFloat("_ContrastThreshold", 0.0312f);
    fxaa.SetFloat("_RelativeThreshold", 0.063f);
    fxaa.SetFloat("_SubpixelBlending", 1.f);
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
    EXPECT_NEAR(middle.r, 153, 2);
    EXPECT_NEAR(middle.g, 138, 2) << "tinted";
    EXPECT_LT(corner.r, middle.r * 0.8f) << "darker corners";
}
