/*
 * Drives the letter wheel of a live word game and checks the chain it builds, its shuffle, the
 * line it draws and the box that shows the chain. WheelTest::Start makes a game whose first level
 * uses the given letters, keeps its wheel and collects the words that wheel gives out. Some tests
 * hand points straight to UpdateSelection; others send touches through WordPlayer or
 * InputInjector, which reach the wheel as the world steps. Timed effects are therefore checked
 * after stepping a chosen number of seconds.
 */
#include "WordGameFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/mediation/BannerView.h"
#include "game/wordgame/board/ExtraWords.h"
#include "game/wordgame/ui/UILine.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"
#include "game/wordgame/wheel/SelectedLetters.h"

namespace wordgame_test
{
namespace
{
using Lexicrest::LetterUI;
using Lexicrest::LetterWheel;

TEST(LetterWheelPositions, TheFirstSitsOnTopAndTheOthersFollowCounterClockwise)
{
    const auto positions = LetterWheel::LetterPositions(4, 100.f);
    // Four letters sit 360 / 4 = 90 degrees apart at radius 100, with y pointing up: top, left,
    // bottom, right.
    const engine::Vector2 expected[] = {{0.f, 100.f}, {-100.f, 0.f}, {0.f, -100.f}, {100.f, 0.f}};
    ASSERT_EQ(positions.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-3f) << i;
    }
}

class WheelTest : public WordGameFixture
{
protected:
    // The letters themselves are the first level's only word, so any set of letters makes a level.
    // A second call in one test replaces live, game and wheel, while released keeps the words it
    // already has.
    void Start(const std::string& letters)
    {
        UseCatalogue({Pack("P1", {Category("C1", 0, {List("l", letters, {{letters}}), Cross("x")})})});
        Make();
        game->StartLevel(1);
        ShowGameScreen();
        wheel = game->letterWheel.Get();

        wheel->OnWordSelected.Add([this](const std::string& word) { released.push_back(word); });
    }
    LetterUI& Letter(size_t i) { return *wheel->LetterUIs()[i]; }
    engine::Vector2 Place(size_t i) { return Letter(i).RectT()->AnchoredPosition(); }
    std::string Selected() { return wheel->GetSelectedWord(); }

    LetterWheel* wheel = nullptr;
    std::vector<std::string> released;
};

TEST_F(WheelTest, ShufflesMoveTheFirstLetterAndLeaveALoneLetterInPlace)
{
    Start("A");
    std::vector<bool> animated;
    wheel->OnLetterScrambled.Add([&](bool a) { animated.push_back(a); });
    const engine::Vector2 alone = Place(0);
    wheel->Scramble(false);
    EXPECT_EQ(Place(0), alone);
    EXPECT_EQ(animated, std::vector<bool>({false}));

    // Start overwrites the pointer to this game, so it is switched off while live still points at
    // it.
    live->SetActive(false);
    Start("AB");
    // Two letters have only two places, so each shuffle must swap them. A shuffle that swapped
    // them half the time would pass all six rounds once in 64 runs.
    for (int i = 0; i < 6; ++i)
    {
        const engine::Vector2 before = Place(0);
        wheel->Scramble(false);
        EXPECT_NE(Place(0), before) << i;
    }
}

TEST_F(WheelTest, GoingBackTakesOffTheLastLetterOnlyDeepInsideThePreviousOne)
{
    Start("ABC");
    const float t = wheel->selectThreshold;
    // Places are measured from the wheel's centre, so p / length points outwards and subtracting
    // it moves inwards: from (0, 100) a distance of 30 gives (0, 70).
    const auto toward = [&](size_t i, float distance) {
        // A point `distance` from letter i, on the side facing the wheel's centre.
        const engine::Vector2 p = Place(i);
        const float length = std::sqrt(p.x * p.x + p.y * p.y);
        return p - p / length * distance;
    };
    struct Case
    {
        float distance; // from A, after A and B were chained
        const char* chain;
    };
    // Both points lie within the select threshold of A, yet only the nearer one takes B off: the
    // limit for going back lies between 0.84 and 0.9 of the threshold.
    const Case cases[] = {{0.9f * t, "AB"}, {0.84f * t, "A"}};
    for (const Case& c : cases)
    {
        wheel->UpdateSelection(Place(0));
        wheel->UpdateSelection(Place(1));
        ASSERT_EQ(Selected(), "AB");
        wheel->UpdateSelection(toward(0, c.distance));
        EXPECT_EQ(Selected(), c.chain) << c.distance;
        // Without this the next case would go on from the chain this one left.
        wheel->ClearSelectedLetters();
    }
    // Over a letter chained before the previous one, nothing happens.
    wheel->UpdateSelection(Place(0));
    wheel->UpdateSelection(Place(1));
    wheel->UpdateSelection(Place(2));
    wheel->UpdateSelection(Place(0));
    EXPECT_EQ(Selected(), "ABC");
}

TEST_F(WheelTest, ADragSpellsAWordAndTheReleaseResetsTheWheel)
{
    Start("ABC");
    // One letter is a word too.
    ASSERT_TRUE(player.SpellWord("B"));
    Play();
    EXPECT_EQ(released, std::vector<std::string>({"B"}));
    // After these frames the chain holds C and A but not B, and the finger is still down, so the
    // checks below see a drag under way.
    ASSERT_TRUE(player.SpellWord("CAB", false));
    Play(60);
    EXPECT_EQ(Selected(), "CA");
    EXPECT_EQ(wheel->GetState(), LetterWheel::State::Selecting);
    // One point for each chained letter and none for the finger.
    EXPECT_EQ(wheel->uiLine->LinePoints().size(), 2u);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Letter(2).GetTransform()->LocalScale().x, 1.25f * Letter(2).InitialScale.x, 1e-3f);
    // The shuffle is refused while the finger is down.
    const engine::Vector2 before = Place(0);
    wheel->Scramble();
    EXPECT_EQ(Place(0), before);

    // The finger lifts over A, the last letter chained, so the release itself adds nothing and the
    // word stays CA.
    engine::InputInjector::TouchUp(0, player.ScreenCenter(*Letter(0).RectT()));
    world.StepSeconds(0.5f);
    // The list already holds B from the first word, so only its end is compared.
    EXPECT_EQ(released.back(), "CA");
    EXPECT_TRUE(wheel->uiLine->LinePoints().empty());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(Letter(i).GetTransform()->LocalScale().x, Letter(i).InitialScale.x) << i;
        EXPECT_EQ(Letter(i).letterText->GetColor(), wheel->normalTextColor) << i;
        EXPECT_FALSE(Letter(i).selectedIndicator->GetGameObject()->ActiveSelf()) << i;
    }
}

TEST_F(WheelTest, AShuffleAnimatesForAThirdOfASecondAndRefusesASecondMeanwhile)
{
    Start("ABCD");
    std::vector<bool> animated;
    wheel->OnLetterScrambled.Add([&](bool a) { animated.push_back(a); });
    wheel->Scramble();
    EXPECT_TRUE(wheel->IsAnimatingLetters());
    wheel->Scramble();
    // Longer than one shuffle of a third of a second but shorter than two (0.67 s), so a second
    // one queued behind the first would still be moving here.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(wheel->IsAnimatingLetters());
    EXPECT_EQ(animated, std::vector<bool>({true}));
    EXPECT_EQ(sounds.back(), "shuffle");
}

// The advert banner along the bottom takes every touch that lands on it. With it up, a finger on
// any letter of any wheel, wherever the shuffle put it, starts a word.
class WheelUnderBannerTest : public WheelTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(WheelUnderBannerTest, EveryLetterTakesAPressWithTheBannerUp)
{
    // The parameter is the number of letters: 3 gives ABC and 7 gives the whole string, which is
    // the most it can supply.
    const std::string letters = std::string("ABCDEFG").substr(0, size_t(GetParam()));
    Start(letters);
    BannerView::Build("banner")->SetVisible(true);
    std::vector<std::string> expected;
    for (char letter : letters)
    {
        ASSERT_TRUE(player.SpellWord(std::string(1, letter)));
        Play();
        expected.emplace_back(1, letter);
    }
    // A press lost to the banner would leave this list short; one landing on another letter would
    // change its content.
    EXPECT_EQ(released, expected);
}

// Range leaves out its end, so the wheels have 3 to 7 letters.
INSTANTIATE_TEST_SUITE_P(LetterCounts, WheelUnderBannerTest, ::testing::Range(3, 8));

TEST_F(WheelTest, TheLineReachesForTheFingerOnlyPastTheThreshold)
{
    Start("ABC");
    wheel->lineFollowsFinger = true;
    // The wheel redraws with the finger on each drag: near A only A, far from it A and the finger.
    engine::InputInjector::TouchDown(0, player.ScreenCenter(*Letter(0).RectT()));
    world.Step();
    const engine::Vector2 screenA = player.ScreenCenter(*Letter(0).RectT());
    const engine::Vector2 towardCentre = player.ScreenCenter(*engine::RectTransform::From(wheel->GetTransform())) - screenA;
    // A vector one screen unit long, so the factors 40 and 90 below are exact distances from A.
    // The reach begins somewhere between the two.
    const engine::Vector2 step = towardCentre / std::sqrt(towardCentre.x * towardCentre.x + towardCentre.y * towardCentre.y);
    engine::InputInjector::TouchMove(0, screenA + step * 40.f);
    world.Step();
    EXPECT_EQ(wheel->uiLine->LinePoints().size(), 1u);
    engine::InputInjector::TouchMove(0, screenA + step * 90.f);
    world.Step();
    EXPECT_EQ(wheel->uiLine->LinePoints().size(), 2u);
    engine::InputInjector::TouchUp(0, screenA + step * 90.f);
    world.Step(2);
}

TEST_F(WheelTest, TheBoxShowsTheChainAndItsFeedbackEndsCleanly)
{
    Start("ART");
    Lexicrest::SelectedLetters& box = *game->selectedLetters;
    auto* group = box.container->GetComponent<engine::CanvasGroup>();
    box.SetSelectedLetters("AR", Level().categoryInfo->theme.get());
    EXPECT_EQ(box.selectedLettersText->GetText(), "AR");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    // A wrong word shakes and fades; a new chain cuts that short and shows the box whole.
    box.Shake();
    world.StepSeconds(0.35f);
    EXPECT_LT(group->Alpha(), 1.f);
    box.SetSelectedLetters("A", nullptr);
    // Long enough for the interrupted fade to show if it were still running: the box would not be
    // whole and centred after it.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(engine::RectTransform::From(box.container->GetTransform())->AnchoredPosition().x, 0.f);
    // The copies a correct or an extra word flies away go when their fade ends.
    const int children = box.GetTransform()->ChildCount();

    box.FadeUpText();
    box.FadeTextTo(engine::RectTransform::From(game->extraWords->GetTransform()));
    EXPECT_EQ(box.TextCopies(), 2);
    // The box's own text turns clear at once, leaving just the flying copies to be seen.
    EXPECT_FLOAT_EQ(box.selectedLettersText->GetColor().a, 0.f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(box.TextCopies(), 0);
    EXPECT_EQ(box.GetTransform()->ChildCount(), children);
}

} // namespace
} // namespace wordgame_test
