/*
 * Runs the onboarding level with a model in place of the customer and checks what surrounds the
 * board: the phone, her picture, the hand that traces a word, and the closing popup. Every test
 * begins with WithTutorial, which builds the game and passes it the model's animator and two
 * callbacks that bump counters. Smiles arrive as messages on an object below that animator and are
 * counted there. Most tests step the world to set moments of the animations, while the last raises
 * the phone's animation events by hand.
 */
#include "../play/WordGameFixture.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/phone/LivePictureUI.h"
#include "game/wordgame/phone/PhoneTransitionUI.h"
#include "game/wordgame/tutorial/TutorialCompletePopup.h"
#include "game/wordgame/tutorial/TutorialLetterWheel.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"

#include <cmath>
#include <functional>

namespace wordgame_test
{
namespace
{
using Lexicrest::LC_UIController;

// Counts the happy messages its object is sent.
class SmileCounter : public engine::Behaviour
{
    ENGINE_COMPONENT(SmileCounter)
public:
    int smiles = 0;
    // The comparison adds 1 for TempSmile and 0 for any other message, and the return value claims
    // only that one.
    bool ReceiveMessage(std::string_view method, const std::any&) override
    {
        smiles += method == "TempSmile";
        return method == "TempSmile";
    }
};

// The counters are members because the callbacks given to the game capture this and run later,
// during the test body.
class TutorialTest : public WordGameFixture
{
protected:
    // The onboarding level over `letters` with the words ART, RAT and TAR (TAR given).
    void WithTutorial(const std::string& letters = "TRA")
    {
        UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
        // Set on the template before Make, so that the game is built with the tutorial pack
        // already in place.
        Template().tutorialPackInfo = Pack("Tutorial", {Category("Tutorial", 0, {List("t", letters, {{"ART"}, {"RAT"}, {"TAR"}})})});
        Make();
        engine::GameObject* model = engine::GameObject::Create("CustomerCopy");
        animator = model->AddComponent<engine::Animator>();
        // The counter sits on a child and not beside the animator, so a smile is counted only if
        // the message travels down the model.
        smile = engine::GameObject::Create("Face", model->GetTransform())->AddComponent<SmileCounter>();
        game->ShowTutorialGame(nullptr, animator, [this] { ++phoneHidden; }, [this] { ++closed; });
    }
    LC_UIController& UI() { return *LC_UIController::Instance(); }
    Lexicrest::TutorialLetterWheel& Hand()
    {
        return *UI().letterWheelTutorial->GetComponent<Lexicrest::TutorialLetterWheel>();
    }
    bool HandShown() { return Hand().hand->GetGameObject()->ActiveSelf(); }
    engine::Vector2 HandAt()
    {
        const engine::Vector3 p = Hand().hand->LocalPosition();
        return {p.x, p.y};
    }
    // A local position, like HandAt, so comparing the two assumes that the hand and the letters
    // share the same parent space.
    static engine::Vector2 At(const engine::Ref<Lexicrest::LetterUI>& letter)
    {
        const engine::Vector3 p = letter->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }
    // Seconds until the hand first shows again (at most `limit`).
    float SecondsUntilHandShows(float limit)
    {
        float waited = 0.f;
        while (!HandShown() && waited < limit)
        {
            world.Step();
            waited += engine::TestWorld::kFrameTime;
        }
        return waited;
    }

    // Plain pointers to components that belong to objects in the world; the fixture does not
    // delete them.
    engine::Animator* animator = nullptr;
    SmileCounter* smile = nullptr;
    int phoneHidden = 0;
    int closed = 0;
};

// Checks the hand-over of the phone first, then the bar: the same five objects are read while the
// tutorial runs and again, reversed, after it closes.
TEST_F(TutorialTest, TheGrabbedPhoneOpensTheOnboardingLevelWithHerPictureAndClosingRestoresTheBar)
{
    WithTutorial();
    EXPECT_FALSE(UI().phoneTransitionUI->phoneRenderer->GetGameObject()->ActiveSelf()); // in her hand yet
    // Long enough for the grab to reach the phone, which is what swaps her prop for the
    // transition's own phone.
    world.StepSeconds(0.3f);
    EXPECT_EQ(phoneHidden, 1); // she let go of it: her own prop hides
    EXPECT_TRUE(UI().phoneTransitionUI->phoneRenderer->GetGameObject()->ActiveSelf());
    world.StepSeconds(0.9f);
    EXPECT_EQ(WrenfieldGames::LC_ScreenManager::Instance()->CurrentScreenId(), "game");
    EXPECT_EQ(Level().categoryInfo->displayName, "Tutorial");
    EXPECT_TRUE(game->livePictureUI->containerRectTransform->GetGameObject()->ActiveSelf());
    for (auto [object, shown] : {std::pair{UI().topBarBackButton.Get(), false}, std::pair{UI().topBarCoin.Get(), false},
                                 std::pair{UI().normalHintButton.Get(), false}, std::pair{UI().freeHintButton.Get(), true},
                                 std::pair{UI().letterWheelTutorial.Get(), true}})
        EXPECT_EQ(object->ActiveSelf(), shown) << object->Name();
    // A found board word makes her smile.
    game->OnWordSelected("ART");
    // No frame passes between the word and this check, so the smile message must be sent at once.
    EXPECT_EQ(smile->smiles, 1);

    game->HideGame();
    EXPECT_EQ(closed, 1);
    for (auto [object, shown] : {std::pair{UI().topBarBackButton.Get(), true}, std::pair{UI().topBarCoin.Get(), true},
                                 std::pair{UI().normalHintButton.Get(), true}, std::pair{UI().freeHintButton.Get(), false},
                                 std::pair{UI().letterWheelTutorial.Get(), false}})
        EXPECT_EQ(object->ActiveSelf(), shown) << object->Name();
    // Closing must not raise the first callback again.
    EXPECT_EQ(phoneHidden, 1);
}

// Measures the trace by the number of points in its line: two while the first segment is drawn,
// three once the second begins, and none when the hand is hidden.
TEST_F(TutorialTest, TheHandTracesEachSegmentInTurnAndAnswersTheWheel)
{
    WithTutorial();
    world.StepSeconds(1.2f); // the phone has opened; the hand waits 0.1 s, then traces
    auto& hand = Hand();
    ASSERT_EQ(hand.TutorialWordLetters().size(), 3u);
    ASSERT_EQ(hand.CloneLetterWheelLetters().size(), 3u);
    const auto& word = hand.TutorialWordLetters();
    // The hand traces ART, the first word of the list, so its letters come in word order although
    // the wheel holds T, R, A.
    EXPECT_EQ(word[0]->letterText->GetText(), "A");
    EXPECT_EQ(word[1]->letterText->GetText(), "R");
    EXPECT_EQ(word[2]->letterText->GetText(), "T");
    // A shuffle restarts the trace at once from the letters' new places; each segment then takes
    // 0.9 / 2 s at two letters a second, the second as long as the first (each runs from 0).
    game->letterWheel->Scramble(false);
    world.Step();
    EXPECT_EQ(hand.LinePositions().size(), 2u);
    // Stops after 3 s, so a condition that never comes true shows up as a wrong time instead of an
    // endless loop.
    auto secondsUntil = [&](const std::function<bool()>& done) {
        float waited = 0.f;
        while (!done() && waited < 3.f)
        {
            world.Step();
            waited += engine::TestWorld::kFrameTime;
        }
        return waited;
    };
    const float first = secondsUntil([&] { return hand.LinePositions().size() == 3; });
    // Read after the shuffle, because the letters have moved and the line runs between their new
    // places.
    const engine::Vector2 a = At(word[0]), r = At(word[1]);
    const float segment = std::hypot(r.x - a.x, r.y - a.y);
    // The corner left at R may be off by a tenth of the segment, which leaves room for the size of
    // a frame step.
    EXPECT_LT(std::hypot(hand.LinePositions()[1].x - r.x, hand.LinePositions()[1].y - r.y), 0.1f * segment);
    const float second = secondsUntil([&] { return !HandShown(); });
    EXPECT_NEAR(first, 0.45f, 0.05f);
    // The hand rests 0.1 s on the last letter before it hides, so the second wait is 0.45 + 0.1 =
    // 0.55 s.
    EXPECT_NEAR(second, 0.45f + 0.1f, 0.05f);
    // The small constant keeps the tolerance above zero when R and T happen to share the same x.
    EXPECT_NEAR(HandAt().x, At(word[2]).x, 0.1f * std::abs(At(word[2]).x - r.x) + 1e-3f);

    // A finger on the wheel hides it all at once; RAT (no ART in it) brings it back after 2 to 4 s.
    ASSERT_TRUE(player.SpellWord("RAT"));
    // Three frames of input are enough to put the finger on the wheel while the word is still
    // being spelled.
    for (int i = 0; i < 3; ++i)
    {
        player.Feed();
        world.Step();
    }
    EXPECT_FALSE(HandShown());
    for (const auto& copy : hand.CloneLetterWheelLetters())
        EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hand.LinePositions().empty());
    // Let the word finish first, so the wait measured next starts when the finger lifts.
    while (player.FingerDown())
    {
        player.Feed();
        world.Step();
    }
    // The limit of 5 s lies above the 4.1 s allowed below, so a hand that never returns fails the
    // check.
    const float back = SecondsUntilHandShows(5.f);
    EXPECT_GE(back, 2.f);
    EXPECT_LE(back, 4.1f);
    EXPECT_TRUE(hand.IsListening());

    // PART holds ART: the hand stops listening for good.
    game->letterWheel->OnWordSelected.Invoke("PART");
    EXPECT_FALSE(hand.IsListening());
}

// The word is still ART, but this wheel has two As. Each letter of the word takes all the wheel
// letters that match it, giving A, A, R, T and so four stops.
TEST_F(TutorialTest, ADoubledLetterIsTracedTwiceInARow)
{
    WithTutorial("TARA");
    world.StepSeconds(1.4f);
    const auto& word = Hand().TutorialWordLetters();
    ASSERT_EQ(word.size(), 4u);
    EXPECT_EQ(word[0]->letterText->GetText(), "A");
    EXPECT_EQ(word[1]->letterText->GetText(), "A");
    EXPECT_EQ(word[2]->letterText->GetText(), "R");
    EXPECT_EQ(word[3]->letterText->GetText(), "T");
}

// Walks through the popup's timed steps and then leaves by its back button, which must close the
// whole game and not just the popup.
TEST_F(TutorialTest, TheCompletePopupFliesHerPictureInAndBackClosesTheGame)
{
    WithTutorial();
    world.StepSeconds(1.2f);
    std::vector<std::string> wows;
    const int token = Lexicrest::LC_EffectEvents::OnPlayMultiSoundEffect.Add([&](const std::string& id) { wows.push_back(id); });
    game->OnWordSelected("ART");
    // TAR is given from the start, so ART and RAT complete the level and bring up the popup.
    game->OnWordSelected("RAT");
    world.StepSeconds(Lexicrest::LC_GameController::kPopupDelay + 0.05f);
    auto* popup = dynamic_cast<Lexicrest::TutorialCompletePopup*>(
        WrenfieldGames::LC_PopupManager::Instance()->GetPopupById("tutorial_complete"));
    ASSERT_TRUE(popup && popup->IsShowing());
    EXPECT_FALSE(game->livePictureUI->containerRectTransform->GetGameObject()->ActiveSelf());
    // The popup has its own picture, which must take over the same animator or her smile there
    // would not reach the model.
    EXPECT_EQ(popup->livePictureUI->characterAnimator.Get(), animator);
    EXPECT_TRUE(popup->livePictureUI->containerRectTransform->GetGameObject()->ActiveSelf());
    // Finding the words has already made her smile, so the popup's own smile is judged against
    // this count.
    const int smilesBefore = smile->smiles;
    struct Moment
    {
        float at;
        bool bubble, back, wow;
    };
    // The bubble grows from 1.2 s, she smiles and says wow at 1.7 s, back slides in from 6.7 s.
    float now = 0.f;
    for (const Moment& m : {Moment{1.1f, false, false, false}, Moment{1.3f, true, false, false},
                            Moment{1.8f, true, true, true}})
    {
        // Moments are measured from the start of this loop, so only the difference is stepped:
        // 1.1, then 0.2, then 0.5 s.
        world.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(popup->speechBubble->GetGameObject()->ActiveSelf(), m.bubble) << m.at;
        EXPECT_EQ(popup->backButton->GetGameObject()->ActiveSelf(), m.back) << m.at;
        EXPECT_EQ(!wows.empty(), m.wow) << m.at;
        EXPECT_EQ(smile->smiles > smilesBefore, m.wow) << m.at;
    }
    // The button is already active at 1.8 s but still waits 1000 units left of its resting place,
    // so that place is worked out before the slide starts.
    const engine::Vector2 rest = popup->backButton->AnchoredPosition() + engine::Vector2(1000.f, 0.f);
    // 1.8 + 5.6 = 7.4 s, by when the slide that began at 6.7 s has ended.
    world.StepSeconds(5.6f);
    EXPECT_NEAR(popup->backButton->AnchoredPosition().x, rest.x, 1.f);
    EXPECT_EQ(wows, std::vector<std::string>({"FemaleWow"}));
    // The event is static and outlives the test, while the handler refers to the local list, so it
    // has to be taken off before the list goes.
    Lexicrest::LC_EffectEvents::OnPlayMultiSoundEffect.Remove(token);

    ASSERT_TRUE(player.TapRect(*popup->backButton));
    Play();
    world.Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game->livePictureUI->containerRectTransform->GetGameObject()->ActiveSelf());
}

// Calls the animation events directly, without stepping the world, so the order of the raised
// names shows exactly which event each operation is tied to.
TEST_F(TutorialTest, ThePhoneRaisesTheCallbackItsOperationSetAndFindsItsScreenOnce)
{
    WithTutorial();
    Lexicrest::PhoneTransitionUI& phone = *UI().phoneTransitionUI;
    std::vector<std::string> raised;
    auto note = [&](std::string what) { return [&raised, what] { raised.push_back(what); }; };
    // ShowPhone must clear this start callback: the start event below would otherwise add "stale
    // start" to the list.
    phone.OnAnimationStarted = note("stale start");
    phone.ShowPhone(note("shown"));
    phone.AnimationStartCallback();
    phone.AnimationFinishedCallback();
    // Hiding reports on the start event, not the end. The finish event raised first must add
    // nothing, which also shows that "shown" was cleared.
    phone.HidePhone(note("hiding"));
    phone.AnimationFinishedCallback();
    phone.AnimationStartCallback();
    phone.GrabPhone(note("reached"));
    EXPECT_FALSE(phone.phoneRenderer->GetGameObject()->ActiveSelf());
    phone.AnimationReachedTargetCallback();
    // Replaces only the finish callback, so the reached one from GrabPhone survives and "reached"
    // appears twice in the list.
    phone.ShowGrabbedPhone(note("grabbed"));
    phone.AnimationFinishedCallback();
    phone.AnimationReachedTargetCallback(); // stays set until replaced
    EXPECT_EQ(raised, std::vector<std::string>({"shown", "hiding", "reached", "grabbed", "reached"}));

    const auto theme = WordGameThemes::Get("mint");
    phone.ApplyTheme(*theme);
    const auto material = phone.ScreenMaterial();
    ASSERT_TRUE(material);
    // A position of 0 means the name begins with PhoneScreen, whatever follows it.
    EXPECT_EQ(material->Name().find("PhoneScreen"), 0u);
    phone.ApplyTheme(*WordGameThemes::Get("rose"));
    // The second theme must recolour the material already found, not fetch or create another.
    EXPECT_EQ(phone.ScreenMaterial(), material);
    EXPECT_EQ(material->GetColor("_Color"), WordGameThemes::Get("rose")->color);
    phone.SetTitleAlpha(0.25f);
    EXPECT_FLOAT_EQ(material->GetColor("_TitleColor").a, 0.25f);

    // Without an animator the picture's smile reaches nobody.
    game->livePictureUI->characterAnimator = nullptr;
    const int before = smile->smiles;
    game->livePictureUI->ShowHappyAnimation();
    EXPECT_EQ(smile->smiles, before);
}

} // namespace
} // namespace wordgame_test
