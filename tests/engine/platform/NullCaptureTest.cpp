/*
 * Checks what screen capture returns when no GPU draws. Frames still come back, made up of the
 * colours the cameras clear to and of targets copied to the screen, while capture fails before the
 * first frame or when no renderer was started. The tests start the platform without a GPU, add
 * cameras, step the world and then capture, because a capture shows what has been drawn so far.
 */
#include "CaptureProbe.h"

#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NullCaptureTest, CapturesTheClearColourWhereNoGpuDraws)
{
    TestWorld world;
    // False is the expected answer here and not a reason to skip: the tests go on without a GPU on
    // purpose.
    EXPECT_FALSE(Platform::Get().StartHeadless(false));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsTexture()); // nothing drawn yet
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "no frame"));

    const RendererDemoScene demo = RendererDemoScene::Build();
    world.Step(2);
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 1080);
    // The middle is read along with two corners: the scene's objects leave no pixels without a
    // GPU, so the clear colour must show there as well.
    for (const Vector2 point : {Vector2(2.f, 2.f), Vector2(540.f, 960.f), Vector2(1077.f, 1917.f)})
        EXPECT_TRUE(probe::Near(probe::At(*frame, point), RendererDemoScene::kClearColor)) << point.x << ", " << point.y;
    // The mask camera still stamps through the CPU rasteriser.
    EXPECT_GT(demo.mask->Pixels().GetPixel32(128, 128).r, 200);
}

TEST(NullCaptureTest, APartClearedKeepsTheRestAndAClearedTargetCopiesOnToTheScreen)
{
    TestWorld world;
    EXPECT_FALSE(Platform::Get().StartHeadless(false));
    const Color blue(0.f, 0.f, 1.f, 1.f), green(0.f, 1.f, 0.f, 1.f), red(1.f, 0.f, 0.f, 1.f);
    probe::ClearingCamera("Back", blue);
    probe::ClearingCamera("Left", green, 1.f, Rect(0.f, 0.f, 0.5f, 1.f));
    // This camera has the highest depth and a full viewport, so it would turn the whole screen red
    // if its target did not catch the drawing. The green and blue checks below depend on that.
    Camera* offscreen = probe::ClearingCamera("Offscreen", red, 2.f);
    auto picture = std::make_shared<RenderTexture>(1080, 1920, 0);
    offscreen->SetTargetTexture(picture);
    world.Step();
    auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    // The left camera covers columns 0 to 539. Column 2 is therefore green, and column 1077 keeps
    // the blue that was cleared first.
    EXPECT_TRUE(probe::Near(probe::At(*frame, Vector2(2.f, 1000.f)), green));
    EXPECT_TRUE(probe::Near(probe::At(*frame, Vector2(1077.f, 1000.f)), blue));

    // A null destination is the screen. No step follows, so the capture has to pick up the copy by
    // itself, and both former halves must now be red.
    Graphics::Blit(*picture, nullptr);
    frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    for (const Vector2 point : {Vector2(2.f, 2.f), Vector2(1077.f, 1917.f)})
        EXPECT_TRUE(probe::Near(probe::At(*frame, point), red)) << point.x << ", " << point.y;
}

TEST(NullCaptureTest, CaptureFailsWithoutAnInstalledRenderer)
{
    TestWorld world;
    // The platform is not started in this test. The failed capture must also leave no file behind.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(world.DataFolder() / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "none.png"));
}

TEST(NullCaptureTest, TheFrameScaledIntoATargetIsOpaqueAndAOneColourScreenIsNotCopiedForIt)
{
    TestWorld world;
    EXPECT_FALSE(Platform::Get().StartHeadless(false));
    // A quarter of the 1080 by 1920 screen on each side.
    RenderTexture small(270, 480, 0);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotInto(small)) << "nothing drawn yet";
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "no frame"));

    const Color seeThrough(0.2f, 0.4f, 0.6f, 0.5f), green(0.f, 1.f, 0.f, 1.f);
    probe::ClearingCamera("Back", seeThrough);
    world.Step();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshotInto(small));
    // Asked before the pixels are read on the next line, while the target still holds just the
    // noted colour.
    EXPECT_TRUE(small.PixelsBehindGpu()) << "only the colour is noted";
    EXPECT_EQ(small.Pixels().GetPixel32(135, 240), Color32(Color(0.2f, 0.4f, 0.6f, 1.f)));

    // A second colour on the screen means that one noted colour can no longer describe it. The
    // halves meet at column 135 of the target, so columns 2 and 267 read one colour each.
    probe::ClearingCamera("Left", green, 1.f, Rect(0.f, 0.f, 0.5f, 1.f));
    world.Step();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshotInto(small));
    EXPECT_EQ(small.Pixels().GetPixel32(2, 240), Color32(green));
    EXPECT_EQ(small.Pixels().GetPixel32(267, 240), Color32(Color(0.2f, 0.4f, 0.6f, 1.f))) << "opaque";
}
