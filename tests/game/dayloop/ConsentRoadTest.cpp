#include "GameFixture.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/storage/JsonLinesReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/ui/SwitchButton.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/settings/SettingsViewRefs.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/mediation/AdvertScreen.h"

#include <cstdlib>

namespace
{
using engine::PlayerPrefs;
using nlohmann::json;
using namespace QuorvelStudios::Suite::GDPR;

// The game on a fresh data folder where consent applies: the dialog opens over the lobby and is
// answered by touch. An attribution token is set, adverts last half a second and the run keeps an
// events record.
class ConsentRoad : public GameFixture
{
protected:
    void SetUp() override
    {
        ::setenv("SALON_ATTRIBUTION_TOKEN", "abcd1234wxyz", 1);
        Settle();
    }
    void TearDown() override
    {
        engine::EventsRecord::Close();
        ::unsetenv("SALON_ATTRIBUTION_TOKEN");
        GameConst::DoChangeLevel = false;
    }
    // The services settings and the record, again after a relaunch.
    void Settle()
    {
        engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                          R"({"local_mediation": {"consent_state": 1, "advert_seconds": 0.5}})");
        ASSERT_TRUE(engine::EventsRecord::Open(TestWorld().DataFolder() / "events.jsonl"));
    }

    static GDPRDialog* Dialog() { return QuorvelGDPR::Dialog(); }
    static bool DialogShown() { return Dialog() && Shown(Dialog()->m_AcceptButton.Get()); }
    std::vector<json> Lines(const char* file, const std::string& key, const std::string& value)
    {
        std::vector<json> lines;
        for (json& line : engine::JsonLinesReader::Read(TestWorld().DataFolder() / file))
            if (line.value(key, "") == value)
                lines.push_back(std::move(line));
        return lines;
    }

    // "Accept all", or "Manage choices" with the two switches as they are asked to be, then Save.
    void Answer(bool manage, bool ads, bool analytics)
    {
        ASSERT_TRUE(DialogShown());
        if (!manage)
        {
            Tap(Dialog()->m_AcceptButton.Get());
        }
        else
        {
            Tap(Dialog()->m_ManageButton.Get());
            if (Dialog()->m_AdsSwitch->Switch() != ads)
                Tap(Dialog()->m_AdsSwitch->m_Button.Get());
            if (Dialog()->m_AnalyticsSwitch->Switch() != analytics)
                Tap(Dialog()->m_AnalyticsSwitch->m_Button.Get());
            Tap(Dialog()->m_SaveButton.Get());
        }
        ASSERT_TRUE(StepUntil([] { return !QuorvelGDPR::IsDialogOpen(); }, 2.0));
    }

    // One customer from the lobby to the lobby: served through her video when she is a VIP, her
    // tools completed as they come out; a day's end collects the jar without a video and starts
    // the next day from the salon. False when the next customer is not waiting in the lobby.
    void PlayLevel(bool fromLobby = true)
    {
        played.push_back(Manager()->m_GameData->m_LevelNumber);
        if (fromLobby)
        {
            ASSERT_TRUE(BackToTheLobby());
            Press(Manager()->isVIPLevel ? Lobby()->m_StartVIPCustomerButton.Get() : Lobby()->m_StartButton.Get());
        }
        ASSERT_TRUE(PlayToLevelEnd());
        DeclineRatingIfAsked();
        const bool dayEnds = !Manager()->isVIPLevel && Manager()->m_GameData->m_LevelData->m_IsDayComplete &&
                             !GameConst::DoChangeLevel;
        Tap(Post()->m_DoneButton.Get());
        if (!dayEnds)
            return;
        DayCompletedView* dayComplete = Manager()->m_DayCompletedView.Get();
        ASSERT_TRUE(StepUntil([&] { return dayComplete->m_UIObject->GetGameObject()->ActiveSelf(); }, 15.0));
        dayComplete->OnCollectButtonClicked(); // what its no-thanks button calls
        SaloonViewRefs* salon = Manager()->m_SaloonView->m_ViewRefs.Get();
        ASSERT_TRUE(StepUntil([&] { return Shown(salon->m_StartNextDayButton.Get()); }, 5.0));
        Tap(salon->m_StartNextDayButton.Get());
        ASSERT_TRUE(StepUntil([&] { return CurrentCue() != nullptr; }, 10.0));
        PlayLevel(false);
    }

    std::vector<int> played; // the level number of each customer served, as the game data had it
};

struct AnswerCase
{
    const char* name;
    bool manage, analytics;
};

TEST_F(ConsentRoad, AnsweredByTouchThenLevelsOneToFourTheVipAndAReplayOfTwo)
{
    for (const AnswerCase& answer : {AnswerCase{"accept all", false, true}, AnswerCase{"analytics off", true, false}})
    {
        SCOPED_TRACE(answer.name);
        if (!answer.manage)
            ASSERT_TRUE(Launch());
        else
        {
            // A fresh folder again.
            engine::EventsRecord::Close();
            m_World.reset();
            m_World.emplace(m_Seed);
            PrepareFolder();
            Settle();
            ASSERT_TRUE(Launch());
        }
        InstallCueProcedures();
        ASSERT_TRUE(DialogShown()) << "the first launch asks";
        TestWorld().StepSeconds(1.f);
        EXPECT_TRUE(Lines("analytics.jsonl", "service", "attribution").empty()) << "nothing before the answer";
        const int answeredAt = engine::Time::FrameCount();
        Answer(answer.manage, answer.manage, answer.analytics);
        if (HasFatalFailure())
            return;

        played.clear();
        while (played.size() < 5)
        {
            PlayLevel();
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(BackToTheLobby());
        const int stored = PlayerPrefs::GetInt("GameLevelNumber", 0);
        // The levels menu's choice of row 2, as its button sets it.
        GameConst::DoChangeLevel = true;
        GameConst::ReplayLevelNumber = 2;
        Manager()->SelectLevel();
        PlayLevel();
        if (HasFatalFailure())
            return;
        GameConst::DoChangeLevel = false;
        ASSERT_TRUE(BackToTheLobby());
        EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 0), stored) << "the replay leaves the stored level";
        EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5, 2}));

        const std::vector<json> road = Lines("events.jsonl", "event", "analytics");
        const std::vector<json> attribution = Lines("analytics.jsonl", "service", "attribution");
        // A relaunch on the stored answer asks nothing, and its banner's load is recorded at once.
        engine::EventsRecord::Close();
        Relaunch();
        Settle();
        ASSERT_TRUE(Launch());
        TestWorld().StepSeconds(2.f);
        EXPECT_FALSE(DialogShown());

        const std::vector<json> analytics = Lines("analytics.jsonl", "service", "analytics");
        std::vector<int> starts, completes, startAttempts, completeAttempts;
        int banners = 0;
        for (const json& line : analytics)
        {
            const std::string event = line["event"];
            if (event == "level_start")
            {
                starts.push_back(line["levelNum"]);
                startAttempts.push_back(line["attemptNum"]);
            }
            if (event == "level_complete")
            {
                completes.push_back(line["level"]);
                completeAttempts.push_back(line["attemptNum"]);
            }
            if (event == "banner_load")
            {
                ++banners;
                EXPECT_EQ(line["network"], "Local");
                continue; // its globals are unset: no level event of its run came before it
            }
            EXPECT_EQ(line["globals"]["currentHardBalance"], 0);
            EXPECT_EQ(line["globals"]["buildVersion"], engine::Application::Version());
        }
        int recorded = 0, unrecorded = 0;
        for (const json& line : road)
            if (line["name"] == "level_start" || line["name"] == "level_complete")
                (line["recorded"].get<bool>() ? recorded : unrecorded)++;
        // Adverts are granted either way, so attribution starts once, after the answer.
        ASSERT_EQ(attribution.size(), 1u);
        EXPECT_GT(attribution[0]["frame"].get<int>(), answeredAt);
        EXPECT_EQ(attribution[0]["app_token"], "wxyz");
        if (!answer.analytics)
        {
            EXPECT_TRUE(analytics.empty()) << "no level lines and no banner line";
            EXPECT_EQ(recorded, 0);
            EXPECT_EQ(unrecorded, 12) << "a start and a completion per customer, each said unrecorded";
            continue;
        }
        EXPECT_EQ(starts, played);
        EXPECT_EQ(completes, played);
        EXPECT_EQ(startAttempts, completeAttempts);
        EXPECT_EQ(std::vector<int>(startAttempts.begin(), startAttempts.begin() + 4), (std::vector<int>(4, 1)))
            << "each of the first four levels started once";
        EXPECT_EQ(banners, 1) << "the relaunch's; the first run's banner loaded before the answer";
        EXPECT_EQ(recorded, 12);
        EXPECT_EQ(unrecorded, 0);
        EXPECT_EQ(startAttempts[4], 1) << "the VIP customer's stored count, raised at her start";
        EXPECT_EQ(startAttempts[5], startAttempts[4] + 1) << "the replay counts on the stored level's attempts";
    }
}
// The settings screen's privacy button opens the dialog again; while any opening of the dialog is
// up, a resume shows no app-open advert, and once it closes the next resume that the rules allow
// does. The choice of no personalised adverts reaches the SDK at once and holds after a relaunch.
TEST_F(ConsentRoad, TheDialogHoldsAppOpenAdvertsAndTheSettingsButtonReopensItToRefuseAdverts)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    ASSERT_TRUE(DialogShown());
    const auto resume = [&] {
        TestWorld().GetEngine().SetPaused(true);
        TestWorld().Step();
        TestWorld().GetEngine().SetPaused(false);
        TestWorld().Step(3);
        return AdvertOnScreen();
    };
    const auto appOpenLines = [&](const char* result) {
        int count = 0;
        for (const json& line : Lines("events.jsonl", "event", "advert"))
            count += line["kind"] == "app_open" && line["result"] == result;
        return count;
    };
    TestWorld().StepSeconds(25.f - float(engine::Time::SecondsAsDouble()));
    EXPECT_FALSE(resume()) << "the first prompt is up";
    EXPECT_EQ(appOpenLines("held"), 1);

    Answer(false, true, true);
    TestWorld().StepSeconds(1.f);
    ASSERT_TRUE(resume()) << "25 s in, no advert before: the app-open advert";
    EXPECT_EQ(LocalMediationSdk::Current().Screen()->m_Title->GetText(), "App-open advert");
    EXPECT_EQ(LocalMediationSdk::Current().Screen()->m_Personalised->GetText(), "Personalised: yes");
    ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 2.0));
    TestWorld().StepSeconds(10.f);
    EXPECT_FALSE(resume()) << "10 s after the last app-open advert";

    // Settings, privacy: the dialog again, and a resume 20 s on is held while it is up.
    Tap(Lobby()->m_SettingsButton.Get());
    SettingsViewRefs* settings = Manager()->m_MainMenuView->m_SettingsView->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(settings->m_PrivacyPolicyButton.Get()); }, 2.0)) << "consent applies";
    TestWorld().StepSeconds(0.5f);
    Tap(settings->m_PrivacyPolicyButton.Get());
    ASSERT_TRUE(StepUntil([&] { return DialogShown(); }, 2.0));
    TestWorld().StepSeconds(20.f);
    const int held = appOpenLines("held");
    EXPECT_FALSE(resume());
    EXPECT_EQ(appOpenLines("held"), held + 1);
    Answer(true, false, true);
    EXPECT_EQ(LocalMediationSdk::Current().HasUserConsent(), std::optional<bool>(false)) << "at once";
    TestWorld().StepSeconds(1.f);
    ASSERT_TRUE(resume()) << "closed, and the rules allow it";
    EXPECT_EQ(LocalMediationSdk::Current().Screen()->m_Personalised->GetText(), "Personalised: no");
    ASSERT_TRUE(StepUntil([&] { return !AdvertOnScreen(); }, 2.0));

    // A relaunch on the refusal: no dialog, the flag false from the SDK's start, and the level's
    // interstitial is not personalised.
    engine::EventsRecord::Close();
    Relaunch();
    Settle();
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    EXPECT_FALSE(DialogShown());
    const std::vector<json> consent = Lines("events.jsonl", "event", "consent");
    ASSERT_FALSE(consent.empty());
    EXPECT_EQ(consent.front()["step"], "sdk_flag");
    EXPECT_EQ(consent.front()["sdk_flag"], false);
    EXPECT_EQ(consent.front()["ads"], false);
    Tap(Lobby()->m_StartButton.Get());
    std::string personalised;
    ASSERT_TRUE(StepUntil([&] {
        if (CueTool* cue = CurrentCue(); cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
            cue->Complete();
        if (AdvertScreen* screen = LocalMediationSdk::Current().Screen(); screen && AdvertOnScreen())
            personalised = screen->m_Personalised->GetText();
        return !personalised.empty();
    }, 30.0)) << "the level-end interstitial";
    EXPECT_EQ(personalised, "Personalised: no");
}

TEST_F(ConsentRoad, WhereConsentDoesNotApplyTheSettingsScreenHasNoPrivacyButton)
{
    engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2, "advert_seconds": 0.5}})");
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(DialogShown());
    Tap(Lobby()->m_SettingsButton.Get());
    SettingsViewRefs* settings = Manager()->m_MainMenuView->m_SettingsView->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(settings->m_CloseButton.Get()); }, 2.0));
    EXPECT_FALSE(Shown(settings->m_PrivacyPolicyButton.Get()));
}
} // namespace
