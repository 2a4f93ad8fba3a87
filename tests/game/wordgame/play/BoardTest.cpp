#include "WordGameFixture.h"

#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/board/ExtraWords.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/flight/FloatingLetterUI.h"
#include "game/wordgame/flight/FloatingWordUI.h"

namespace wordgame_test
{
namespace
{
using Lexicrest::WordBoardCell;
using Lexicrest::WordBoardGrid;
using Lexicrest::WordBoardList;
using State = WordBoardCell::State;

TEST(WordBoardSizes, CellsFitTheBoardUpToTheirLargestSide)
{
    EXPECT_FLOAT_EQ(WordBoardGrid::CellSizeFor(5, 5, 600.f, 600.f, 200.f, 10.f), 112.f);
    EXPECT_FLOAT_EQ(WordBoardGrid::CellSizeFor(5, 5, 1200.f, 1200.f, 200.f, 10.f), 200.f);
    EXPECT_FLOAT_EQ(WordBoardGrid::CellSizeFor(2, 8, 600.f, 600.f, 200.f, 10.f), 66.25f);
}

TEST(WordBoardColumns, WordsFillUpToThreeColumnsTopToBottom)
{
    struct Case
    {
        int words;
        std::vector<int> columns;
    };
    const Case cases[] = {{0, {}}, {5, {5}}, {7, {4, 3}}, {12, {4, 4, 4}}, {16, {6, 5, 5}}, {20, {7, 7, 6}}};
    for (const Case& c : cases)
        EXPECT_EQ(WordBoardList::ColumnSizes(c.words, 3, 5), c.columns) << c.words;
}

class BoardTest : public WordGameFixture
{
protected:
    WordBoardGrid& Board() { return *game->wordBoardGrid; }
    WordBoardCell& Cell(int row, int col) { return *Board().CellAt(row, col); }
    float Alpha(engine::Graphic* graphic) { return graphic->GetColor().a; }
};

TEST_F(BoardTest, CoinCellsPayOnceWhenFirstRevealedAndNotOnAReplay)
{
    // ART's T and RAT's A carry coins; ART's R is shared with RAT.
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a", {1, 2}, {1}), Cross("b")})})});
    Make();
    game->StartLevel(1);
    EXPECT_TRUE(Cell(0, 1).HasCoin);
    EXPECT_TRUE(Cell(0, 1).coinObject->ActiveSelf());
    game->OnWordSelected("ART"); // the shared R and the T pay
    EXPECT_EQ(game->Coins(), 502);
    EXPECT_FALSE(Cell(0, 1).coinObject->ActiveSelf());
    game->ShowFreeHint(); // RAT's A: a hint on a coin cell pays it
    EXPECT_EQ(game->Coins(), 503);
    game->OnWordSelected("RAT"); // its R paid with ART, its A with the hint
    EXPECT_EQ(game->Coins(), 503);
    world.StepSeconds(1.f);

    game->StartLevel(1); // a replay shows no coins
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            if (WordBoardCell* cell = Board().CellAt(row, col))
            {
                EXPECT_FALSE(cell->HasCoin) << row << col;
            }
        }

}

TEST_F(BoardTest, ListCoinsShowAndPayOnlyAboveTheLastCompletedLevel)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {List("l", "ART", {{"ART", false, 0, 0, {}, true}, {"TAR"}}), Cross("x")})})});
    Make();
    game->StartLevel(1);
    const auto art = game->wordBoardList->GetWordGridCells(*Level().levelData->GetLevelWordData("ART"));
    ASSERT_EQ(art.size(), 3u);
    EXPECT_TRUE(art[0]->HasCoin);
    game->OnWordSelected("ART");
    EXPECT_EQ(game->Coins(), 503);
    game->OnWordSelected("TAR");
    world.StepSeconds(1.f);
    game->StartLevel(1);
    for (auto* cell : game->wordBoardList->GetWordGridCells(*Level().levelData->GetLevelWordData("ART")))
        EXPECT_FALSE(cell->HasCoin);
    game->OnWordSelected("ART");
    EXPECT_EQ(game->Coins(), 503);
}

TEST_F(BoardTest, CellStatesOnlyRiseAndAnimateFromWhereTheyWere)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Make();
    game->StartLevel(1);
    world.StepSeconds(1.f);
    WordBoardCell& a = Cell(0, 0);
    EXPECT_FLOAT_EQ(Alpha(a.letterText.Get()), 0.f);
    // Blank to hint: the letter fades and scales in over the board's duration.
    Board().SetWordBoardState(a, State::Hint, true, 0.f);
    EXPECT_FLOAT_EQ(Alpha(a.letterText.Get()), 0.f);
    EXPECT_FLOAT_EQ(a.letterText->GetTransform()->LocalScale().x, 0.f);
    world.StepSeconds(0.25f);
    EXPECT_GT(Alpha(a.letterText.Get()), 0.2f);
    EXPECT_LT(Alpha(a.letterText.Get()), 0.9f);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(a.letterText.Get()), 1.f);
    EXPECT_EQ(a.letterText->GetColor().r, a.normalTextColor.r);
    // Hint to found: the letter goes to its found colour, the background fades in.
    Board().SetWordBoardState(a, State::Found, true, 0.f);
    world.StepSeconds(0.6f);
    EXPECT_EQ(a.letterText->GetColor(), a.foundTextColor);
    EXPECT_FLOAT_EQ(Alpha(a.letterBackground.Get()), 1.f);
    // A found cell never changes again.
    Board().SetWordBoardState(a, State::Hint, true, 0.f);
    EXPECT_EQ(a.CurrentState, State::Found);
}

TEST_F(BoardTest, TheIntroGrowsCellsInRowOrderAndTheTenthStartsAfterAThirdOfASecond)
{
    // Ten cells: ARTS and STAR across rows 0 and 2, joined by two words down.
    UseCatalogue({Pack("P1", {Category("C1", 0, {Grid("g", "RATS", 3, 4,
                                                      {{"ARTS", false, 0, 0}, {"STAR", false, 2, 0},
                                                       {"RAT", true, 0, 1}, {"SAR", true, 0, 3}}),
                                                 Cross("x")})})});
    Make();
    game->StartLevel(1);
    std::vector<WordBoardCell*> cells;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if (WordBoardCell* cell = Board().CellAt(row, col))
                cells.push_back(cell);
    ASSERT_EQ(cells.size(), 10u);
    const float full = Board().GridCellSize() / 200.f;
    const auto scale = [&](int k) { return cells[size_t(k - 1)]->GetTransform()->LocalScale().x; };
    world.Step(10); // a third of a second
    EXPECT_GT(scale(9), 0.f);
    EXPECT_FLOAT_EQ(scale(10), 0.f);
    world.Step(1);
    EXPECT_GT(scale(10), 0.f);
    world.StepSeconds(0.4f);
    EXPECT_NEAR(scale(10), full, 1e-4f);
}

TEST_F(BoardTest, AWordSpelledAgainShakesAcrossItsDirectionAndComesBack)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Make();
    game->StartLevel(1);
    world.StepSeconds(1.f);
    game->OnWordSelected("RAT");
    world.StepSeconds(1.f);
    game->OnWordSelected("RAT");
    EXPECT_EQ(sounds.back(), "word-already-found");
    // RAT runs down: its cells shake sideways, neighbours in opposite senses.
    const auto x = [&](int row) { return engine::RectTransform::From(Cell(row, 1).GetTransform())->AnchoredPosition(); };
    // Each step moves for 0.05 s and waits 0.05 s; at 30 frames a second the waits end on frames.
    world.Step(2);
    EXPECT_NEAR(x(0).x, 10.f, 0.5f);
    EXPECT_NEAR(x(1).x, -10.f, 0.5f);
    EXPECT_FLOAT_EQ(x(0).y, 0.f);
    world.Step(5);
    EXPECT_NEAR(x(0).x, -10.f, 0.5f);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(x(0).x, 0.f);
    EXPECT_FLOAT_EQ(x(1).x, 0.f);

    // An extra word spelled again shakes the counter.
    game->OnWordSelected("tar");
    world.StepSeconds(0.5f);
    auto* counter = engine::RectTransform::From(game->extraWords->GetTransform());
    const float rest = counter->AnchoredPosition().x;
    game->OnWordSelected("TAR");
    world.Step(2);
    EXPECT_NEAR(counter->AnchoredPosition().x, rest + 10.f, 0.5f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(counter->AnchoredPosition().x, rest);
}

TEST_F(BoardTest, CellsWithANeighbourAcrossTheWordTakeTheCrossingStyleAlsoAtTheEdge)
{
    // ART across the top row and RAT down the middle: only ART's R has a cell below it; the
    // board's edge above row 0 finds no cell.
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Make();
    game->StartLevel(1);
    game->OnWordSelected("ART");
    EXPECT_TRUE(Cell(0, 1).crossLetterBackground->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Cell(0, 1).letterBackground->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Cell(0, 0).crossLetterBackground->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Cell(0, 0).letterBackground->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Board().CellAt(-1, 1), nullptr);
    EXPECT_EQ(Board().CellAt(0, 3), nullptr);
}

TEST_F(BoardTest, FlightsLeaveOneAfterAnotherFromTheBoxAndStopWhenTheBoardClears)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), List("l", "ART", {{"ART"}, {"TAR"}})})})});
    Make();
    game->StartLevel(1);
    world.StepSeconds(1.f);
    Lexicrest::FloatingWordUI& flight = *game->floatingWordUI;
    const auto box = engine::RectTransform::From(flight.selectedLetters.Get());
    engine::RectTransform* own = engine::RectTransform::From(flight.GetTransform());
    (void)own;
    // Three letters: 100 apart around the box, -150, -50 and +50 from it.
    std::vector<float> offsets;
    for (int i = 0; i < 3; ++i)
    {
        Lexicrest::FloatingLetterUI* letter = flight.GetFloatingLetter("A", i, 3);
        auto* rect = engine::RectTransform::From(letter->GetTransform());
        rect->SetPosition(rect->Position()); // the world position decides, not the anchors
        offsets.push_back(rect->Position().x - box->Position().x);
    }
    const float unit = box->GetTransform()->LossyScale().x;
    EXPECT_NEAR(offsets[0] / unit, -150.f, 0.5f);
    EXPECT_NEAR(offsets[1] / unit, -50.f, 0.5f);
    EXPECT_NEAR(offsets[2] / unit, 50.f, 0.5f);
    world.Step();

    // A found word's cells light up as their letters land, 0.03 s apart.
    game->OnWordSelected("ART");
    EXPECT_FLOAT_EQ(Alpha(Cell(0, 0).letterText.Get()), 0.f);
    world.StepSeconds(0.55f); // 0.2 grow + 0.03 wait + 0.3 flight
    EXPECT_GT(Alpha(Cell(0, 0).letterText.Get()), 0.f);
    EXPECT_EQ(Cell(0, 0).PreviousState, State::Found);
    EXPECT_NE(Cell(0, 2).PreviousState, State::Found);
    world.StepSeconds(1.f);
    EXPECT_EQ(flight.Flying(), 0);

    // RAT's R was found with ART: it flies but does not animate again.
    game->OnWordSelected("RAT");
    const float rAlpha = Alpha(Cell(0, 1).letterText.Get());
    EXPECT_FLOAT_EQ(rAlpha, 1.f);
    // A level change in mid-flight takes the letters back without landing them.
    world.StepSeconds(0.1f);
    EXPECT_EQ(flight.Flying(), 3);
    game->StartLevel(2);
    EXPECT_EQ(flight.Flying(), 0);
    world.StepSeconds(1.f);
}

} // namespace
} // namespace wordgame_test
