/*
 * Launches the game with chosen SDK settings and checks what its consent flow does: whether a
 * dialog opens, which choices get stored, and what reaches the analytics, attribution and advert
 * records. A test calls Launch with JSON that picks the consent state or a failed initialisation,
 * drives the dialog by touch, key or direct call, steps the clock past the fade, then reads
 * PlayerPrefs, the record file, the log or the SDK's flag. Stored choices and record lines carry
 * over from one launch to the next within a test, so the order of launches matters. The tests add
 * their own listeners after Launch, so these miss whatever the launch itself raised.
 */
#include "ConsentLaunch.h"

#include "engine/object/Find.h"
#include "engine/object/Prefab.h"
#include "game/core/ui/SwitchButton.h"
#include "game/services/ads/AppOpenAd.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/services/consent/QuorvelGDPR.h"

#include <optional>
#include <stdexcept>

namespace
{
using namespace QuorvelStudios::Suite::GDPR;
using nlohmann::json;

// Keeps "no dialog object" apart from "an object that is closed": a launch where GDPR applies
// makes the dialog even when the stored choices leave nothing to ask.
enum class DialogState
{
    None,
    Silent, // made, closed
    Prompting,
};

// Tests for null first, because launches with an unknown or non-applying state have no dialog on
// which to call IsOpen.
DialogState DialogNow()
{
    GDPRDialog* dialog = QuorvelGDPR::Dialog();
    if (!dialog)
        return DialogState::None;
    return dialog->IsOpen() ? DialogState::Prompting : DialogState::Silent;
}

using ConsentTest = ConsentLaunchTest;

// Every launch of the consent table, in one data folder, each on the choices the launches
// before it stored. "analytics" and "attribution" count the lines this launch wrote.
TEST_F(ConsentTest, TheTableOfStatesAndStoredChoicesAcrossRelaunches)
{
    // One launch: the settings it gets, what it must show, and an optional answer that changes the
    // stored choices for the rows below it.
    struct Row
    {
        const char* what;
        json standIn;
        std::optional<UserStatus> status; // none: not set this run
        DialogState dialog;
        // Three-valued on purpose: nullopt means the SDK was given no flag at all, as after a
        // failed initialisation, which is not the same as a flag of false.
        std::optional<bool> flag;
        // Compared with the banner_load lines only, while attribution is compared with every line
        // of its kind.
        size_t analytics;
        size_t attribution;
        // Empty in the rows that leave the choices alone; it is tested before the call, since
        // calling an empty std::function throws.
        std::function<void(ConsentTest&)> answer; // then, by touch
    };
    // Leaves ads refused and analytics granted, which the next row must read back as flag false,
    // one analytics line and no attribution line.
    const auto manageAdsOffAnalyticsOn = [](ConsentTest& t) {
        t.Tap(Dialog()->m_ManageButton.Get());
        // A failed ASSERT returns from this lambda only; the row loop goes on with the next
        // launch.
        ASSERT_EQ(Dialog()->Page(), 2);
        EXPECT_FALSE(Dialog()->m_AdsSwitch->Switch()) << "off while nothing is stored";
        t.Tap(Dialog()->m_AnalyticsSwitch->m_Button.Get());
        t.Tap(Dialog()->m_SaveButton.Get());
        t.StepSeconds(0.5f);
    };
    // Relies on the closed dialog of a silent launch: Show brings it back at page 1, and the flag
    // is read before any time passes, so it cannot be owed to the end of the fade.
    const auto reopenAndAcceptAll = [](ConsentTest& t) {
        QuorvelGDPR::Show();
        ASSERT_EQ(Dialog()->Page(), 1);
        t.Tap(Dialog()->m_AcceptButton.Get());
        EXPECT_EQ(MediationSdk::Current().HasUserConsent(), true) << "the flag follows the answer at once";
        t.StepSeconds(0.5f);
    };
    // The order carries the meaning. The first four launches find nothing stored; the fourth then
    // stores ads off and analytics on. The fifth reads that as false, 1, 0 and then accepts
    // everything, so the sixth to eighth expect true, 1, 1. The ninth has the same full grant, yet
    // a failed initialisation still sends nothing and sets no flag.
    const Row rows[] = {
        {"unknown, nothing stored", {{"consent_state", 0}}, UserStatus::Unknown, DialogState::None, false, 0, 0, {}},
        {"another state, nothing stored", {{"consent_state", 7}}, UserStatus::NotSet, DialogState::None, false, 0, 0, {}},
        {"failed initialisation", {{"fail_init", true}}, std::nullopt, DialogState::None, std::nullopt, 0, 0, {}},
        {"applies, nothing stored", {{"consent_state", 1}}, UserStatus::Applies, DialogState::Prompting, false, 0, 0,
         manageAdsOffAnalyticsOn},
        {"applies, ads refused and analytics granted", {{"consent_state", 1}}, UserStatus::Applies,
         DialogState::Silent, false, 1, 0, reopenAndAcceptAll},
        {"applies, all granted", {{"consent_state", 1}}, UserStatus::Applies, DialogState::Silent, true, 1, 1, {}},
        {"unknown, all granted", {{"consent_state", 0}}, UserStatus::Unknown, DialogState::None, true, 1, 1, {}},
        {"does not apply", {{"consent_state", 2}}, UserStatus::DoesNotApply, DialogState::None, true, 1, 1, {}},
        {"failed initialisation, all granted", {{"fail_init", true}}, std::nullopt, DialogState::None, std::nullopt, 0,
         0, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The record keeps growing across launches, so each row compares against the count from
        // just before its own. The subtraction needs every earlier analytics line to be a
        // banner_load line too, because size_t would wrap below zero.
        const size_t analyticsBefore = Lines("analytics").size();
        const size_t attributionBefore = Lines("attribution").size();
        Launch(row.standIn);
        EXPECT_EQ(QuorvelGDPR::IsStatusSetThisRun(), row.status.has_value());
        // Without a status from this run there is nothing to compare; the has_value check above
        // already covers that case.
        if (row.status)
        {
            EXPECT_EQ(QuorvelGDPR::Status(), *row.status);
        }
        EXPECT_EQ(DialogNow(), row.dialog);
        EXPECT_EQ(MediationSdk::Current().HasUserConsent(), row.flag);
        EXPECT_EQ(Lines("analytics", "banner_load").size() - analyticsBefore, row.analytics);
        EXPECT_EQ(Lines("attribution").size() - attributionBefore, row.attribution);
        // Skipped when no flag is expected, because the last consent line would then belong to an
        // earlier launch. Otherwise sdk_flag must be the last consent step written.
        if (row.flag)
        {
            const auto consent = RecordLines(recordFile, "consent");
            // Stops before back(), which must not be called on an empty list.
            ASSERT_FALSE(consent.empty());
            EXPECT_EQ(consent.back()["step"], "sdk_flag");
            EXPECT_EQ(consent.back()["sdk_flag"], *row.flag);
        }
        // Runs after the row's checks, so the answer can only affect the launches that follow.
        if (row.answer)
            row.answer(*this);
    }

    // What the two answers left behind, as the launches after them read it.
    const auto saved = RecordLines(recordFile, "consent");
    // Nine launches but only two answers, so two "saved" lines: a launch that merely reads the
    // stored choices must not write them again.
    size_t savedLines = 0;
    for (const json& line : saved)
        savedLines += line["step"] == "saved";
    EXPECT_EQ(savedLines, 2u);
}

TEST_F(ConsentTest, TheFirstAnswerCountsFromThenOnAndTheAttributionLineFollowsTheAdsChoice)
{
    Launch({{"consent_state", 1}});
    ASSERT_EQ(DialogNow(), DialogState::Prompting);
    // Without the analytics system no event is sent at all, and the empty record expected below
    // would prove nothing about consent.
    ASSERT_NE(AnalyticsCaller::AnalyticsSystem, nullptr) << "handed over by scene 0's application component";
    AnalyticsCaller::LevelStarted();
    Step();
    EXPECT_TRUE(Lines("analytics").empty()) << "no answer yet";
    EXPECT_TRUE(Lines("attribution").empty());

    Tap(Dialog()->m_AcceptButton.Get());
    StepSeconds(0.5f);
    AnalyticsCaller::LevelStarted();
    Step();
    // One line after two LevelStarted calls: the event from before the answer was dropped, not
    // kept back and sent later.
    EXPECT_EQ(Lines("analytics", "level_start").size(), 1u);
    EXPECT_EQ(Lines("attribution", "start").size(), 1u);
    // The default of 0 makes a key that was never written fail the check as well.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuorvelGDPR::CompletedKey, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuorvelGDPR::AdsConsentKey, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuorvelGDPR::AnalyticsConsentKey, 0), 1);
}

TEST_F(ConsentTest, OpenAndCloseComeInPairsAndHoldTheAppOpenAdvertBetween)
{
    Launch({{"consent_state", 1}});
    int opens = 0, closes = 0;
    QuorvelGDPR::OnOpen().Add([&] { ++opens; });
    QuorvelGDPR::OnClosed().Add([&] { ++closes; });
    auto* appOpen = engine::FindObjectOfType<AppOpenAd>();
    ASSERT_NE(appOpen, nullptr);
    appOpen->TimeToShowAd = 0.5f;
    appOpen->AnyAdShownTime = 0.f;
    ASSERT_TRUE(Dialog() && Dialog()->IsOpen()) << "prompting since the launch";

    // Pausing and resuming is what prompts the app-open advert; with the dialog open, the attempt
    // must end as a "held" line and nothing on screen.
    run->SetPaused(true);
    run->SetPaused(false);
    Step();
    EXPECT_FALSE(LocalMediationSdk::Current().IsAdvertOnScreen());
    EXPECT_FALSE(RecordLines(recordFile, "advert").empty());
    bool held = false;
    // One held line is enough, since the record may contain other advert lines as well.
    for (const json& line : RecordLines(recordFile, "advert"))
        held = held || line["result"] == "held";
    EXPECT_TRUE(held);

    QuorvelGDPR::Show(); // already open: not a second opening
    Tap(Dialog()->m_AcceptButton.Get());
    Tap(Dialog()->m_AcceptButton.Get()); // pressed again while it fades
    // Accepts a dialog still fading or already closed, so the check does not depend on the length
    // of the fade.
    EXPECT_TRUE(Dialog()->IsClosing() || !Dialog()->IsOpen());
    StepSeconds(0.5f);
    EXPECT_EQ(opens, 0) << "the listeners came after the prompt opened";
    // Two taps on Accept, one close: the press during the fade must not raise the event again.
    EXPECT_EQ(closes, 1);

    QuorvelGDPR::Show();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(Dialog()->Page(), 1);
    // The key stays down over one Step so that a frame sees it pressed.
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    StepSeconds(0.5f);
    EXPECT_EQ(closes, 2) << "Escape closes once the choices are completed";

    run->SetPaused(true);
    run->SetPaused(false);
    Step(3);
    EXPECT_TRUE(LocalMediationSdk::Current().IsAdvertOnScreen()) << "the next resume shows the app-open advert";
}

TEST_F(ConsentTest, EscapeLeavesAFirstPromptOpenAndOneAnswerIsTakenPerOpening)
{
    Launch({{"consent_state", 1}});
    int updates = 0;
    QuorvelGDPR::OnAdConsentUpdated().Add([&] { ++updates; });
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    // Waits as long as the other tests allow for a fade, so a close wrongly begun by Escape would
    // have finished by the check.
    StepSeconds(0.5f);
    EXPECT_TRUE(Dialog()->IsOpen()) << "nothing answered yet";

    Tap(Dialog()->m_ManageButton.Get());
    Tap(Dialog()->m_SaveButton.Get()); // both switches off
    ASSERT_TRUE(Dialog()->IsClosing());
    // Makes the second press differ from the first: if it were taken, the stored ads choice would
    // become true and the check below would fail.
    Dialog()->m_AdsSwitch->SetSwitch(true);
    // Calls the handler directly, so the second press arrives without depending on touch.
    Dialog()->OnSaveClicked(); // a second press while it fades
    StepSeconds(0.5f);
    EXPECT_FALSE(Dialog()->IsOpen());
    // With nothing stored before, even a refusal counts as a change and raises the event once.
    // Below, refused to granted makes 2, and granted to granted leaves it at 2.
    EXPECT_EQ(updates, 1) << "the first answer";
    EXPECT_EQ(QuorvelGDPR::StoredAdsChoice(), false);
    EXPECT_EQ(QuorvelGDPR::StoredAnalyticsChoice(), false);

    QuorvelGDPR::Show();
    Tap(Dialog()->m_ManageButton.Get());
    EXPECT_FALSE(Dialog()->m_AdsSwitch->Switch()) << "the stored choices";
    Tap(Dialog()->m_AdsSwitch->m_Button.Get());
    Tap(Dialog()->m_SaveButton.Get());
    StepSeconds(0.5f);
    EXPECT_EQ(updates, 2) << "the ads choice changed";
    EXPECT_EQ(MediationSdk::Current().HasUserConsent(), true);

    QuorvelGDPR::Show();
    Tap(Dialog()->m_ManageButton.Get());
    EXPECT_TRUE(Dialog()->m_AdsSwitch->Switch());
    Tap(Dialog()->m_SaveButton.Get());
    StepSeconds(0.5f);
    EXPECT_EQ(updates, 2) << "the same ads choice again";
}

TEST_F(ConsentTest, ASecondInitialisedReportMakesNoSecondDialogNorListener)
{
    Launch({{"consent_state", 1}});
    ASSERT_NE(Dialog(), nullptr);
    // Compared with a count taken after the launch, so the test holds however many listeners the
    // launch attaches.
    const int listeners = QuorvelGDPR::OnAdConsentUpdated().Count();
    // Repeats the SDK's report by hand with the consent state the launch used, 1.
    LocalMediationSdk::Current().OnSdkInitializedEvent.Invoke(SdkConfiguration{1, true});
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<GDPRDialog>().size(), 1u);
    EXPECT_EQ(QuorvelGDPR::OnAdConsentUpdated().Count(), listeners);
    EXPECT_TRUE(Dialog()->IsOpen());
}

TEST_F(ConsentTest, AThrowingListenerInTheMappingIsLoggedAndTheFlagIsStillSet)
{
    Launch({{"consent_state", 0}});
    QuorvelGDPR::OnGDPRAppliesUnknown().Add([] { throw std::runtime_error("listener broke"); });
    // Makes the stored value and the loaded choice disagree, so the flag checked below shows which
    // of them the second report used.
    engine::PlayerPrefs::SetInt(QuorvelGDPR::AdsConsentKey, 1); // read on first use: already loaded as none
    LocalMediationSdk::Current().OnSdkInitializedEvent.Invoke(SdkConfiguration{0, true});
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "the consent set-up failed: listener broke"));
    EXPECT_EQ(MediationSdk::Current().HasUserConsent(), false);
    EXPECT_TRUE(world.Log().Contains("mediation SDK initialisation complete; consent dialog state Unknown"));
}

TEST_F(ConsentTest, WithoutTheSettingsAssetOrTheTemplateARequestIsDroppedWithAWarning)
{
    Launch({{"consent_state", 0}});
    // Only the template goes here and the settings asset stays, so the first warning can be about
    // the template alone; the settings are removed in the second half.
    engine::AssetRegistry<engine::Prefab>::Clear();
    QuorvelGDPR::Show();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "the consent dialog has no template (\"GDPRDialog\")"));

    engine::AssetRegistry<QuorvelGDPRSettings>::Clear();
    world.Log().Clear();
    int opens = 0;
    QuorvelGDPR::OnOpen().Add([&] { ++opens; });
    // Dropped like Show: the status stays Unknown from the launch instead of becoming Applies.
    QuorvelGDPR::Initialize(UserStatus::Applies);
    QuorvelGDPR::Show();
    EXPECT_EQ(QuorvelGDPR::Status(), UserStatus::Unknown) << "the status given before stands";
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(opens, 0);
    size_t missing = 0;
    for (const auto& line : world.Log().Lines())
        missing += line.text == "GDPR Settings missing!";
    // One line from Initialize and one from Show; the log was cleared before them, so nothing
    // earlier is counted.
    EXPECT_EQ(missing, 2u);
}
} // namespace
