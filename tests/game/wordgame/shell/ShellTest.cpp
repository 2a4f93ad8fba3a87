/*
 * Builds a small catalogue, starts the game on the shared fixture and reads the results back from
 * the live UI objects: the phone's opening and closing, the home screen, the top bar, the lists
 * and the letter previews. The last test needs no game and sets up bare rectangles for the scaling
 * and background components. Tests that start the game install the catalogue before Make, and
 * popups are recorded before levels are completed. They then step the world by set numbers of
 * seconds, so many expected values hold only for those exact waits.
 */
#include "../play/WordGameFixture.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/wordgame/lists/LevelPreviewText.h"
#include "game/wordgame/lists/ListItems.h"
#include "game/wordgame/phone/PhoneTransitionUI.h"
#include "game/wordgame/ui/BackgroundUI.h"
#include "game/wordgame/ui/ScaleToFit.h"
#include "engine/ui/Image.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <cmath>

namespace wordgame_test
{
namespace
{
using Lexicrest::LC_UIController;
using WrenfieldGames::LC_ScreenManager;

// The false argument leaves out components on inactive objects, so rows that are switched off do
// not count towards the sizes checked below. The tests index the result as display order.
template <class T> std::vector<T*> ActiveUnder(engine::Transform* parent)
{
    std::vector<T*> found;
    for (T* item : parent->GetGameObject()->GetComponentsInChildren<T>(false))
        found.push_back(item);
    return found;
}

// Shortcuts for the tests that run the whole game. UI() and Screens() dereference the singleton on
// each call, so they are for use after Make().
class ShellTest : public WordGameFixture
{
protected:
    // P1: C1 (levels 1, 2), C2 (3, 4); P2: C3 (5, 6) and an empty C4.
    void Catalogue()
    {
        // Level numbers run on across categories and packs, so a category starts one after all the
        // levels before it: C3 starts at 2 + 2 + 1 = 5. The tests rely on these numbers, for
        // example level 3 being the first of C2.
        UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), Cross("b")}), Category("C2", 0, {Cross("c"), Cross("d")})}),
                      Pack("P2", {Category("C3", 0, {Cross("e"), Cross("f")}), Category("C4", 0, {})})});
    }
    // Plays levels 1 to count in order by handing every board word straight to the game, with no
    // finger on the wheel. Level() is read again after each StartLevel because the words belong to
    // the level just started.
    void CompleteLevels(int count)
    {
        for (int level = 1; level <= count; ++level)
        {
            game->StartLevel(level);
            for (const Lexicrest::WordData& word : Level().levelData->Words())
                game->OnWordSelected(word.Word);
        }
        world.StepSeconds(2.f); // the popups' delays pass; the recorded popups stay shut
    }
    LC_UIController& UI() { return *LC_UIController::Instance(); }
    LC_ScreenManager& Screens() { return *LC_ScreenManager::Instance(); }
    float CanvasAlpha() { return UI().mainCanvasGroup->Alpha(); }
    // An object without a CanvasGroup counts as fully opaque, so it can pass a case that expects 1
    // but never one that expects 0.
    float AlphaOf(engine::GameObject* object)
    {
        auto* group = object->GetComponent<engine::CanvasGroup>();
        return group ? group->Alpha() : 1.f;
    }
};

// Four of the six levels are done first, so the next is level 5, and both the started level and
// the button label must say so. The opening is sampled halfway, at 0.4 s, and again at 1 s when it
// has finished.
TEST_F(ShellTest, OpeningGrowsThePhoneIntoTheNextLevelAndClosingFoldsItAway)
{
    Catalogue();
    Make(true, false);
    Record("level_complete");
    CompleteLevels(4);
    int hidden = 0;
    // The callback belongs to the closing, not the opening: it is handed over here but must stay
    // silent until HideGame.
    game->ShowGame([&] { ++hidden; });
    // While the phone opens the interface is there but clear, on the empty phone screen.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(UI().IsGameOpen());
    EXPECT_EQ(CanvasAlpha(), 0.f);
    EXPECT_EQ(Screens().CurrentScreenId(), "phone");
    EXPECT_TRUE(UI().phoneTransitionUI->GetGameObject()->ActiveSelf());
    world.StepSeconds(0.6f);
    EXPECT_EQ(CanvasAlpha(), 1.f);
    EXPECT_EQ(Screens().CurrentScreenId(), "game");
    EXPECT_EQ(Level().levelData->GameLevelNumber, 5);
    EXPECT_EQ(UI().playButtonText->GetText(), "PLAY LEVEL 5");
    EXPECT_FALSE(UI().phoneTransitionUI->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(UI().mainBackgroudObject->ActiveSelf());

    game->HideGame();
    // No frame has passed since HideGame, so the callback, the phone and the screen change must
    // all happen inside that call. The clear canvas and the hidden background are only expected a
    // frame later.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(UI().phoneTransitionUI->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Screens().CurrentScreenId(), "phone");
    world.Step();
    EXPECT_EQ(CanvasAlpha(), 0.f);
    EXPECT_FALSE(UI().mainBackgroudObject->ActiveSelf());
    world.Step(); // the closing clip's start event hides the interface
    EXPECT_FALSE(UI().IsGameOpen());
    world.StepSeconds(1.f);
    // Still 1 after the closing clip has run out, so the clip's end must not raise the callback a
    // second time.
    EXPECT_EQ(hidden, 1);
}

// With both levels done there is no next level to open, so the game has to fall back to the main
// screen instead of the game screen.
TEST_F(ShellTest, ACompletedCatalogueOpensOnHomeWithoutAPlayButton)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), Cross("b")})})});
    Make(true, false);
    Record("level_complete");
    CompleteLevels(2);
    // Read before opening, to show that the label is left alone when the button is hidden rather
    // than given the number of a level that does not exist.
    const std::string label = UI().playButtonText->GetText();
    game->ShowGame(nullptr);
    world.StepSeconds(1.2f);
    EXPECT_EQ(Screens().CurrentScreenId(), "main");
    EXPECT_FALSE(UI().playButton->ActiveSelf());
    EXPECT_EQ(UI().playButtonText->GetText(), label);
    EXPECT_EQ(Level().levelData->GameLevelNumber, 2); // nothing new started
}

// Pack and category names show on the level screen, and the level label on the game screen. The
// moves run in sequence, so a fade that failed to start would leave the previous case's alpha
// behind.
TEST_F(ShellTest, TheTopBarFadesByTheScreensLeftAndShown)
{
    Catalogue();
    Make();
    game->StartLevel(3);
    struct Case
    {
        const char* from;
        const char* to;
        float back, packAndCategory, level;
    };
    // Each case starts from the last one's alphas.
    for (const Case& c : {Case{"main", "game", 1.f, 0.f, 1.f}, Case{"game", "level", 0.f, 1.f, 0.f},
                          Case{"level", "pack", 0.f, 0.f, 0.f}, Case{"pack", "main", 1.f, 0.f, 0.f}})
    {
        UI().OnSwitchingScreens(c.from, c.to);
        // The wait follows the configured duration plus a small margin, so each fade has ended and
        // its final alpha can be compared directly.
        world.StepSeconds(UI().topBarAnimDuration + 0.05f);
        EXPECT_FLOAT_EQ(AlphaOf(UI().topBarBackButton.Get()), c.back) << c.from << " > " << c.to;
        EXPECT_FLOAT_EQ(AlphaOf(UI().topBarPackText->GetGameObject()), c.packAndCategory) << c.from << " > " << c.to;
        EXPECT_FLOAT_EQ(AlphaOf(UI().topBarCategoryText->GetGameObject()), c.packAndCategory) << c.from << " > " << c.to;
        EXPECT_FLOAT_EQ(AlphaOf(UI().topBarLevelText->GetGameObject()), c.level) << c.from << " > " << c.to;
    }
    // The texts come from level 3, started before the moves: it is the first level of C2 in P1.
    // They keep their values even where the last move left them clear.
    EXPECT_EQ(UI().topBarPackText->GetText(), "P1");
    EXPECT_EQ(UI().topBarCategoryText->GetText(), "C2");
    EXPECT_EQ(UI().topBarLevelText->GetText(), "LEVEL 3");
}

// Follows the lists through three states: nothing selected, C2 picked by a tap, and C2 rebuilt
// after one of its levels is done.
TEST_F(ShellTest, ListsFollowTheCatalogueAndAPickedCategoryOpensItsLevels)
{
    Catalogue();
    Make();
    Record("level_complete");
    CompleteLevels(2);
    // With no pack or category selected, UpdateUI has no category to list levels for, which is why
    // the level list must be empty further down.
    UI().selectedPackInfo = nullptr;
    UI().selectedCategoryInfo = nullptr;
    UI().UpdateUI();
    const auto packs = ActiveUnder<Lexicrest::PackItemUI>(UI().packListContainer.Get());
    // ASSERT and not EXPECT, since indexing a shorter list below would read past its end.
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[1]->displayNameText->GetText(), "P2");
    // Category rows sit below the same container as the pack rows, so one search returns those of
    // both packs in order and index 1 is C2.
    const auto categories = ActiveUnder<Lexicrest::CategoryItemUI>(UI().packListContainer.Get());
    ASSERT_EQ(categories.size(), 4u);
    struct Row
    {
        const char* name;
        const char* levels;
        bool play, locked, completed;
    };
    // C1 is done, C2 is next, C3 waits behind it, C4 has no levels (and nothing to lock).
    const Row rows[] = {{"C1", "Levels 1 - 2", false, false, true},
                        {"C2", "Levels 3 - 4", true, false, false},
                        {"C3", "Levels 5 - 6", false, true, false},
                        {"C4", "THERE ARE NO LEVELS IN THIS CATEGORY!", true, false, false}};
    for (size_t i = 0; i < 4; ++i)
    {
        const Lexicrest::CategoryItemUI& item = *categories[i];
        EXPECT_EQ(item.categoryNameText->GetText(), rows[i].name);
        EXPECT_EQ(item.numberOfLevelsText->GetText(), rows[i].levels) << rows[i].name;
        EXPECT_EQ(item.playIcon->ActiveSelf(), rows[i].play) << rows[i].name;
        EXPECT_EQ(item.lockedIcon->ActiveSelf(), rows[i].locked) << rows[i].name;
        EXPECT_EQ(item.completedIcon->ActiveSelf(), rows[i].completed) << rows[i].name;
        // A row can be pressed whenever it is not locked, so the finished C1 and the empty C4
        // respond too and only C3 refuses.
        EXPECT_EQ(item.GetComponent<engine::Button>()->IsInteractable(), !rows[i].locked) << rows[i].name;
    }
    EXPECT_TRUE(ActiveUnder<Lexicrest::LevelItemUI>(UI().levelListContainer.Get()).empty());

    // The player taps C2: its two levels, the next (3) pulsing.
    Screens().Show("pack", false, true);
    world.Step(2);
    ASSERT_TRUE(player.TapRect(*engine::RectTransform::From(categories[1]->GetTransform())));
    Play();
    world.Step();
    EXPECT_EQ(Screens().CurrentScreenId(), "level");
    const auto levels = ActiveUnder<Lexicrest::LevelItemUI>(UI().levelListContainer.Get());
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->displayNameText->GetText(), "LEVEL 3");
    world.StepSeconds(0.5f);
    // A pulse is recognised by a scale other than 1, so the half second before this must not end
    // at a moment when the pulse passes through 1.
    EXPECT_NE(levels[0]->GetTransform()->LocalScale().x, 1.f);
    EXPECT_EQ(levels[1]->GetTransform()->LocalScale().x, 1.f);
    EXPECT_TRUE(levels[1]->lockedIndicator->ActiveSelf());

    // Rebuilt once level 3 is done, 3 stops where it is at scale 1 and 4 pulses.
    game->StartLevel(3);
    for (const Lexicrest::WordData& word : Level().levelData->Words())
        game->OnWordSelected(word.Word);
    // The 1 is the category's index within the pack, so this picks C2 again and rebuilds its rows
    // with level 3 now complete.
    UI().OnCategorySelected(game->PackInfos()[0], 1);
    world.StepSeconds(0.5f);
    const auto again = ActiveUnder<Lexicrest::LevelItemUI>(UI().levelListContainer.Get());
    ASSERT_EQ(again.size(), 2u);
    // The half second gives a pulse left over on the first row time to show itself.
    EXPECT_EQ(again[0]->GetTransform()->LocalScale().x, 1.f);
    EXPECT_NE(again[1]->GetTransform()->LocalScale().x, 1.f);
}

TEST_F(ShellTest, APreviewLaysItsLettersOnACircleSizedByItsLetterCount)
{
    Catalogue();
    Make();
    Lexicrest::LevelItemUI& item = *UI().levelItemUI;
    Lexicrest::LevelPreviewText& preview = *item.levelPreview;
    // Taken before any Setup call, because Setup changes the radius of this same preview.
    const float defaultRadius = preview.Radius();
    struct Case
    {
        const char* letters;
        float radius;
    };
    // Settings cover 3 to 7 letters; 8 falls back to what the template had.
    for (const Case& c : {Case{"ABCD", item.letterPreviewSettings[1].radius}, Case{"ABCDEFGH", defaultRadius}})
    {
        Lexicrest::LevelData level(R"({"id":"p","type":1,"letters":")" + std::string(c.letters) + R"(","words":[]})", "p");
        item.Setup(level, nullptr);
        EXPECT_FLOAT_EQ(preview.Radius(), c.radius) << c.letters;
    }
    // Four letters sit at the top, the left, the bottom and the right, each glyph upright.
    preview.SetText("ABCD");
    preview.SetRadius(50.f);
    const auto& vertices = preview.GetMesh().Vertices();
    // Each letter is one quad of four vertices, so four letters give 16.
    ASSERT_EQ(vertices.size(), 16u);
    // Letters start at the top and go round anticlockwise in steps of 360 / 4 = 90 degrees, so the
    // second lands at x -50.
    const engine::Vector2 centres[] = {{0.f, 50.f}, {-50.f, 0.f}, {0.f, -50.f}, {50.f, 0.f}};
    for (size_t k = 0; k < 4; ++k)
    {
        const auto* quad = &vertices[k * 4];
        // Vertices 0 and 2 are opposite corners, so their average is the middle of the glyph.
        const engine::Vector2 centre((quad[0].position.x + quad[2].position.x) / 2.f,
                                     (quad[0].position.y + quad[2].position.y) / 2.f);
        EXPECT_NEAR(centre.x, centres[k].x, 1e-3f) << k;
        EXPECT_NEAR(centre.y, centres[k].y, 1e-3f) << k;
        // Corner 0 must lie left of corner 1 and above corner 3, which fails if the glyph is
        // turned along with its place on the circle.
        EXPECT_LT(quad[0].position.x, quad[1].position.x);
        EXPECT_GT(quad[0].position.y, quad[3].position.y);
    }
}

TEST_F(ShellTest, ScaleToFitShrinksIntoItsParentAndThePatternDriftsAtAFifthOfItsWidthASecond)
{
    engine::GameObject* parent = engine::GameObject::Create<engine::RectTransform>("Room");
    engine::RectTransform::From(parent->GetTransform())->SetSizeDelta({200.f, 100.f});
    engine::GameObject* child = engine::GameObject::Create<engine::RectTransform>("Fits", parent->GetTransform());
    child->AddComponent<Lexicrest::ScaleToFit>();
    auto* rect = engine::RectTransform::From(child->GetTransform());
    struct Case
    {
        engine::Vector2 size;
        float scale;
    };
    // The scale is the smallest of 1, 200 / width and 100 / height. 800 x 200 gives min(1, 0.25,
    // 0.5) = 0.25, while 100 x 50 stays at 1 although it could double, so nothing is enlarged.
    for (const Case& c : {Case{{100.f, 50.f}, 1.f}, Case{{400.f, 50.f}, 0.5f}, Case{{100.f, 400.f}, 0.25f},
                          Case{{800.f, 200.f}, 0.25f}})
    {
        rect->SetSizeDelta(c.size); // a size change fits it again
        EXPECT_FLOAT_EQ(rect->LocalScale().x, c.scale) << c.size.x << " x " << c.size.y;
        EXPECT_FLOAT_EQ(rect->LocalScale().y, c.scale) << c.size.x << " x " << c.size.y;
        EXPECT_FLOAT_EQ(rect->LocalScale().z, 1.f);
    }
    // Without a parent rectangle nothing changes.
    engine::GameObject* alone = engine::GameObject::Create<engine::RectTransform>("Alone");
    engine::RectTransform::From(alone->GetTransform())->SetSizeDelta({900.f, 900.f});
    alone->AddComponent<Lexicrest::ScaleToFit>();
    // The component is attached by now, so this resize reaches it as well and must still leave the
    // scale alone.
    engine::RectTransform::From(alone->GetTransform())->SetSizeDelta({1000.f, 900.f});
    EXPECT_EQ(alone->GetTransform()->LocalScale(), engine::Vector3(1.f, 1.f, 1.f));

    // A 600 wide backdrop: a tile at x 0 drifts 420 to x -420 in 14 s, then re-enters at 540.
    engine::GameObject* backdrop = engine::GameObject::Create<engine::RectTransform>("Backdrop");
    // Kept inactive until the container is assigned, because the drift starts when the component
    // is enabled and needs the container then.
    backdrop->SetActive(false);
    auto* container = engine::RectTransform::From(
        engine::GameObject::Create<engine::RectTransform>("Pattern", backdrop->GetTransform())->GetTransform());
    container->SetSizeDelta({600.f, 300.f});
    engine::GameObject* tile = engine::GameObject::Create<engine::RectTransform>("Tile", container->GetTransform());
    tile->AddComponent<engine::Image>();
    auto* tileRect = engine::RectTransform::From(tile->GetTransform());
    tileRect->SetAnchoredPosition({0.f, 30.f});
    auto* background = backdrop->AddComponent<Lexicrest::BackgroundUI>();
    background->patternContainer = container;
    background->ApplyTheme(nullptr); // no theme: ignored
    backdrop->SetActive(true);
    world.StepSeconds(7.f);
    // The drift is 30 units a second, so 7 s moves the tile by 210.
    EXPECT_NEAR(tileRect->AnchoredPosition().x, -210.f, 2.f);
    EXPECT_FLOAT_EQ(tileRect->AnchoredPosition().y, 30.f);
    world.StepSeconds(7.05f);
    // Back at the right edge, it now crosses 960 in 32 s.
    EXPECT_NEAR(tileRect->AnchoredPosition().x, 540.f - 0.05f * 30.f, 2.f);
    world.StepSeconds(16.f);
    // Now 16.05 s after the wrap: 540 - 481.5 = 58.5.
    EXPECT_NEAR(tileRect->AnchoredPosition().x, 540.f - 16.05f * 30.f, 2.f);
    // Enabled again, it starts over from its place.
    backdrop->SetActive(false);
    backdrop->SetActive(true);
    // Compared without stepping a frame, so enabling itself must put the tile back where it stood
    // before the first drift, not where it was when switched off.
    EXPECT_EQ(tileRect->AnchoredPosition(), engine::Vector2(0.f, 30.f));
}

} // namespace
} // namespace wordgame_test
