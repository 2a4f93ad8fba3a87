/*
 * Plays whole levels on the real game flow and judges the adverts from the events record written
 * along the way. The fixture writes the mediation settings and opens the record before launch; its
 * helpers then serve customers, finish tools and collect the day's tip jar. One test checks
 * interstitial spacing and reward payouts over six levels, the other checks what happens when no
 * rewarded video can be loaded.
 */
#include "GameFixture.h"

#include "engine/core/EventsRecord.h"
#include "engine/storage/JsonLinesReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/services/mediation/AdvertScreen.h"

#include <algorithm>
#include <map>

namespace
{
using engine::PlayerPrefs;
using nlohmann::json;

// The road with the stand-in's own advert lengths (3 s, closing by themselves headless) and an
// events record, so the advert rules can be read off what the game asked for and got.
class AdvertRoad : public GameFixture
{
protected:
    void SetUp() override { Settle(R"({"consent_state": 2})"); }
    // Wraps the given JSON object as the local mediation settings. It has to run before Launch,
    // and a second call replaces the settings that SetUp wrote.
    void Settle(const std::string& mediation)
    {
        engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                          R"({"local_mediation": )" + mediation + "}");
        ASSERT_TRUE(engine::EventsRecord::Open(Record()));
    }
    void TearDown() override { engine::EventsRecord::Close(); }

    std::filesystem::path Record() const { return m_World->DataFolder() / "events.jsonl"; }
    // Reads the file afresh on each call and keeps the advert lines in written order, which the
    // spacing and payout checks rely on.
    std::vector<json> Adverts() const
    {
        std::vector<json> lines;
        for (json& line : engine::JsonLinesReader::Read(Record()))
            if (line.value("event", "") == "advert")
                lines.push_back(std::move(line));
        return lines;
    }

    // From the lobby (unless the level was started elsewhere) to the post's done button and past
    // it: a VIP customer is served through her video; each tool is completed `hold` seconds
    // after it came out.
    void PlayLevel(float hold, bool fromLobby)
    {
        if (fromLobby && Manager()->isVIPLevel)
        {
            Press(Lobby()->m_StartVIPCustomerButton.Get());
            ASSERT_TRUE(AdvertOnScreen()) << "the VIP customer's video";
        }
        else if (fromLobby)
        {
            Press(Lobby()->m_StartButton.Get());
        }
        // Negative means that no tool is being timed. The first step with a ready tool sets the
        // due time, and completing it resets the value so that the next tool gets its own full
        // wait. With hold 0 the tool is completed in the step it is found ready.
        double due = -1.0;
        ASSERT_TRUE(StepUntil([&] {
            CueTool* cue = CurrentCue();
            if (cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
            {
                if (due < 0.0)
                    due = engine::Time::SecondsAsDouble() + hold;
                if (engine::Time::SecondsAsDouble() >= due)
                {
                    cue->Complete();
                    due = -1.0;
                }
            }
            // The done button may be showing while an advert is still up, so the wait lasts until
            // the advert has gone and the tap can reach the button.
            return Shown(Post()->m_DoneButton.Get()) && !AdvertOnScreen();
        }, 60.0));
        DeclineRatingIfAsked();
        Tap(Post()->m_DoneButton.Get());
    }

    // After a day's last customer: the tip jar's video, closed early by a finger on the advert's
    // close button, then the salon's next-day button, which seats the next customer and starts.
    void CollectTheJarWithAVideo()
    {
        DayCompletedView* dayComplete = Manager()->m_DayCompletedView.Get();
        ASSERT_TRUE(StepUntil([&] { return dayComplete->m_UIObject->GetGameObject()->ActiveSelf(); }, 15.0));
        // Jar and multiplier are read before the video, because the payout empties the stored jar.
        jar = PlayerPrefs::GetInt("DayCompleteTipCash", 0);
        multiplier = Manager()->m_RewardMultiplier;
        cashBeforeJar = PlayerPrefs::GetInt("Cash", 0);
        // The screen's own button comes with its layout; this is what it calls.
        dayComplete->OnAdsButtonClicked();
        TestWorld().Step();
        ASSERT_TRUE(AdvertOnScreen());
        // One second into the 3 s advert, so the tap on the close button ends it early.
        TestWorld().StepSeconds(1.f);
        Tap(LocalMediationSdk::Current().Screen()->m_CloseButton.Get());
        ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 1.0));
        // Waits for any change of the cash and leaves the exact amount to the next check. An empty
        // jar would change nothing and fail here.
        ASSERT_TRUE(StepUntil([&] { return PlayerPrefs::GetInt("Cash", 0) != cashBeforeJar; }, 2.0));
        EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0) - cashBeforeJar, jar * multiplier)
            << "the jar at its multiplier after an early close";
        EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", -1), 0);
        SaloonViewRefs* salon = Manager()->m_SaloonView->m_ViewRefs.Get();
        ASSERT_TRUE(StepUntil([&] { return Shown(salon->m_StartNextDayButton.Get()); }, 5.0));
        Tap(salon->m_StartNextDayButton.Get());
    }

    int jar = 0, multiplier = 0, cashBeforeJar = 0;
};

TEST_F(AdvertRoad, LevelsOneToSixKeepTheInterstitialCoolDownServeTheVipAndPayTheJar)
{
    ASSERT_TRUE(Launch());
    // The installed tools do not complete by themselves; PlayLevel completes each one after its
    // hold time.
    InstallCueProcedures();
    // Slow levels end 15 s or more after the last interstitial closed, quick ones sooner.
    const std::map<int, float> holds = {{1, 0.f}, {2, 0.f}, {3, 9.f}, {4, 0.f}, {5, 9.f}, {6, 0.f}};
    std::vector<std::string> payouts;
    bool fromLobby = true;
    for (int played = 1; played <= 6; ++played)
    {
        SCOPED_TRACE(played);
        if (fromLobby)
        {
            ASSERT_TRUE(BackToTheLobby());
        }
        // Read before the level is played, as the flag may describe the next customer afterwards.
        // The video is paid at the start of the level, so its entry goes in ahead of a jar from
        // the same level.
        const bool vip = Manager()->isVIPLevel;
        if (vip)
            payouts.push_back("rv_vip_customer");
        PlayLevel(holds.at(played), fromLobby);
        // A failed ASSERT leaves just the helper it stands in, so the test has to stop itself.
        if (HasFatalFailure())
            return;
        // After a day's end the next-day button has already started the next level, so the
        // following round must not look for the lobby. A VIP level returns to the lobby in either
        // case.
        fromLobby = vip || !Manager()->m_GameData->m_LevelData->m_IsDayComplete;
        if (!fromLobby)
        {
            CollectTheJarWithAVideo();
            if (HasFatalFailure())
                return;
            payouts.push_back("rv_tips_jar");
        }
    }
    ASSERT_EQ(std::count(payouts.begin(), payouts.end(), "rv_vip_customer"), 1) << "one VIP customer in six levels";

    std::map<std::string, int> outcomes;
    // Empty until an interstitial has closed, since the first request has no earlier one to keep a
    // distance from.
    std::optional<double> lastClose;
    std::vector<std::string> rewards;
    bool earlyClose = false;
    for (const json& line : Adverts())
    {
        const std::string kind = line["kind"], result = line["result"];
        // Closings count from every placement, while the checks below look at the level-end
        // requests alone.
        if (kind == "interstitial" && result == "closed")
            lastClose = line["time"].get<double>();
        if (kind == "rewarded" && result == "closed" && !line["watched"].get<bool>())
            earlyClose = true;
        if (kind == "rewarded" && result == "reward")
            rewards.push_back(line["placement"]);
        if (kind != "interstitial" || line["placement"] != "LevelEnd")
            continue;
        const double time = line["time"];
        if (result == "requested")
        {
            // With a close at 40.0 s, a request at 55.0 s passes and one at 54.0 s fails; at 54.0
            // s a "cooldown" line is expected. The small slack absorbs rounding in the recorded
            // times.
            EXPECT_TRUE(!lastClose || time - *lastClose >= 15.0 - 1e-4) << "requested at " << time;
            ++outcomes["requested"];
        }
        if (result == "cooldown")
        {
            ASSERT_TRUE(lastClose);
            EXPECT_LT(time - *lastClose, 15.0) << "refused at " << time;
            ++outcomes["cooldown"];
        }
    }
    EXPECT_GE(outcomes["requested"], 2);
    EXPECT_GE(outcomes["cooldown"], 2);
    EXPECT_TRUE(earlyClose);
    // Comparing whole lists catches a missing, doubled or misplaced reward as well as a wrong
    // count.
    EXPECT_EQ(rewards, payouts) << "one reward line per payout, in the order they were paid";
}

TEST_F(AdvertRoad, WithoutRewardedFillTheVipServeShowsTheNoVideoFloaterWhileLoadsFailEveryOneAndAHalfSeconds)
{
    // Overwrites the settings from SetUp while the game is not yet launched.
    Settle(R"({"consent_state": 2, "no_fill": ["rewarded"]})");
    // Starting at level 4, one ordinary customer is enough to bring the VIP customer next.
    PlayerPrefs::SetInt("GameLevelNumber", 4);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    ASSERT_FALSE(Manager()->isVIPLevel) << "never the first customer after launch";
    PlayLevel(0.f, true);
    ASSERT_TRUE(BackToTheLobby());
    ASSERT_TRUE(Manager()->isVIPLevel);
    engine::Text* floater = Lobby()->videoNotLoadedYet.Get();
    EXPECT_FALSE(Shown(floater));
    // Taken before the press, so the comparison below shows that the refused video did not move
    // the game on.
    const int level = Manager()->m_GameData->m_LevelNumber;
    Press(Lobby()->m_StartVIPCustomerButton.Get());
    EXPECT_FALSE(AdvertOnScreen());
    EXPECT_TRUE(Shown(floater)) << "the no-video floater";
    TestWorld().StepSeconds(6.f);
    EXPECT_TRUE(Shown(Lobby()->m_StartVIPCustomerButton.Get())) << "the VIP customer still waits";
    EXPECT_EQ(Manager()->m_GameData->m_LevelNumber, level);

    std::vector<double> failures;
    bool notReady = false;
    for (const json& line : Adverts())
    {
        if (line["kind"] != "rewarded")
            continue;
        if (line["result"] == "load_failed")
        {
            EXPECT_EQ(line["code"], 3) << "no fill";
            failures.push_back(line["time"]);
        }
        // One matching line is enough, so the flag stays set once it has been found.
        notReady = notReady || (line["result"] == "not_ready" && line["placement"] == "rv_vip_customer");
        EXPECT_NE(line["result"], "loaded");
    }
    EXPECT_TRUE(notReady);
    // Five failures give at least four gaps to measure, such as 1.5 s between failures at 10.0 s
    // and 11.5 s.
    ASSERT_GE(failures.size(), 5u);
    for (size_t i = 1; i < failures.size(); ++i)
        EXPECT_NEAR(failures[i] - failures[i - 1], 1.5, 0.05) << "a load of 1 s, 0.5 s after each failure";
}
} // namespace
