// The lobby and its screens on the game's own scenes, played by touch.
#include "../dayloop/GameFixture.h"

#include "engine/core/LocalClock.h"
#include "engine/platform/ImageConversion.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/ui/SwitchButton.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/LevelsMenuRefs.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/settings/SettingsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/HapticFeedback.h"
#include "game/services/ads/QuorvelKitAds.h"

namespace
{
using engine::PlayerPrefs;

// The helpers look everything up through Manager() or Lobby() at each call, so they go on working
// after a relaunch. A pointer that a test has stored belongs to the run it was taken from and has
// to be fetched again.
class LobbyScene : public GameFixture
{
protected:
    // The lobby is up once its buttons came.
    bool LaunchAt(int level, int cash = 0)
    {
        // Both keys are overwritten before the launch, so a test that must keep the saved level
        // and cash calls Launch() itself, as the relaunch tests do.
        PlayerPrefs::SetInt("GameLevelNumber", level);
        PlayerPrefs::SetInt("Cash", cash);
        return Launch();
    }

    void RelaunchAt(int hour, int minute)
    {
        Relaunch();
        PrepareFolder();
        // The clock is set after the old run has ended and before the new one starts, so the new
        // run judges the video windows by this time from its first frame.
        TestWorld().SetLocalTime(2026, 6, 1, hour, minute);
        ASSERT_TRUE(Launch());
    }

    SaloonView* Decoration() const { return Manager()->m_SaloonView.Get(); }
    SaloonDecorationGroupUpgradeButton* Group(SaloonDecorationGroupType group) const
    {
        // The enum value doubles as the index into the buttons, and into groupUpgradeScriptables
        // in Installed().
        return Decoration()->m_ViewRefs->upgradeButtons[size_t(group)].Get();
    }
    // A missing text gives "(none)", so a comparison fails with something readable instead of
    // crashing the test.
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "(none)"; }

    // The decorate button, then the group buttons once they have slid in.
    void OpenDecoration()
    {
        Tap(Lobby()->m_DecorateButton.Get());
        ASSERT_TRUE(StepUntil([&] { return Shown(Decoration()->m_ViewRefs->m_CloseButton.Get()); }, 3.0));
        TestWorld().StepSeconds(1.5f);
    }
    // A bought item is shown off with the panel out of the way; it comes back after.
    void TapGroup(SaloonDecorationGroupType group)
    {
        Tap(Group(group)->button.Get());
        // Lets a purchase take the panel away first; otherwise the wait could end on the button
        // before it has gone. When the tap buys nothing the button stays, and the wait ends at
        // once.
        TestWorld().StepSeconds(0.3f);
        ASSERT_TRUE(StepUntil([&] { return Shown(Group(group)->button.Get()); }, 4.0));
        TestWorld().StepSeconds(1.f);
    }
    int InVideoMode() const
    {
        int count = 0;
        for (int i = 0; i < SaloonDecorationGroupCount; ++i)
            count += Group(SaloonDecorationGroupType(i))->upgradeWithAd ? 1 : 0;
        return count;
    }
    // Every object of the item that the group's level `level` installed is in the room.
    bool Installed(SaloonDecorationGroupType group, int level) const
    {
        // Levels count from 0, as in the stored keys, and `level` must be a valid index into
        // upgradeOrder. The entry found there names the kind of decoration and the item within it.
        // An unknown kind or an item past the end gives false, and so does one missing or inactive
        // object.
        const SaloonDecorationItemIndex item = Decoration()->groupUpgradeScriptables[size_t(group)]->upgradeOrder[size_t(level)];
        const auto* items = Decoration()->m_WorldViewRefs->GetWorldsObjectsForType(item.decorType);
        if (!items || item.itemIndex >= int(items->size()))
            return false;
        for (const auto& object : (*items)[size_t(item.itemIndex)].objects)
            if (!object || !object->ActiveSelf())
                return false;
        return true;
    }

    SettingsViewRefs* Settings() const { return Manager()->m_MainMenuView->m_SettingsView->m_Refs.Get(); }
    void OpenSettings()
    {
        Tap(Lobby()->m_SettingsButton.Get());
        ASSERT_TRUE(StepUntil([&] { return Shown(Settings()->m_CloseButton.Get()); }, 2.0));
        TestWorld().StepSeconds(0.5f);
    }
    // The short wait lets the switch finish reacting before the next touch.
    void Flip(const engine::Ref<SwitchButton>& toggle)
    {
        Tap(toggle->m_Button.Get());
        TestWorld().StepSeconds(0.3f);
    }
};

// Level 14 is in day 4, which starts at level 10 after 2 + 3 + 4 levels; four of its five
// customers are served, so four dots are green. The first case runs on the test's own first
// launch, and the second needs a relaunch with a prepared folder.
TEST_F(LobbyScene, DayOneAndDayFourButtonsAndDots)
{
    struct Case
    {
        int level;
        const char* dayText;
        int dotsShown, green;
        bool decorate;
    };
    for (const Case& c : {Case{1, "DAY 1", 2, 0, false}, Case{14, "DAY 4", 5, 4, true}})
    {
        SCOPED_TRACE(c.dayText);
        if (c.level != 1)
        {
            Relaunch();
            PrepareFolder();
        }
        ASSERT_TRUE(LaunchAt(c.level));
        MainMenuRefs* lobby = Lobby();
        EXPECT_EQ(Label(lobby->m_StartBtnDayText), c.dayText);
        int shown = 0, green = 0;
        for (const auto& dot : lobby->m_Days)
        {
            if (!Shown(dot.Get()))
                continue;
            ++shown;
            // Only an exact pure green counts as served. Hidden dots were skipped above, so a
            // leftover colour on one of them does not matter.
            green += dot->GetColor() == engine::Color(0.f, 1.f, 0.f, 1.f) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.dotsShown);
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(Shown(lobby->m_DecorateButton.Get()), c.decorate);
        EXPECT_EQ(Shown(lobby->m_UpgradeButtonArrow.Get()), c.decorate);
        // Compared with the view's own count and not with a fixed answer, so the check holds
        // whichever tools a level brings.
        EXPECT_EQ(Shown(lobby->m_ToolsButton.Get()), Manager()->m_MainMenuView->ToolsUnlocked() > 0);
        EXPECT_FALSE(Shown(lobby->m_GalleryButton.Get())) << "no picture saved yet";
    }
}

// The gallery button counts the pictures on disk, not the ring's next slot: a ring that has
// come round to slot 0 still has sixteen pictures to show.
TEST_F(LobbyScene, TheGalleryButtonShowsOncePicturesAreSavedAndOpensTheGallery)
{
    engine::PixelBuffer picture(4, 4, engine::TextureFormat::RGBA32);
    // The picture goes into slot 3 while the index key says 0. A button that trusted the index
    // would stay hidden here.
    ASSERT_TRUE(engine::ImageConversion::WritePNG(picture, ScreenshotHandler::SlotPath(3)));
    PlayerPrefs::SetInt(ScreenshotHandler::IndexKey, 0);
    ASSERT_TRUE(LaunchAt(2));
    const engine::Button* gallery = Lobby()->m_GalleryButton.Get();
    ASSERT_TRUE(Shown(gallery)) << "one picture saved, whatever the ring index reads";
    Tap(gallery);
    TestWorld().StepSeconds(0.5f);
    GalleryView* view = Manager()->m_GalleryView.Get();
    ASSERT_TRUE(view && view->m_UIObject);
    EXPECT_TRUE(view->m_UIObject->GetGameObject()->ActiveInHierarchy());
}

// What a player sets and buys stays after the game is closed and opened again.
TEST_F(LobbyScene, SwitchesAndBoughtLevelsSurviveARelaunch)
{
    ASSERT_TRUE(LaunchAt(6, 5000));
    OpenSettings();
    // The list holds pointers to the references, so the switches are flipped in place without
    // copying the handles.
    for (auto* toggle : {&Settings()->m_MusicButton, &Settings()->m_SoundsButton, &Settings()->m_HapticsButton})
        Flip(*toggle);
    Tap(Settings()->m_CloseButton.Get());
    TestWorld().StepSeconds(0.5f);
    OpenDecoration();
    TapGroup(SaloonDecorationGroupType::Station);
    TapGroup(SaloonDecorationGroupType::Station); // now a video button: the level for a video
    // The stored level is the index of the last one installed: -1 for none, 0 after the paid
    // purchase, 1 after the video. The label names the next level to buy, counted from 1, so a
    // stored 1 reads "Level3" after the relaunch.
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Station_Level", -1), 1);
    EXPECT_FALSE(Group(SaloonDecorationGroupType::Station)->upgradeWithAd) << "a watched video closes the window";
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Station_UpgradesBeforeAd", -1), 0);
    TapGroup(SaloonDecorationGroupType::Furniture);
    // Station's first level cost 250 and Furniture's 300; the Station level won by video cost
    // nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250 - 300);

    Relaunch();
    PrepareFolder();
    ASSERT_TRUE(Launch());
    // Empties the record before anything is touched in this run, so a pulse found at the end must
    // come from this run.
    HapticFeedback::ClearRecordedPulses();
    EXPECT_FALSE(SoundsController::BackgroundMusicState());
    EXPECT_FALSE(SoundsController::SoundEffectsState());
    EXPECT_FALSE(HapticsController::HapticsState());
    OpenSettings();
    for (auto* toggle : {&Settings()->m_MusicButton, &Settings()->m_SoundsButton, &Settings()->m_HapticsButton})
    {
        EXPECT_FALSE((*toggle)->Switch());
        EXPECT_TRUE((*toggle)->m_DisabledView->ActiveSelf());
    }
    Tap(Settings()->m_CloseButton.Get());
    TestWorld().StepSeconds(0.5f);
    EXPECT_TRUE(Installed(SaloonDecorationGroupType::Station, 1));
    EXPECT_TRUE(Installed(SaloonDecorationGroupType::Furniture, 0));
    OpenDecoration();
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Station)->level), "Level3");
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Decor)->level), "Level1");
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Decor)->price), "$400");
    // A purchase made with haptics off, for the pulse check below. Being the first for Decor, it
    // costs the $400 on its label.
    TapGroup(SaloonDecorationGroupType::Decor);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250 - 300 - 400);
    EXPECT_TRUE(HapticFeedback::RecordedPulses().empty()) << "a purchase gives no pulse while haptics are off";
}

// A paid level offers the next one for a video for 12 hours, at most two groups at once.
TEST_F(LobbyScene, VideoWindowsTakeTwoSlotsAndLastTwelveHoursAcrossRelaunches)
{
    TestWorld().SetLocalTime(2026, 6, 1, 9, 0);
    ASSERT_TRUE(LaunchAt(6, 5000));
    OpenDecoration();
    // One pair per group in enum order: Station, Furniture, Decor. Each shows the first level and
    // its price in cash.
    const std::pair<const char*, const char*> fresh[] = {{"Level1", "$250"}, {"Level1", "$300"}, {"Level1", "$400"}};
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
    {
        EXPECT_EQ(Label(Group(SaloonDecorationGroupType(i))->level), fresh[i].first);
        EXPECT_EQ(Label(Group(SaloonDecorationGroupType(i))->price), fresh[i].second);
    }
    TapGroup(SaloonDecorationGroupType::Station);
    TapGroup(SaloonDecorationGroupType::Furniture);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Station)->upgradeWithAd);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Furniture)->upgradeWithAd);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Station)->buttonAd->ActiveSelf());
    EXPECT_FALSE(Group(SaloonDecorationGroupType::Station)->buttonSimple->ActiveSelf());
    TapGroup(SaloonDecorationGroupType::Decor);
    EXPECT_TRUE(Group(SaloonDecorationGroupType::Decor)->upgradeWithAd);
    // The test fixes the number of open windows and that Decor, the newest, has one. Which of the
    // two older ones gave way is left open.
    EXPECT_EQ(InVideoMode(), 2) << "the third window took one of the other two";
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250 - 300 - 400);

    // From 9:00 to 20:59 is 11 h 59 min, and the next launch at 21:01 makes it 12 h 01 min, so the
    // two runs lie on either side of the limit.
    RelaunchAt(20, 59);
    OpenDecoration();
    EXPECT_EQ(InVideoMode(), 2) << "11 h 59 later both windows are open";
    RelaunchAt(21, 1);
    OpenDecoration();
    EXPECT_EQ(InVideoMode(), 0) << "12 h 01 later both are shut";
    // With its window shut, Decor asks cash for its second level: the stored level is 0, so the
    // next price is the one at index 1.
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Decor)->price), "$800");
}

// Labels and purchases take a group's own price row, whatever order the table comes in; a
// group with no price for its next level is maxed, ignores taps and holds no video window.
TEST_F(LobbyScene, PriceRowsByGroupAndMaxedGroups)
{
    // Stored levels count from 0: Furniture at 2 has three levels, so its next price would be at
    // index 3. Decor at 1 has one level left to buy, at index 2.
    PlayerPrefs::SetInt("Saloon_Furniture_Level", 2);
    PlayerPrefs::SetInt("Saloon_Decor_Level", 1);
    ASSERT_TRUE(LaunchAt(6, 5000));
    // The table is changed after the launch but before the screen opens, so the labels are made
    // from the new rows. Reversing them would catch a lookup by position, and cutting Furniture to
    // three prices leaves indexes 0 to 2, with nothing for its next level.
    auto& rows = Manager()->m_GameData->m_SaloonUpgrades;
    std::reverse(rows.begin(), rows.end());
    for (auto& row : rows)
        if (row.groupType == SaloonDecorationGroupType::Furniture)
            row.prices.resize(3); // no price for level 4
    OpenDecoration();
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Station)->price), "$250");
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Furniture)->level), "MAX");
    EXPECT_TRUE(TestWorld().Log().Contains("no price for Furniture"));
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Decor)->price), "$1500");

    TapGroup(SaloonDecorationGroupType::Station);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250);
    TapGroup(SaloonDecorationGroupType::Furniture);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250) << "MAX takes nothing";
    TapGroup(SaloonDecorationGroupType::Decor); // its last level
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250 - 1500);
    EXPECT_EQ(Label(Group(SaloonDecorationGroupType::Decor)->level), "MAX");
    EXPECT_FALSE(Group(SaloonDecorationGroupType::Decor)->upgradeWithAd);
    // The one window belongs to Station. Decor was paid for too, but with no level left to offer
    // it opens none.
    EXPECT_EQ(InVideoMode(), 1) << "the maxed group holds no window";
    EXPECT_TRUE(Installed(SaloonDecorationGroupType::Decor, 2));
}

TEST_F(LobbyScene, ShortMoneyLeavesEverythingAndSaysSo)
{
    ASSERT_TRUE(LaunchAt(6, 100));
    OpenDecoration();
    SaloonDecorationGroupUpgradeButton* station = Group(SaloonDecorationGroupType::Station);
    // 100 in cash is less than the first price of 250, so the button is grey from the start. It
    // still takes the tap, and that is what brings up the message.
    EXPECT_EQ(station->buttonImage->GetColor(), station->buttonDeactive);
    TapGroup(SaloonDecorationGroupType::Station);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 100);
    // The default of -1 coming back means that no level was ever written.
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Station_Level", -1), -1);
    const engine::Text* floater = Decoration()->m_ViewRefs->notEnoughCash.Get();
    EXPECT_TRUE(Shown(floater));
    EXPECT_EQ(floater->GetText(), "Not Enough Cash!");
}

// In diamond mode Decor is bought with diamonds: its button greys by the diamonds alone and a
// purchase takes diamonds, never cash.
TEST_F(LobbyScene, DiamondDecorAnswersToDiamondsAlone)
{
    ASSERT_TRUE(LaunchAt(6, 5000));
    // The flag is static and outlives the test. Clearing it in a destructor works also when an
    // ASSERT returns early, so the tests that follow in the same process do not run in diamond
    // mode.
    struct Restore
    {
        ~Restore() { GameConst::IsDiamondUpgradesMetaFile = false; }
    } restore;
    // Set before the decoration screen opens, since its buttons are expected to be in diamond mode
    // as soon as they show.
    GameConst::IsDiamondUpgradesMetaFile = true;
    OpenDecoration();
    SaloonDecorationGroupUpgradeButton* decor = Group(SaloonDecorationGroupType::Decor);
    ASSERT_TRUE(decor->isDiamondUpgrade);
    EXPECT_EQ(decor->buttonImage->GetColor(), decor->buttonDeactive) << "cash buys no diamond level";
    EXPECT_TRUE(decor->diamondIconObject->ActiveSelf());
    TapGroup(SaloonDecorationGroupType::Decor);
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Decor_Level", -1), -1);
    EXPECT_EQ(Label(Decoration()->m_ViewRefs->notEnoughCash), "Not Enough Diamonds!");

    Manager()->m_GameData->AddDiamonds(1000);
    // Read after the gift and compared as a difference, so the balance the game started with does
    // not matter.
    const int diamonds = Manager()->m_GameData->Diamonds();
    // The status is refreshed by hand, so the colour is checked against the new balance before the
    // tap.
    decor->CheckButtonStatus();
    EXPECT_EQ(decor->buttonImage->GetColor(), decor->buttonActive);
    Tap(decor->button.Get());
    TestWorld().StepSeconds(1.f);
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Decor_Level", -1), 0);
    EXPECT_EQ(Manager()->m_GameData->Diamonds(), diamonds - 400);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000);
}

// At the day's end the start-day button stands in for the close button; an installation's show
// takes it out of the way with the panel, so the day cannot start under the show's camera.
TEST_F(LobbyScene, TheStartDayButtonGoesWithThePanelWhileAnInstallationIsShown)
{
    ASSERT_TRUE(LaunchAt(6, 5000));
    OpenDecoration();
    // Puts the screen into its day's-end form directly, without playing a whole day.
    Decoration()->SetBackButtonState(false);
    const engine::Button* startDay = Decoration()->m_ViewRefs->m_StartNextDayButton.Get();
    ASSERT_TRUE(Shown(startDay));
    Tap(Group(SaloonDecorationGroupType::Station)->button.Get());
    TestWorld().StepSeconds(0.3f);
    EXPECT_FALSE(Shown(startDay));
    // The button must also come back after the show; if it stayed hidden, the day could not be
    // started from here.
    EXPECT_TRUE(StepUntil([&] { return Shown(startDay); }, 4.0));
}

// With no video to show, a video face says so on the top overlay, over the decoration screen
// that hides the lobby, for 2.1 s after the last tap; nothing is bought.
TEST_F(LobbyScene, NoVideoMessageOverTheDecorationScreen)
{
    // Written before the launch, so no rewarded video is available at any point in this run.
    engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2, "no_fill": ["rewarded"]}})");
    ASSERT_TRUE(LaunchAt(6, 5000));
    OpenDecoration();
    // The first level is paid in cash and opens the video window; the taps after it ask for a
    // video that cannot come.
    TapGroup(SaloonDecorationGroupType::Station);
    ASSERT_TRUE(Group(SaloonDecorationGroupType::Station)->upgradeWithAd);
    const engine::Text* message = Lobby()->videoNotLoadedYet.Get();
    EXPECT_FALSE(Shown(Lobby()->m_StartButton.Get())) << "the lobby is hidden behind the decoration";
    Tap(Group(SaloonDecorationGroupType::Station)->button.Get());
    EXPECT_TRUE(Shown(message));
    TestWorld().StepSeconds(1.5f);
    // The second tap comes 1.5 s after the first and must start the 2.1 s afresh. Without that the
    // message would be gone 0.6 s later; with it, it is still up at 1.8 s and gone by 2.2 s.
    Tap(Group(SaloonDecorationGroupType::Station)->button.Get());
    TestWorld().StepSeconds(1.8f);
    EXPECT_TRUE(Shown(message)) << "still up 1.8 s after the second tap";
    TestWorld().StepSeconds(0.4f);
    EXPECT_FALSE(Shown(message)) << "gone by 2.2 s";
    EXPECT_TRUE(TestWorld().Log().Contains("no video to show"));
    // Still 0, the level bought with cash: the two taps without a video neither installed the next
    // one nor took money.
    EXPECT_EQ(PlayerPrefs::GetInt("Saloon_Station_Level", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 5000 - 250);
}

TEST_F(LobbyScene, LevelsMenuReplaysTheNumberOfTheButtonPressed)
{
    ASSERT_TRUE(LaunchAt(5));
    GameDataController* data = Manager()->m_GameData.Get();
    LevelsMenu* menu = Manager()->m_LevelsMenu.Get();
    engine::Transform* grid = menu->Refs->m_LevelBtnContainer.Get();
    // Opened twice to show that the list is built anew each time. Buttons left over from the first
    // opening would raise the child count in the second.
    for (int opening = 0; opening < 2; ++opening)
    {
        Tap(Lobby()->m_LevelsScreenButton.Get());
        ASSERT_TRUE(StepUntil([&] { return Shown(menu->Refs->m_LevelCloseButton.Get()); }, 2.0));
        // The hidden template, the four played levels, then the locked ones named from 0.
        ASSERT_EQ(grid->ChildCount(), 1 + 4 + data->TotalLevels - 1);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(grid->GetChild(n)->GetGameObject()->Name(), std::to_string(n));
        EXPECT_EQ(grid->GetChild(5)->GetGameObject()->Name(), "0");
        // With a TotalLevels of 10 there would be 1 + 4 + 9 = 14 children: the locked ones start
        // at index 5 with the name "0", and the last, at index 13, is named "8".
        EXPECT_EQ(grid->GetChild(grid->ChildCount() - 1)->GetGameObject()->Name(), std::to_string(data->TotalLevels - 2));
        if (opening == 0)
        {
            TestWorld().StepSeconds(0.5f);
            Tap(menu->Refs->m_LevelCloseButton.Get());
            ASSERT_TRUE(StepUntil([&] { return grid->ChildCount() == 1; }, 2.0)) << "closing leaves only the template";
        }
    }
    TestWorld().StepSeconds(0.5f);
    // Child 0 is the template, so child 2 is the button of level 2.
    Tap(grid->GetChild(2)->GetGameObject()->GetComponent<engine::Button>());
    ASSERT_TRUE(StepUntil([&] { return data->m_LevelNumber == 2; }, 2.0));
    EXPECT_FALSE(Manager()->isVIPLevel);
    // The level being replayed lives in m_LevelNumber, while the stored key keeps the furthest
    // level reached.
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 0), 5) << "a replay lowers nothing";
}

// Level 4 played to its end: the rating prompt asks once; level 5 brings a VIP, served for a
// video; the video's close starts play once.
TEST_F(LobbyScene, RatingAsksOnceAndAVipServedForAVideoStartsPlayOnce)
{
    engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2, "advert_seconds": 0.5, "no_fill": []}})");
    ASSERT_TRUE(LaunchAt(4));
    InstallCueProcedures();
    int starts = 0, vipEvents = 0;
    // Both events are counted because a VIP served for a video is expected to begin through
    // StartButtonClicked alone, leaving the VIP event unraised.
    Manager()->m_MainMenuView->StartButtonClicked.Add([&] { ++starts; });
    Manager()->m_MainMenuView->StartVIPCustomerButtonClicked.Add([&] { ++vipEvents; });
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(PlayToLevelEnd());
    RateUsView* rating = Manager()->m_RateUsView.Get();
    EXPECT_TRUE(rating->m_UIObject->GetGameObject()->ActiveSelf()) << "the first level end asks for a rating";
    EXPECT_FALSE(Shown(rating->m_Refs->m_NoThanksButton.Get())) << "held back at first";
    DeclineRatingIfAsked();
    // Once the prompt has been declined the stored key reads 0, and the VIP's level end below must
    // then pass without asking.
    EXPECT_EQ(PlayerPrefs::GetInt("RatingMenu", 1), 0);
    Tap(Post()->m_DoneButton.Get());

    // This level end reveals a tool first; Skip goes on.
    ToolsUnlockRefs* reveal = Manager()->m_ToolsUnlock->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_SkipButton.Get()); }, 6.0));
    Tap(reveal->m_SkipButton.Get());
    ASSERT_TRUE(StepUntil([&] { return Shown(Lobby()->m_StartVIPCustomerButton.Get()); }, 15.0));
    EXPECT_TRUE(Manager()->isVIPLevel);
    EXPECT_FALSE(Shown(Lobby()->m_StartButton.Get()));
    // A tap before a video is loaded would not bring one up, so the test waits until one is ready.
    ASSERT_TRUE(StepUntil([&] { return BK::SDKs::QuorvelKitAds::IsRewardedAdReady(); }, 10.0));
    TestWorld().StepSeconds(1.f);
    // The tap that began level 4 has already been counted, so the count restarts here for the VIP
    // alone.
    starts = 0;
    Tap(Lobby()->m_StartVIPCustomerButton.Get());
    ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 2.0));
    EXPECT_EQ(starts, 0) << "nothing starts before the video closes";
    ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 5.0));
    ASSERT_TRUE(StepUntil([&] { return starts > 0; }, 3.0));
    // The wait above ends at the first start; these two seconds leave room for a second one to
    // show up before the count is checked.
    TestWorld().StepSeconds(2.f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(vipEvents, 0);
    ASSERT_TRUE(StepUntil([&] { CueTool* cue = CurrentCue(); return cue && cue->shown; }, 10.0)) << "the VIP's first tool came";

    // The VIP's level end asks no more.
    ASSERT_TRUE(PlayToLevelEnd());
    EXPECT_FALSE(rating->m_UIObject->GetGameObject()->ActiveSelf());
}
} // namespace
