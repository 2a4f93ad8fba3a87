#include "CaptureProbe.h"

#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NullCaptureTest, CapturesTheClearColourWhereNoGpuDraws)
{
    TestWorld world;
    EXPECT_FALSE(Platform::Get().StartHeadless(false));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsTexture()); // nothing drawn yet
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "no frame"));

    const RendererDemoScene demo = RendererDemoScene::Build();
    world.Step(2);
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 1080);
    for (const Vector2 point : {Vector2(2.f, 2.f), Vector2(540.f, 960.f), Vector2(1077.f, 1917.f)})
        EXPECT_TRUE(probe::Near(probe::At(*frame, point), RendererDemoScene::kClearColor)) << point.x << ", " << point.y;
    // The mask camera still stamps through the CPU rasteriser.
    EXPECT_GT(demo.mask->Pixels().GetPixel32(128, 128).r, 200);
}

TEST(NullCaptureTest, CaptureFailsWithoutAnInstalledRenderer)
{
    TestWorld world;
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(world.DataFolder() / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "none.png"));
}
