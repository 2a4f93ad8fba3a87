#include "AdsFixture.h"
#include "StandInLobby.h"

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

const Color kLobby = StandInLobby::Backdrop;
const Color kStart = StandInLobby::StartColour;
bool Near(const Color32& pixel, const Color& expected, int tolerance = 8)
{
    return StandInLobby::Near(pixel, expected, tolerance);
}

// The advert screen and the banner drawn by OpenGL over a stand-in lobby. Skipped where no
// headless OpenGL exists.
class AdvertCaptureTest : public AdsFixture
{
protected:
    // A skip raised in SetUp keeps the test body from running, so the bodies can rely on the lobby
    // being there.
    void SetUp() override
    {
        if (!Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here: advert captures skipped";
        lobby = std::make_unique<StandInLobby>();
    }

    std::shared_ptr<Texture2D> Capture(const char* name)
    {
        world.Step();
        return StandInLobby::Capture(name);
    }

    // Fractions are cut off, so 216.7 reads column 216. y counts up from the bottom edge: the
    // banner test finds its strip at 20 and the lobby at 160.
    Color32 At(const Texture2D& frame, float x, float y) const { return frame.Pixels().GetPixel32(int(x), int(y)); }

    std::unique_ptr<StandInLobby> lobby;
};

TEST_F(AdvertCaptureTest, ARewardedAdvertCoversTheLobbyWithItsBarPartFilled)
{
    StartAds();
    Sdk().Settings().auto_close = LocalMediationSettings::AutoClose::Never;
    Sdk().Settings().advert_seconds = 3.f;
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_vip_customer", [](bool) {}));
    // 1.2 s of a 3 s advert fill at most about 40 % of the bar, so the sample at 20 % of its width
    // is yellow and the one at 80 % is not.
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
    // StartAds waits for the three full-screen formats but not for the banner, so its appearance
    // is polled here.
    ASSERT_TRUE(StepUntil([] { return Sdk().IsBannerVisible(); }));
    const auto frame = Capture("lobby-banner.png");
    ASSERT_TRUE(frame);
    const Color strip(0.98f, 0.97f, 0.92f, 1.f);
    EXPECT_TRUE(Near(At(*frame, 1000.f, 20.f), strip));
    EXPECT_TRUE(Near(At(*frame, 1000.f, 160.f), kLobby)) << "150 units high, the lobby above it";
    EXPECT_TRUE(Near(At(*frame, 300.f, 310.f), kStart)) << "the start button is clear of it";
}
} // namespace
