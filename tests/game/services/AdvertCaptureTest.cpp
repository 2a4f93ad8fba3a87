#include "AdsFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBuild.h"
#include "game/services/mediation/BannerView.h"

#include <cstdlib>

namespace
{
using namespace engine;

const Color kLobby(0.96f, 0.82f, 0.86f, 1.f);
const Color kStart(0.25f, 0.7f, 0.45f, 1.f);

bool Near(const Color32& pixel, const Color& expected, int tolerance = 8)
{
    const Color32 c(expected);
    return std::abs(pixel.r - c.r) <= tolerance && std::abs(pixel.g - c.g) <= tolerance && std::abs(pixel.b - c.b) <= tolerance;
}

// The advert screen and the banner drawn by OpenGL over a stand-in lobby (a backdrop, a title
// and a start button 300 units above the bottom). Skipped where no headless OpenGL exists.
// With SALON_CAPTURE_DIR set, each capture is also written there as a PNG to look at.
class AdvertCaptureTest : public AdsFixture
{
protected:
    void SetUp() override
    {
        if (!Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here: advert captures skipped";
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.25f, 1.f));
        auto* canvas = static_cast<RectTransform*>(UIBuild::OverlayCanvas("Lobby", 0)->GetTransform());
        UIBuild::Fill(UIBuild::Stretch("Backdrop", canvas), kLobby);
        UIBuild::Label(UIBuild::Rect("Title", canvas, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -200.f}, {900.f, 200.f}),
                       "Salon", 140, Color(0.45f, 0.2f, 0.35f, 1.f));
        start = UIBuild::Rect("Start", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 300.f}, {600.f, 180.f});
        UIBuild::Fill(start, kStart);
        UIBuild::Label(UIBuild::Stretch("Label", start), "START", 90, Color::white);
    }

    std::shared_ptr<Texture2D> Capture(const char* name)
    {
        world.Step();
        if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
            ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
        return ScreenCapture::CaptureScreenshotAsTexture();
    }

    Color32 At(const Texture2D& frame, float x, float y) const { return frame.Pixels().GetPixel32(int(x), int(y)); }

    RectTransform* start = nullptr;
};

TEST_F(AdvertCaptureTest, ARewardedAdvertCoversTheLobbyWithItsBarPartFilled)
{
    StartAds();
    Sdk().Settings().auto_close = LocalMediationSettings::AutoClose::Never;
    Sdk().Settings().advert_seconds = 3.f;
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_vip_customer", [](bool) {}));
    world.StepSeconds(1.2f);
    const auto frame = Capture("rewarded-advert.png");
    ASSERT_TRUE(frame);

    EXPECT_FALSE(Near(At(*frame, 540.f, 390.f), kStart)) << "the start button is covered";
    EXPECT_FALSE(Near(At(*frame, 20.f, 960.f), kLobby)) << "the lobby is covered";
    const Image* bar = Sdk().Screen()->m_Bar.Get();
    const auto corners = static_cast<const RectTransform*>(bar->GetTransform())->GetWorldCorners();
    const float y = (corners[0].y + corners[1].y) / 2.f;
    const float width = corners[2].x - corners[0].x;
    const Color yellow(1.f, 0.83f, 0.2f, 1.f);
    EXPECT_TRUE(Near(At(*frame, corners[0].x + width * 0.2f, y), yellow, 12));
    EXPECT_FALSE(Near(At(*frame, corners[0].x + width * 0.8f, y), yellow, 12)) << "part-filled only";
    const auto close = static_cast<const RectTransform*>(Sdk().Screen()->m_CloseButton->GetTransform())->GetWorldCorners();
    EXPECT_TRUE(Near(At(*frame, close[0].x + 6.f, close[0].y + 6.f), Color(0.96f, 0.96f, 0.96f, 1.f)))
        << "the close button shows from the start";
}

TEST_F(AdvertCaptureTest, TheBannerLiesAlongTheBottomClearOfTheStartButton)
{
    StartAds();
    Ads::ShowBanner();
    ASSERT_TRUE(StepUntil([] { return Sdk().IsBannerVisible(); }));
    const auto frame = Capture("lobby-banner.png");
    ASSERT_TRUE(frame);
    const Color strip(0.98f, 0.97f, 0.92f, 1.f);
    EXPECT_TRUE(Near(At(*frame, 1000.f, 20.f), strip));
    EXPECT_TRUE(Near(At(*frame, 1000.f, 160.f), kLobby)) << "150 units high, the lobby above it";
    EXPECT_TRUE(Near(At(*frame, 300.f, 310.f), kStart)) << "the start button is clear of it";
}
} // namespace
