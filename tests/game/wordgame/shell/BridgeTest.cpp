/*
 * Runs the salon game with the word game opened from it, and checks what passes between the two.
 * BridgeTest covers opening and closing through WordGameWrapper, the customer's request for help
 * with its accept and decline paths, and the rewarded advert behind a hint. BadgeTest covers the
 * countdown of advert-free time and the analytics the host records. The tests launch the whole
 * game first, then tap buttons or call the manager and step time, so many checks come in pairs
 * just before and just after a delay. Recorded events go to a file that is read back once the
 * record is closed.
 */
#include "../../dayloop/GameFixture.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include <fstream>
#include <nlohmann/json.hpp>
#include "engine/render3d/Animator.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/services/mediation/AdvertScreen.h"
#include "engine/ui/Button.h"
#include "game/wordgame/phone/LivePictureUI.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/wordgame/LC_Analytics.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"
#include "game/wordgame/host/WordGameWrapper.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/content/review/WordPlayer.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "engine/storage/FileUtil.h"
#include <algorithm>

namespace
{
using Lexicrest::LC_GameController;

// The launch is asserted in SetUp, so a failed one ends the test before its body can use the
// manager. The helpers read through the manager on each call and keep no pointers of their own.
class BridgeTest : public GameFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(Launch()); }
    WordGameTutorialView& View() { return *Manager()->m_WordGameTutorialView; }
    WordGameTutorialViewRefs& Refs() { return *View().Refs; }
    // The customer's animator carries the stage of the request as a number, 0 to 3 in these tests.
    // Without an animator this gives -1, which matches no stage.
    int Offer() { return View().characterAnimator ? View().characterAnimator->GetInteger("Offer") : -1; }
    // Looks at the state layer 0 is in at this moment, so the time stepped before a call decides
    // the answer.
    bool Panel(const char* state) { return Refs().m_UiAnimator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    void Seconds(float seconds) { TestWorld().StepSeconds(seconds); }
};

TEST_F(BridgeTest, TheFirstOpeningMakesTheWordGameAndShowsItTwoFramesLaterALaterOneAtOnce)
{
    // The launch alone makes no word game; the first Show does, which is why that opening needs
    // the two extra frames.
    ASSERT_EQ(engine::FindObjectOfType<LC_GameController>(), nullptr);
    int hidden = 0;
    // The callback belongs to this one opening. It holds hidden by reference and adds one when the
    // game is hidden.
    WordGameWrapper::Show(Manager(), [&] { ++hidden; });
    LC_GameController* game = engine::FindObjectOfType<LC_GameController>();
    ASSERT_NE(game, nullptr);
    auto* screens = WrenfieldGames::LC_ScreenManager::Instance();
    TestWorld().Step();
    EXPECT_NE(screens->CurrentScreenId(), "phone");
    TestWorld().Step();
    EXPECT_EQ(screens->CurrentScreenId(), "phone"); // opening
    // The salon's counters would draw over the phone's screen: they go while it is open.
    engine::GameObject* counters = Manager()->m_CashAnimation->GetGameObject();
    EXPECT_FALSE(counters->ActiveSelf());
    Seconds(1.5f);
    game->HideGame();
    game->HideGame(); // a second close of the same opening calls nothing
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(counters->ActiveSelf());
    Seconds(1.f);

    WordGameWrapper::Show(Manager(), [&] { ++hidden; });
    // No frame is stepped between Show and this check: the game already exists, so the phone
    // screen must be up on return.
    EXPECT_EQ(screens->CurrentScreenId(), "phone");
    // The second opening reuses the first controller instead of making another.
    EXPECT_EQ(engine::FindObjectsOfType<LC_GameController>().size(), 1u);
    Seconds(1.5f);
    game->HideGame();
    EXPECT_EQ(hidden, 2);
}

// Follows the request along one timeline, with the Offer number moving on at each step: 0 when she
// asks, 1 after the first reply, 2 on accepting and 3 once the word game has taken the phone.
TEST_F(BridgeTest, TheHelpRequestRunsItsPanelsAndHerOfferAndAcceptingUnlocksBeforeTheTutorial)
{
    GameDataController& data = *Manager()->m_GameData;
    Manager()->StartWordGameTutorial();
    EXPECT_EQ(Offer(), 0);
    EXPECT_TRUE(GameConst::CurrentCharacter->PhoneObject->ActiveSelf());
    // The first panel opens between 1.4 s and 1.6 s after the start: still idle here, open after
    // the next 0.2 s.
    Seconds(1.4f);
    EXPECT_TRUE(Panel("Idle"));
    Seconds(0.2f);
    EXPECT_TRUE(Panel(WordGameTutorialView::OpenSupState));
    // The bubble fades in as it grows, and out as it shrinks.
    const auto* supPanel = Refs().m_SupButton->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(supPanel, nullptr);
    // Strictly between 0 and 1 proves that a fade is under way and the panel did not just appear.
    EXPECT_GT(supPanel->Alpha(), 0.f);
    EXPECT_LT(supPanel->Alpha(), 1.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(supPanel->Alpha(), 1.f);
    Tap(Refs().m_SupButton.Get());
    TestWorld().Step();
    EXPECT_EQ(Offer(), 1);
    EXPECT_TRUE(Panel(WordGameTutorialView::CloseSupState));
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(supPanel->Alpha(), 0.f);
    // The new text is already in place when the bubble is fully clear, before the consent panel
    // opens.
    EXPECT_EQ(Refs().m_SpeechBubbleText->GetText(), WordGameTutorialView::HelpText);
    // Counted from the tap, this makes about 0.6 s, with consent still closed; the next 0.15 s
    // brings it to 0.75 s, with consent open.
    Seconds(0.2f);
    EXPECT_FALSE(Panel(WordGameTutorialView::OpenConsentState));
    Seconds(0.15f);
    EXPECT_TRUE(Panel(WordGameTutorialView::OpenConsentState));
    Seconds(0.4f);
    Tap(Refs().m_AcceptButton.Get());
    TestWorld().Step();
    EXPECT_EQ(Offer(), 2);
    // The choice is stored on the tap itself, before the word game is made, so it does not depend
    // on the tutorial having started.
    EXPECT_TRUE(data.WordGameUnlocked());
    EXPECT_FALSE(data.WordGameSkipped());
    EXPECT_EQ(engine::FindObjectOfType<LC_GameController>(), nullptr); // the tutorial waits 0.1 s
    Seconds(0.1f);
    EXPECT_NE(engine::FindObjectOfType<LC_GameController>(), nullptr);

    // Her live picture: one copy in the rig, 1.3 times her picture scale, one metre down.
    engine::Transform* rig = Manager()->m_WordGameTutorialView->m_CharacterImageRenderer->characterContainer.Get();
    ASSERT_EQ(rig->ChildCount(), 1);
    engine::Transform* copy = rig->GetChild(0);
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3(0.f, -1.f, 0.f));
    EXPECT_EQ(copy->LocalScale(), GameConst::CurrentCharacter->pictureScale * 1.3f);
    auto* hub = copy->GetGameObject()->GetComponentInChildren<CharacterControls>(true);
    ASSERT_NE(hub, nullptr);
    // Eyes held open, no guide over them, and a smile on the way.
    ASSERT_TRUE(hub->m_Eyes && hub->m_Face);
    EXPECT_FLOAT_EQ(hub->m_Eyes->eyeLid, 1.f);
    EXPECT_FALSE(hub->m_Eyes->BlinkSequence.IsActive());
    // A character may lack either guide, so a missing one passes just like a hidden one.
    for (engine::GameObject* guide : {hub->EyelinerGuide.Get(), hub->EyemakeupGuide.Get()})
        EXPECT_TRUE(!guide || !guide->ActiveSelf()) << guide->Name();
    EXPECT_TRUE(hub->m_Face->tempSmileSequence.IsActive());
    // The picture is live: the studio's camera draws into the texture the word game shows.
    engine::Camera& camera = *View().m_CharacterImageRenderer->pictureCam;
    ASSERT_TRUE(camera.GetGameObject()->ActiveSelf());
    ASSERT_NE(camera.TargetTexture(), nullptr);
    // Both sides must be the same texture object, not equal copies, or the word game would show a
    // picture that no longer changes.
    EXPECT_EQ(LC_GameController::Instance()->livePictureUI->image->GetTexture(), camera.TargetTexture());

    Seconds(1.2f); // she lets go of her phone as the word game takes it
    EXPECT_FALSE(GameConst::CurrentCharacter->PhoneObject->ActiveSelf());
    EXPECT_EQ(Offer(), 3);
    bool closed = false;
    // Added only now, so the flag can be set by nothing but the close that follows. That close is
    // reported between 0.25 s and 0.35 s after HideGame.
    View().m_OnMenuClose.Add([&] { closed = true; });
    LC_GameController::Instance()->HideGame();
    Seconds(0.25f);
    EXPECT_FALSE(closed);
    Seconds(0.1f);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Manager()->m_MainMenuView->WordGameUnlocked()); // the game manager took the close
    // Closing must undo both halves of the live picture: the camera's object is switched off and
    // its texture let go.
    EXPECT_FALSE(camera.GetGameObject()->ActiveSelf()); // no picture, no drawing
    EXPECT_EQ(camera.TargetTexture(), nullptr);
}

TEST_F(BridgeTest, DecliningMarksOnlyTheSkip)
{
    GameDataController& data = *Manager()->m_GameData;
    Manager()->StartWordGameTutorial();
    // Well past the 1.6 s by which the first panel is open, so its button can be tapped.
    Seconds(2.f);
    // The other reply button leads to the same consent panel, and the 1.2 s that follow cover the
    // roughly 0.75 s it takes to open.
    Tap(Refs().m_SupButton2.Get());
    Seconds(1.2f);
    Tap(Refs().m_NoThanksButton.Get());
    TestWorld().Step();
    EXPECT_TRUE(data.WordGameSkipped());
    EXPECT_FALSE(data.WordGameUnlocked());
    EXPECT_TRUE(Panel(WordGameTutorialView::CloseConsentState));
    EXPECT_FALSE(Refs().m_UiAnimator->IsInTransition(0)); // declining cuts straight to it
    // Accepting would have made the word game after 0.1 s, so finding none after 0.4 s shows that
    // declining starts nothing.
    Seconds(0.4f);
    EXPECT_EQ(engine::FindObjectOfType<LC_GameController>(), nullptr);
}

TEST_F(BridgeTest, ACustomerWithoutAPhoneIsAskedWithoutOneAndAWarning)
{
    // Removed at once, so the phone is already gone when the tutorial looks for it on the next
    // call. The log is captured before that call because the warning comes during it.
    engine::Object::DestroyImmediate(GameConst::CurrentCharacter->PhoneObject.Get());
    engine::LogCapture log;
    Manager()->StartWordGameTutorial();
    EXPECT_TRUE(log.Contains("no phone prop"));
    EXPECT_EQ(Offer(), 0);
    Seconds(1.6f);
    EXPECT_TRUE(Panel(WordGameTutorialView::OpenSupState));
}

// Builds a badge by hand under the lobby, with just the two parts it needs: a container to slide
// and a text for the time.
class BadgeTest : public GameFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Launch());
        // The object is created with a RectTransform, which is what makes the cast of its
        // transform below valid.
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Badge", Lobby()->GetTransform());
        badge = object->AddComponent<AdsFreeTimerUI>();
        badge->uiContainer = static_cast<engine::RectTransform*>(object->GetTransform());
        badge->timerText = engine::GameObject::Create<engine::RectTransform>("Time", object->GetTransform())
                               ->AddComponent<engine::Text>();
    }
    GameDataController& Data() { return *Manager()->m_GameData; }
    AdsFreeTimerUI* badge = nullptr;
};

TEST_F(BadgeTest, TheTimeReadsInMinutesAndSecondsRoundedHalvesUp)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // The seconds are rounded before they are split into minutes: 59.6 becomes 60 and reads 01:00,
    // not 00:60, while 59.4 stays 00:59.
    for (const Case& c : {Case{20.f, "00:20"}, Case{75.f, "01:15"}, Case{60.4f, "01:00"}, Case{59.6f, "01:00"},
                          Case{59.4f, "00:59"}, Case{0.f, "00:00"}})
        EXPECT_EQ(AdsFreeTimerUI::Format(c.seconds), c.text) << c.seconds;
}

TEST_F(BadgeTest, TheBadgeCountsTheStoredSecondsDownEachFrameAndSlidesOutAtZero)
{
    Data().SetAdsFreeTime(0);
    badge->CheckForAdsTimer();
    EXPECT_FALSE(badge->IsTimerShown());

    Data().SetAdsFreeTime(3);
    badge->CheckForAdsTimer();
    EXPECT_TRUE(badge->IsTimerShown());
    // The first frame leaves just under 3 s. The text rounds that up to 3 while the stored value
    // is cut to 2, so the two differ by one for part of each second.
    EXPECT_EQ(badge->timerText->GetText(), "00:03"); // the first step on the frame it starts
    EXPECT_EQ(Data().EarnedAdsFreeTime(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EarnedAdsFreeTime"), 2);
    TestWorld().StepSeconds(0.3f);
    EXPECT_EQ(badge->uiContainer->AnchoredPosition(), engine::Vector2(0.f, 0.f));
    TestWorld().StepSeconds(1.f);
    // After 1.3 s more, just under 1.7 s are left: shown as 2, stored as 1.
    EXPECT_EQ(badge->timerText->GetText(), "00:02");
    EXPECT_EQ(Data().EarnedAdsFreeTime(), 1);
    TestWorld().StepSeconds(2.f);
    EXPECT_FALSE(badge->IsTimerShown());
    EXPECT_EQ(Data().EarnedAdsFreeTime(), 0);
    // The count has ended but the badge still slides out, and its object is switched off only
    // after that.
    TestWorld().StepSeconds(0.3f);
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());

    // Opening the word game stops it where it stands; the seconds stay stored.
    Data().SetAdsFreeTime(20);
    badge->CheckForAdsTimer();
    TestWorld().StepSeconds(1.f);
    badge->HideTimer();
    // Read straight after the stop and compared again a second later, so a countdown still running
    // unseen would show up.
    const int kept = Data().EarnedAdsFreeTime();
    EXPECT_EQ(kept, 18); // 18.97 s left, cut to whole seconds
    TestWorld().StepSeconds(1.f);
    EXPECT_EQ(Data().EarnedAdsFreeTime(), kept);
}

TEST_F(BadgeTest, AnalyticsWithoutListenersAreNoErrorAndTheHostRecordsThem)
{
    Lexicrest::LC_Analytics::SendLevelCompleteEvent(12); // before any word game: nobody listens
    const std::filesystem::path file = TestWorld().DataFolder() / "events.jsonl";
    engine::EventsRecord::Open(file);
    // A null callback is accepted here, as nothing needs to know about the close. The two frames
    // that follow let the first opening finish before an event is sent.
    WordGameWrapper::Show(Manager(), nullptr);
    TestWorld().Step(2);
    Lexicrest::LC_Analytics::SendLevelCompleteEvent(12);
    // The record is closed before it is read, so that every line is in the file.
    engine::EventsRecord::Close();
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto json = nlohmann::json::parse(line); json.value("event", "") == "word_analytics")
            lines.push_back(json);
    // Opening the game may record lines of its own, so the test counts from the end. The size
    // check also keeps the index size - 2 in range.
    ASSERT_GE(lines.size(), 3u);
    const auto& last = lines.back();
    EXPECT_EQ(last["funnel"], "Level_12_complete");
    // One completed level writes two lines, the named event with its parameters and then the
    // funnel step, so the event is the last but one.
    const auto& event = lines[lines.size() - 2];
    EXPECT_EQ(event["name"], "word_game_level_completed");
    EXPECT_EQ(event["params"]["level"], 12);
}

} // namespace

namespace
{
// Letters revealed by hints on the level in play.
int RevealedLetters()
{
    // Needs a level in play, since the pointer is used directly. Each shown flag adds 1: flags
    // {true, false} for one word and {true} for another give 2.
    const Lexicrest::ActiveLevel* level = LC_GameController::Instance()->CurrentActiveLevel();
    int revealed = 0;
    for (const auto& flags : level->levelSaveData->hintIndicesUsed)
        for (bool shown : flags.value)
            revealed += shown;
    return revealed;
}

TEST_F(BridgeTest, TheAdHintPlaysARewardedAdvertThroughTheWrapper)
{
    // A save with 5 coins, fewer than one letter hint: the level shows the ad hint.
    engine::FileUtil::WriteTextAtomic(TestWorld().DataFolder() / "save.json", R"({"save": {"coins": 5}})");
    // The record is opened before the word game, so it holds the events of both taps from the
    // start.
    const std::filesystem::path file = TestWorld().DataFolder() / "hint.jsonl";
    engine::EventsRecord::Open(file);
    WordGameWrapper::Show(Manager(), nullptr);
    Seconds(1.6f);
    auto* ui = Lexicrest::LC_UIController::Instance();
    ASSERT_TRUE(ui->freeAdsCoinsButton->ActiveInHierarchy());
    WordPlayer player;
    // An ASSERT inside a lambda leaves only the lambda, not the test, so the checks after each
    // call must stand on their own.
    auto tapAdHint = [&] {
        ASSERT_TRUE(player.TapRect(*static_cast<engine::RectTransform*>(ui->freeAdsCoinsButton->GetTransform())));
        while (player.Busy())
        {
            // Fed before the step, so that the frame sees this touch.
            player.Feed();
            TestWorld().Step();
        }
    };
    tapAdHint();
    EXPECT_TRUE(AdvertOnScreen());
    // The advert is on screen but no letter has been given yet: the hint comes when it has ended,
    // not when it starts.
    EXPECT_EQ(RevealedLetters(), 0);
    ASSERT_TRUE(StepUntil([this] { return !AdvertOnScreen(); }, 3.0));
    TestWorld().Step();
    EXPECT_EQ(RevealedLetters(), 1);

    // No video to be had: nothing revealed, and the common message.
    LocalMediationSdk::Current().Settings().no_fill = {AdFormat::Rewarded};
    Seconds(1.f);
    tapAdHint();
    TestWorld().Step();
    EXPECT_FALSE(AdvertOnScreen());
    EXPECT_EQ(RevealedLetters(), 1);
    EXPECT_TRUE(Shown(Lobby()->videoNotLoadedYet.Get()));
    engine::EventsRecord::Close();

    // Each line that matters becomes one string, name:placement, so the checks can look for whole
    // entries.
    std::vector<std::string> seen;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        const auto json = nlohmann::json::parse(line);
        // A line may have no params, or params that are not an object. An empty object stands in
        // then, because value() throws on anything else.
        const auto& params = json.contains("params") && json["params"].is_object() ? json["params"] : nlohmann::json::object();
        // Named analytics take their placement, or else their request, or else nothing after the
        // colon. Other events count only if they carry the hint's own placement.
        if (json.value("event", "") == "word_analytics" && json.contains("name"))
            seen.push_back(json["name"].get<std::string>() + ":" + params.value("placement", params.value("request", "")));
        else if (json.contains("placement") && json["placement"] == WordGameWrapper::HintPlacement)
            seen.push_back(json.value("event", "") + ":" + WordGameWrapper::HintPlacement);
    }
    const auto has = [&](const std::string& entry) { return std::find(seen.begin(), seen.end(), entry) != seen.end(); };
    EXPECT_TRUE(has("advert:rv_lexicrest_hint"));
    EXPECT_TRUE(has("video_ad_request:rv_lexicrest_hint"));
    EXPECT_TRUE(has("video_ad_impression:rv_lexicrest_hint"));
    // Two taps were made but only the first had a video to play, so a second impression here would
    // mean that an advert was counted without being shown.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "video_ad_impression:rv_lexicrest_hint"), 1);
}
} // namespace
