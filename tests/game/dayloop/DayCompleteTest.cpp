/*
 * Checks the draw of the day's reward multiplier and what becomes of the tip jar when the
 * day-complete pop-up is answered. The jar is stored apart from the cash: closing the rewarded
 * advert pays it times the multiplier, while no thanks empties it unpaid. The pop-up tests set the
 * jar and the multiplier by hand, so the amounts do not hang on the random draw. They then follow
 * the money in the game data and in PlayerPrefs, which must agree.
 */
#include "GameFixture.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/DayCompletedViewRefs.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/mediation/AdvertScreen.h"

namespace
{
using engine::PlayerPrefs;

// The day-complete pop-up of the real game scene, opened over a jar of 450 at times 2.
class DayComplete : public GameFixture
{
protected:
    DayCompletedView* View() const { return Manager()->m_DayCompletedView.Get(); }
    DayCompletedViewRefs* Refs() const { return View()->m_Refs.Get(); }
    bool IsOpen() const { return View()->m_UIObject->GetGameObject()->ActiveSelf(); }
    GameDataController* Data() const { return Manager()->m_GameData.Get(); }

    // Opens the pop-up and waits for its no-thanks button; the seconds that took.
    double OpenOverTheJar()
    {
        Data()->SetDayCompleteTipCash(450);
        Manager()->ShowDayCompleteScreen();
        // Set after the screen is opened, on the manager and the view alike, so that both hold 2
        // whatever was drawn; UpdateView then writes the new amount into the texts.
        Manager()->m_RewardMultiplier = View()->m_RewardMultiplier = 2;
        View()->UpdateView();
        const double opened = engine::Time::SecondsAsDouble();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(StepUntil([&] { return Shown(Refs()->m_NoThanksButton.Get()); }, 7.0));
        return engine::Time::SecondsAsDouble() - opened;
    }
};

TEST(DayCompleteMultiplier, OneOrTwoWithEqualChanceAndTheSameDrawsUnderASeed)
{
    auto draws = [](unsigned seed) {
        // A world of its own per call restarts the random sequence from the seed, which is what
        // makes two runs with 7 comparable.
        engine::TestWorld world(seed);
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        std::vector<int> drawn;
        for (int i = 0; i < 2000; ++i)
            drawn.push_back(manager->GenerateRewardMultiplier());
        EXPECT_EQ(manager->m_RewardMultiplier, drawn.back());
        return drawn;
    };
    const std::vector<int> drawn = draws(7);
    EXPECT_EQ(drawn, draws(7));
    const auto twos = std::count(drawn.begin(), drawn.end(), 2);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1) + twos, 2000);
    // For 2000 fair draws the standard deviation is about 22, so 100 is a wide margin, and the
    // fixed seed gives the same count on each run.
    EXPECT_NEAR(double(twos), 1000.0, 100.0);
}

TEST_F(DayComplete, TheJarTimesTwoIsPaidOnTheAdvertsCloseAndGivenUpByNoThanks)
{
    ASSERT_TRUE(Launch());
    enum class Answer
    {
        Watch,
        CloseEarly,
        NoThanks
    };
    struct Case
    {
        const char* what;
        Answer answer;
        int paid;
    };
    // The reward callback reports true on every close, so an early close pays too.
    const Case cases[] = {{"watched", Answer::Watch, 900}, {"closed early", Answer::CloseEarly, 900}, {"no thanks", Answer::NoThanks, 0}};
    for (const Case& c : cases)
    {
        // The advert must be loaded before the pop-up opens, or the collect button would be grey
        // and its tap would show a notice instead of a video. Later cases wait here for the next
        // load.
        ASSERT_TRUE(StepUntil([] { return BK::SDKs::QuorvelKitAds::IsRewardedAdReady(); }, 10.0)) << c.what;
        const int cash = Data()->m_Cash;
        const double wait = OpenOverTheJar();
        EXPECT_GE(wait, 4.4) << c.what << ": no thanks held back";
        // The extra 0.05 s covers the frame in which StepUntil first sees the button.
        EXPECT_LE(wait, 5.9 + 0.05) << c.what;
        EXPECT_EQ(Refs()->m_CashText->GetText(), "$900") << c.what;
        // The title names the day before GetDay(): when that returns 3, it reads DAY 2 COMPLETE!
        EXPECT_EQ(Refs()->m_DayCompleteText->GetText(), "DAY " + std::to_string(Manager()->GetDay() - 1) + " COMPLETE!");
        auto* adImage = Refs()->m_AdCollectButton->GetGameObject()->GetComponent<engine::Image>();
        EXPECT_EQ(adImage->GetColor(), engine::Color::white) << c.what << ": a video is ready";

        // The setting outlasts a case, so it is set afresh in each. With Never the advert stays up
        // until its close button is tapped below; with HeadlessOnly it goes away by itself.
        LocalMediationSdk::Current().Settings().auto_close =
            c.answer == Answer::CloseEarly ? LocalMediationSettings::AutoClose::Never : LocalMediationSettings::AutoClose::HeadlessOnly;
        if (c.answer == Answer::NoThanks)
            Tap(Refs()->m_NoThanksButton.Get());
        else
        {
            Tap(Refs()->m_AdCollectButton.Get());
            ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 3.0)) << c.what;
            EXPECT_TRUE(IsOpen()) << c.what << ": nothing paid while the video plays";
            EXPECT_EQ(Data()->m_Cash, cash) << c.what;
            if (c.answer == Answer::CloseEarly)
                Tap(LocalMediationSdk::Current().Screen()->m_CloseButton.Get());
            ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 5.0)) << c.what;
        }
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(); }, 2.0)) << c.what;
        EXPECT_EQ(Data()->m_Cash, cash + c.paid) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), cash + c.paid) << c.what;
        // The default of -1 tells a jar stored as 0 from a key that is missing.
        EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", -1), 0) << c.what;
        EXPECT_TRUE(StepUntil([&] { return Shown(Manager()->m_SaloonView->m_ViewRefs->m_StartNextDayButton.Get()); }, 3.0))
            << c.what << ": the salon offers the next day";
        Manager()->m_SaloonView->Hide(); // the day's end comes from play, never over the salon
        TestWorld().Step(30);
    }
}

TEST_F(DayComplete, WithoutAVideoTheButtonIsGreyedAndItsPressShowsTheNoticeAndKeepsTheJar)
{
    // The settings must be in the folder before the launch; the rewarded advert is then left
    // without fill, so no video becomes ready.
    engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2, "no_fill": ["rewarded"]}})");
    ASSERT_TRUE(Launch());
    const int cash = Data()->m_Cash;
    OpenOverTheJar();
    const engine::Color grey = Refs()->m_AdCollectButton->GetGameObject()->GetComponent<engine::Image>()->GetColor();
    EXPECT_EQ(grey, engine::Color(0.8f, 0.8f, 0.8f, 0.5f));

    Tap(Refs()->m_AdCollectButton.Get());
    TestWorld().Step(10);
    EXPECT_FALSE(AdvertOnScreen());
    EXPECT_TRUE(Shown(Lobby()->videoNotLoadedYet.Get()));
    EXPECT_TRUE(IsOpen());
    // The stored jar is the plain 450, not the 900 on offer, and a press without a video leaves it
    // whole for another answer.
    EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", 0), 450);

    // Giving up still works after the failed press: the cash stays as it was and the jar goes to
    // 0.
    Tap(Refs()->m_NoThanksButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(); }, 2.0));
    EXPECT_EQ(Data()->m_Cash, cash);
    EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", -1), 0);
}
} // namespace
