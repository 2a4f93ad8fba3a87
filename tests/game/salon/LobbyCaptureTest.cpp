// The lobby's screens at the moments a reviewer looks at.
#include "../dayloop/CaptureFixture.h"

#include "engine/ui/Text.h"
#include "game/salon/SaloonView.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/settings/SettingsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

namespace
{
using engine::PlayerPrefs;

// Brings the lobby into a chosen state and saves a picture of it. The expectations just before a
// capture make sure that the picture shows the state it is named for.
class LobbyCapture : public CaptureFixture
{
protected:
    // The enum value is the index into upgradeButtons, so the two orders have to agree.
    SaloonDecorationGroupUpgradeButton* Group(SaloonDecorationGroupType group) const
    {
        return Manager()->m_SaloonView->m_ViewRefs->upgradeButtons[size_t(group)].Get();
    }
    // Rewarded videos fill, so the video faces are lit.
    void FillVideos()
    {
        // Both tests write this file before Launch(), so the game starts with these settings.
        engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                          R"({"local_mediation": {"consent_state": 2, "advert_seconds": 0.5, "no_fill": []}})");
    }
    void TapGroup(SaloonDecorationGroupType group)
    {
        Tap(Group(group)->button.Get());
        // A purchase hides the panel, but not at once. Without this step the wait below could see
        // the button before it has gone and end too early.
        TestWorld().StepSeconds(0.3f);
        ASSERT_TRUE(StepUntil([&] { return Shown(Group(group)->button.Get()); }, 4.0));
        TestWorld().StepSeconds(1.f);
    }
};

TEST_F(LobbyCapture, SettingsAndTheDecorationWithAVideoFaceAndAMax)
{
    PlayerPrefs::SetInt("GameLevelNumber", 6);
    PlayerPrefs::SetInt("Cash", 5000);
    // Decor starts one purchase short of its last level, so a single tap takes it to MAX, while
    // the tap on Station buys a first level and brings up its video face.
    PlayerPrefs::SetInt("Saloon_Decor_Level", 1);
    FillVideos();
    ASSERT_TRUE(Launch());
    SettingsViewRefs* settings = Manager()->m_MainMenuView->m_SettingsView->m_Refs.Get();
    Tap(Lobby()->m_SettingsButton.Get());
    ASSERT_TRUE(StepUntil([&] { return Shown(settings->m_CloseButton.Get()); }, 2.0));
    TestWorld().StepSeconds(0.5f);
    ASSERT_TRUE(Capture("settings.png"));
    Tap(settings->m_CloseButton.Get());
    TestWorld().StepSeconds(0.5f);

    Tap(Lobby()->m_DecorateButton.Get());
    TestWorld().StepSeconds(2.f);
    TapGroup(SaloonDecorationGroupType::Station);
    TapGroup(SaloonDecorationGroupType::Decor);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Station)->upgradeWithAd);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Decor)->isMaxed);
    ASSERT_TRUE(Capture("decoration.png"));
}

TEST_F(LobbyCapture, TheVipOffer)
{
    PlayerPrefs::SetInt("GameLevelNumber", 4);
    FillVideos();
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    // A fatal failure inside a called function ends only that function; the macro makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(ServeByCues());
    ToolsUnlockRefs* reveal = Manager()->m_ToolsUnlock->m_Refs.Get();
    // A tool is revealed between the level's end and the lobby, and the VIP offer comes only after
    // it is skipped.
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_SkipButton.Get()); }, 6.0));
    Tap(reveal->m_SkipButton.Get());
    ASSERT_TRUE(StepUntil([&] { return Shown(Lobby()->m_StartVIPCustomerButton.Get()); }, 15.0));
    TestWorld().StepSeconds(3.5f); // the presentation, and the skip button after it
    EXPECT_TRUE(Shown(Lobby()->m_SkipVIPCustomerButton.Get()));
    // The picture should show the video button lit, which needs a loaded video.
    EXPECT_TRUE(BK::SDKs::QuorvelKitAds::IsRewardedAdReady());
    ASSERT_TRUE(Capture("vip-offer.png"));
}
} // namespace
