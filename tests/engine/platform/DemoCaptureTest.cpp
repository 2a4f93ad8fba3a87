/*
 * Builds the renderer's demo scene without a window, captures it, and checks single pixels and
 * pixel counts against the colours the scene should show. The fixture starts the platform, builds
 * the scene and steps the world, so that a drawn frame exists before a test body captures one. A
 * test that changes the scene steps the world again before its next capture. World positions
 * become pixels through the scene's main camera, and the last test draws a second camera into a
 * texture instead.
 */
#include "CaptureProbe.h"

#include "engine/object/GameObject.h"
#include "engine/platform/ImageConversion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoMotion.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// The demo scene captured headless through OpenGL; skipped where no EGL context can be made.
class DemoCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once and GoogleTest then leaves out the test body, so no
        // test runs with an unbuilt demo.
        if (!Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here (EGL surfaceless on Mesa): GPU pixel probes skipped";
        demo = RendererDemoScene::Build();
        // Hold the head still so the probes do not depend on the breathing.
        demo.head->GetGameObject()->GetComponent<RendererDemoMotion>()->SetEnabled(false);
        // Steps come after the motion is switched off, so the frames that get captured show the
        // head at rest.
        world.Step(3);
    }

    std::shared_ptr<Texture2D> Capture()
    {
        auto frame = ScreenCapture::CaptureScreenshotAsTexture();
        // This expectation records a failure but does not stop the test, and a null frame is still
        // returned, so callers assert on it before reading pixels.
        EXPECT_TRUE(frame);
        return frame;
    }

    // The conversion to Vector2 drops the depth and keeps the pixel position.
    Vector2 ScreenPoint(const Vector3& world) const { return Vector2(demo.mainCamera->WorldToScreenPoint(world)); }

    TestWorld world;
    RendererDemoScene demo;
};

TEST_F(DemoCaptureTest, ShowsClearColourUiImageTextAndStamps)
{
    const auto frame = Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 1080);
    EXPECT_EQ(frame->Height(), 1920);
    EXPECT_TRUE(probe::Near(probe::At(*frame, {2.f, 2.f}), RendererDemoScene::kClearColor));
    EXPECT_TRUE(probe::Near(probe::At(*frame, {1077.f, 1917.f}), RendererDemoScene::kClearColor));

    // The cast is unchecked: it relies on the image's object having a RectTransform as its
    // transform.
    const Rect imageRect = probe::ScreenRect(*static_cast<RectTransform*>(demo.image->GetTransform()));
    EXPECT_TRUE(probe::Near(probe::At(*frame, imageRect.Center()), RendererDemoScene::kImageColor));

    // Glyphs: plenty of white inside the title's rect, and background between the letters.
    const Rect textRect = probe::ScreenRect(*static_cast<RectTransform*>(demo.text->GetTransform()));
    const int white = probe::Count(*frame, textRect, [](const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    // The white share must lie between 2.5% and 50%. For a rect of 400 by 100 that is more than
    // 1000 and fewer than 20000 pixels, so both missing text and a solid white block fail.
    const int area = int(textRect.width * textRect.height);
    EXPECT_GT(white, area / 40);
    EXPECT_LT(white, area / 2);

    // The face shows the make-up colour where the mask camera stamped (u 0.5, v 0.5 faces the
    // camera), lit, so compared by hue: strong red and blue, little green.
    const Color32 stamp = probe::At(*frame, ScreenPoint(Vector3(0.f, 0.f, -0.9f)));
    // Lighting scales the channels together, so a ratio holds where a fixed colour would not: red
    // 180 with green 60 passes, however bright the face is. The casts in the message print
    // numbers, as byte values would come out as characters.
    EXPECT_GT(stamp.r, 2 * stamp.g) << int(stamp.r) << " " << int(stamp.g) << " " << int(stamp.b);
    EXPECT_GT(stamp.b, stamp.g + 40);
    // Away from the stamps the skin shows: warm, green well above blue's share of the stamp.
    const Color32 skin = probe::At(*frame, ScreenPoint(Vector3(0.f, 0.6f, -0.6f)));
    EXPECT_GT(skin.g, skin.b);
    EXPECT_GT(skin.r, skin.g);
}

TEST_F(DemoCaptureTest, FilledImageCoversItsFillAmountOfTheRect)
{
    const auto frame = Capture();
    ASSERT_TRUE(frame);
    const Rect rect = probe::ScreenRect(*static_cast<RectTransform*>(demo.filledImage->GetTransform()));
    const int filled = probe::Count(*frame, rect, [](const Color32& c) {
        return probe::Near(c, RendererDemoScene::kFilledColor, 10);
    });
    // The matching pixels are taken as a share of the whole rect: with 10000 pixels in it, about
    // 6500 to 7500 must have the fill colour.
    EXPECT_NEAR(float(filled) / (rect.width * rect.height), 0.7f, 0.05f);
}

TEST_F(DemoCaptureTest, ParticlesAndLineAreDrawn)
{
    world.Step(15); // let the sparkles rise
    const auto frame = Capture();
    ASSERT_TRUE(frame);
    const Rect all(0.f, 0.f, 1080.f, 1920.f);
    // Blue must be under half of green, which keeps white text out of the count: 200, 160, 60
    // passes, while 255, 255, 255 fails because 255 is not below 127.
    const int sparkles = probe::Count(*frame, all, [](const Color32& c) { return c.r > 120 && c.g > 100 && c.b < c.g / 2; });
    EXPECT_GT(sparkles, 200);
    const Color32 line = probe::At(*frame, ScreenPoint(Vector3(0.4f, -1.725f, 0.f)));
    EXPECT_GT(line.b, 200);
    EXPECT_LT(line.r, 150);
}

TEST_F(DemoCaptureTest, BlendShapeWeightReshapesTheHead)
{
    // One fixed point is read at both weights. It must show background at weight 0 and something
    // else at weight 100, so the change can only come from the reshaped head.
    const Vector2 aboveCrown = ScreenPoint(Vector3(0.f, 1.2f, 0.f));
    demo.head->SetBlendShapeWeight(0, 0.f);
    world.Step();
    EXPECT_TRUE(probe::Near(probe::At(*Capture(), aboveCrown), RendererDemoScene::kClearColor));
    demo.head->SetBlendShapeWeight(0, 100.f);
    world.Step();
    // The wider tolerance makes this check stricter: at least one channel has to differ from the
    // background by more than 20.
    EXPECT_FALSE(probe::Near(probe::At(*Capture(), aboveCrown), RendererDemoScene::kClearColor, 20));
}

TEST_F(DemoCaptureTest, GpuCameraWithTargetTextureIsReadBackAndWrittenAsPng)
{
    auto target = std::make_shared<RenderTexture>(128, 256, 24);
    GameObject* object = GameObject::Create("Portrait");
    object->GetTransform()->SetPosition(Vector3(0.f, 0.f, -4.f));
    Camera* portrait = object->AddComponent<Camera>();
    portrait->SetClearFlags(CameraClearFlags::SolidColor);
    portrait->SetBackgroundColor(Color(0.f, 0.f, 1.f, 1.f));
    // Sharing the main camera's mask lets this camera see the same layers, so the head appears in
    // the portrait.
    portrait->SetCullingMask(demo.mainCamera->CullingMask());
    portrait->SetTargetTexture(target);
    // A camera drawn by the CPU rasteriser would pass the checks below without any read-back from
    // the GPU, so the test stops here in that case.
    ASSERT_FALSE(portrait->UsesCpuRasterizer());

    const auto file = world.DataFolder() / "portrait.png";
    // The world is not stepped after the camera is made, so this call has to draw the picture as
    // well as write it.
    ASSERT_TRUE(ScreenCapture::CaptureCamera(*portrait, file));
    EXPECT_TRUE(probe::Near(Color32(target->Pixels().GetPixel32(1, 1)), Color(0.f, 0.f, 1.f)));
    const Color32 middle = target->Pixels().GetPixel32(64, 128);
    EXPECT_GT(middle.r, middle.b); // the head, not the blue clear
    const auto decoded = ImageConversion::LoadImageFile(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 128);
    EXPECT_EQ(decoded->Height(), 256);
    // PNG loses nothing, so the decoded pixel must equal the one in the target exactly.
    EXPECT_EQ(decoded->Pixels().GetPixel32(64, 128), middle);
}
} // namespace
