/*
 * Plays three whole days through the game's screens and checks at each payment step that the
 * stored numbers match a ledger kept by the test. A pass of the inner loop serves one customer:
 * start, play to the post, compare, tap done, compare again, then either return to the lobby or go
 * through the day's end. The ledger carries over from customer to customer, so a wrong amount goes
 * on to upset later comparisons. The photo gallery is checked last, against the number of VIPs
 * served.
 */
#include "ScreensFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/photos/ShotView.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"

namespace
{
using engine::PlayerPrefs;

// What the stored numbers must read, kept by the rules as the test plays.
struct Ledger
{
    int level = 1;
    int vipLevel = 1;
    int cash = 0;
    // Raised by 5 for each customer before it is paid, so the first level pays 85.
    int levelCash = 80;
    // Sum of what the ordinary levels earned since the last day's end; VIPs add nothing to it.
    int jar = 0;
};

class ThreeDays : public ScreensFixture
{
protected:
    DayCompletedView* DayComplete() const { return Manager()->m_DayCompletedView.Get(); }
    DayCompletedViewRefs* Jar() const { return DayComplete()->m_Refs.Get(); }
    SaloonViewRefs* Decor() const { return Manager()->m_SaloonView->m_ViewRefs.Get(); }

    bool LobbyWaits() const
    {
        return StartButtonShown() || Shown(Lobby()->m_StartVIPCustomerButton.Get());
    }

    // The defaults equal the ledger's starting values, so a key not stored yet reads as a new
    // game.
    void ExpectStored(const Ledger& ledger, const std::string& when) const
    {
        EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 1), ledger.level) << when;
        EXPECT_EQ(PlayerPrefs::GetInt("GameVIPLevelNumber", 1), ledger.vipLevel) << when;
        EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), ledger.cash) << when;
        EXPECT_EQ(PlayerPrefs::GetInt("EarnedLevelCash", 80), ledger.levelCash) << when;
        EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", 0), ledger.jar) << when;
    }
};

TEST_F(ThreeDays, NineLevelsAndTheirVipCustomersWithEveryScreenOfTheDayLoop)
{
    ASSERT_TRUE(Launch());
    InstallFingerTools();
    Ledger ledger;
    int vips = 0;
    bool started = false; // the salon's start-next-day button starts the next customer itself
    for (int day = 1; day <= 3; ++day)
    {
        bool dayDone = false;
        while (!dayDone)
        {
            const bool vip = Manager()->isVIPLevel;
            const std::string who = vip ? "VIP " + std::to_string(ledger.vipLevel) : "level " + std::to_string(ledger.level);
            if (vip)
            {
                // The VIP's own advert is the lobby's business: the test serves her itself.
                ++vips;
                // A VIP's raise is already stored when she loads, while an ordinary level's comes
                // with its post. After levels 1 to 4 the value is 100, so the first VIP is
                // expected at 105.
                EXPECT_EQ(PlayerPrefs::GetInt("EarnedLevelCash", 0), ledger.levelCash + 5) << who << ": raised at her load";
                ledger.levelCash += 5;
                Manager()->m_MainMenuView->StartVIPCustomerButtonClicked.Invoke();
            }
            else if (!started)
                Tap(Lobby()->m_StartButton.Get());
            started = false;
            ASSERT_TRUE(PlayToThePost()) << who;

            // Read while this level's data is current and kept for the steps after the tap. A VIP
            // does not end a day.
            const bool endsDay = !vip && Manager()->m_GameData->m_LevelData->m_IsDayComplete;
            EXPECT_EQ(Post()->m_buttonText->GetText(), vip ? "COLLECT" : endsDay ? "NEXT" : "DONE") << who;
            EXPECT_EQ(Shown(Post()->magazineCoverContainer.Get() ? Post()->magazineCoverContainer->GetTransform() : nullptr), vip)
                << who;
            if (vip)
                ++ledger.vipLevel;
            else
            {
                // Level number, level cash and jar move on as the post appears, before done is
                // tapped; cash follows after the tap. Level 1 puts 85 in the jar while cash is
                // still 0.
                ++ledger.level;
                ledger.levelCash += 5;
                ledger.jar += ledger.levelCash;
            }
            ExpectStored(ledger, who + " on its post");

            Tap(Post()->m_DoneButton.Get());
            ASSERT_TRUE(StepUntil([&] { return !Shown(Post()->m_DoneButton.Get()); }, 1.0)) << who;
            // A VIP pays five times the level cash, in two parts: 105 + 4 * 105 = 525 for the
            // first one.
            ledger.cash += vip ? ledger.levelCash + 4 * ledger.levelCash : ledger.levelCash;
            ExpectStored(ledger, who + " paid");
            if (!endsDay)
            {
                ASSERT_TRUE(StepUntilPast([&] { return LobbyWaits(); }, 20.0)) << who;
                continue;
            }

            // The day's end: the jar offered at 1 or 2 times.
            ASSERT_TRUE(StepUntilPast([&] { return DayComplete()->m_UIObject->GetGameObject()->ActiveSelf(); }, 20.0)) << who;
            // The game may offer either multiplier, so the test takes the one it finds and uses it
            // for the text and the payment.
            const int multiplier = Manager()->m_RewardMultiplier;
            ASSERT_TRUE(multiplier == 1 || multiplier == 2);
            EXPECT_EQ(Jar()->m_DayCompleteText->GetText(), "DAY " + std::to_string(day) + " COMPLETE!");
            EXPECT_EQ(Jar()->m_CashText->GetText(), std::string("$") + std::to_string(ledger.jar * multiplier));
            ASSERT_TRUE(StepUntil([&] { return Shown(Jar()->m_NoThanksButton.Get()); }, 7.0));
            if (day == 2)
            {
                // A watched video pays the jar times its multiplier.
                Tap(Jar()->m_AdCollectButton.Get());
                ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 3.0));
                ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 5.0));
                TestWorld().Step(2);
                ledger.cash += ledger.jar * multiplier;
            }
            else
            {
                // Days 1 and 3 give the jar up.
                Tap(Jar()->m_NoThanksButton.Get());
            }
            // Paid out or given up, the jar starts the next day at 0.
            ledger.jar = 0;
            ASSERT_TRUE(StepUntil([&] { return !DayComplete()->m_UIObject->GetGameObject()->ActiveSelf(); }, 2.0));
            ExpectStored(ledger, "day " + std::to_string(day) + " closed");
            ASSERT_TRUE(StepUntil([&] { return Shown(Decor()->m_StartNextDayButton.Get()); }, 5.0));
            Tap(Decor()->m_StartNextDayButton.Get());
            started = true;
            dayDone = true;
        }
    }
    EXPECT_EQ(ledger.level, 10);
    EXPECT_EQ(vips, 2) << "a VIP comes before levels 5 and 9";

    // Only the VIP customers were photographed for the gallery.
    EXPECT_EQ(ScreenshotHandler::SavedPictureCount(), vips);
    EXPECT_EQ(PlayerPrefs::GetInt(ScreenshotHandler::IndexKey, 0), vips);
    GalleryView* gallery = Manager()->m_GalleryView.Get();
    gallery->ShowGallery();
    // Loading may go on after the gallery opens, so the slots are compared once it reports that it
    // has finished.
    ASSERT_TRUE(StepUntil([&] { return !gallery->m_Refs->IsLoading(); }, 5.0));
    ASSERT_EQ(gallery->m_Refs->m_ImageList.size(), 16u);
    // With two VIPs, slots 0 and 1 hold pictures and 2 to 15 stay empty.
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(gallery->m_Refs->m_ImageList[size_t(slot)]->HasPicture(), slot < vips) << "slot " << slot;
    EXPECT_FALSE(Shown(gallery->m_Refs->m_EmptyNotification.Get() ? gallery->m_Refs->m_EmptyNotification->GetTransform() : nullptr));
}
} // namespace
