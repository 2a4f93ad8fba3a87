/*
 * Shows and hides a blur backdrop and reads pixels back to see what it put on the screen. Both
 * tests build the same stage, draw a frame with the backdrop inactive and then activate it, which
 * takes the blurred copy. That order matters, since the copy needs a finished frame to start from.
 * The first test needs headless OpenGL and is skipped without it; the second covers the null
 * renderer and having no screen at all.
 */
#include "CaptureProbe.h"

#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BlurBackdrop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderService.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
const Color kClear(0.1f, 0.2f, 0.3f, 1.f);

GameObject* FullScreen(const char* name, RectTransform* parent)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->GetTransform());
    // Anchors in opposite corners with no size delta make the rect match its parent at whatever
    // resolution the test sets.
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return object;
}

// A camera clearing to kClear, a white panel over the left half of an overlay canvas, and an
// inactive full-screen backdrop on a canvas drawn above it.
struct Stage
{
    Stage()
    {
        GameObject* cameraObject = GameObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kClear);

        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create<RectTransform>("Left", static_cast<RectTransform*>(canvas->GetTransform()));
        auto* panelRect = static_cast<RectTransform*>(panel->GetTransform());
        // On a screen 128 pixels wide the panel ends at x = 64, exactly between two pixels, so an
        // unblurred row holds no mixed pixel.
        panelRect->SetAnchors({0.f, 0.f}, {0.5f, 1.f});
        panelRect->SetSizeDelta({0.f, 0.f});
        panel->AddComponent<Image>()->SetColor(Color::white);

        GameObject* top = GameObject::Create<RectTransform>("Top");
        top->AddComponent<Canvas>()->SetSortingOrder(10);
        backdrop = FullScreen("Backdrop", static_cast<RectTransform*>(top->GetTransform()));
        // Deactivated before the components go on, so the blur waits until a test activates the
        // object after a drawn frame.
        backdrop->SetActive(false);
        backdrop->AddComponent<RawImage>();
        blur = backdrop->AddComponent<BlurBackdrop>();
    }

    GameObject* backdrop = nullptr;
    BlurBackdrop* blur = nullptr;
};

// Pixels of a row that are neither the panel's white nor the clear colour.
int MixedPixels(const Texture2D& frame, int y)
{
    int mixed = 0;
    for (int x = 0; x < frame.Width(); ++x)
    {
        const Color32 c = frame.Pixels().GetPixel32(x, y);
        mixed += !probe::Near(c, Color::white, 8) && !probe::Near(c, kClear, 8) ? 1 : 0;
    }
    return mixed;
}
} // namespace

TEST(BlurBackdropTest, ShowsABlurredCopyOfTheFrameAndHandsItBackWhenHidden)
{
    TestWorld world;
    if (!Platform::Get().StartHeadless())
        GTEST_SKIP() << "no headless OpenGL here (EGL surfaceless on Mesa): GPU pixel probes skipped";
    Screen::SetResolution(128, 128);
    Stage stage;
    world.Step();
    const auto sharp = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(sharp);
    ASSERT_EQ(MixedPixels(*sharp, 64), 0) << "the panel's edge is hard";

    // Counted before the backdrop is shown, so the last check can tell whether hiding gave back
    // what showing took.
    const int inUse = RenderService::Get().Temporaries().InUse();
    stage.backdrop->SetActive(true);
    // There is no step in between: the texture has to exist as soon as SetActive returns.
    ASSERT_TRUE(stage.blur->BlurredTexture());
    EXPECT_EQ(stage.blur->BlurredTexture()->Width(), 32) << "a quarter of each side";
    world.Step();
    const auto blurred = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(blurred);
    // One texel of the 32-pixel copy covers 4 screen pixels, so more than 16 mixed pixels means a
    // smear over 4 texels wide.
    EXPECT_GT(MixedPixels(*blurred, 64), 16) << "the edge is smeared over several pixels";
    EXPECT_TRUE(probe::Near(probe::At(*blurred, {4.f, 64.f}), Color::white, 10)) << "far from the edge the colour stays";
    EXPECT_TRUE(probe::Near(probe::At(*blurred, {123.f, 64.f}), kClear, 10));

    stage.backdrop->SetActive(false);
    EXPECT_FALSE(stage.blur->BlurredTexture());
    EXPECT_FALSE(stage.backdrop->GetComponent<RawImage>()->GetTexture());
    EXPECT_EQ(RenderService::Get().Temporaries().InUse(), inUse) << "the texture goes back to the pool";
}

TEST(BlurBackdropTest, WithoutAGpuItShowsWhatTheNullRendererDrewAndWithoutAScreenItsColour)
{
    {
        // The block ends this world before the next one begins, as the second case expects no
        // screen to be left over from the first.
        TestWorld world;
        ASSERT_FALSE(Platform::Get().StartHeadless(false));
        Stage stage;
        world.Step();
        stage.backdrop->SetActive(true);
        const auto& texture = stage.blur->BlurredTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), Screen::Width() / 4);
        // The middle texel lies right beside the panel's edge, where a blurred panel would tint
        // it. Plain kClear is expected because the camera's clear colour is what counts as drawn
        // here.
        EXPECT_TRUE(probe::Near(texture->Pixels().GetPixel32(texture->Width() / 2, texture->Height() / 2), kClear));
        EXPECT_EQ(stage.backdrop->GetComponent<RawImage>()->GetTexture(), texture);
    }
    {
        TestWorld world;
        Stage stage;
        world.Step();
        stage.backdrop->SetActive(true);
        EXPECT_FALSE(stage.blur->BlurredTexture());
        EXPECT_FALSE(stage.backdrop->GetComponent<RawImage>()->GetTexture());
        EXPECT_TRUE(world.Log().Contains(LogType::Log, "no screen to capture"));
    }
}
