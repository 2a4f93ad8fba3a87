/*
 * Lays out a crossword from pooled objects in two layers: a placement for every grid position,
 * which the layout group arranges, and a letter cell inside those placements that a word covers.
 * Setup clears the previous level, sizes the grid to its own rect, fills in the letters, replays
 * stored progress and starts the intro, in that order. Crossing words share one cell, so the code
 * that fills or reveals a cell has to cope with meeting it twice. Clear undoes a level by stopping
 * the intro and returning both layers to their pools.
 */
#include "game/wordgame/board/WordBoardGrid.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"

#include <algorithm>

namespace Lexicrest
{

namespace
{
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent)
{
    return engine::RectTransform::From(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->GetTransform());
}
} // namespace

// The pools, the container and the current level's cells are not carried over.
WordBoardGrid::WordBoardGrid(const WordBoardGrid& other)
    : WordBoard(other), maxCellSize(other.maxCellSize), cellSpacing(other.cellSpacing),
      wordBoardCellTemplate(other.wordBoardCellTemplate)
{
}

void WordBoardGrid::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(wordBoardCellTemplate);
}

// The largest square cell that fits both ways, up to maxCellSize. For 5 rows and 8 columns in 800
// by 600 with spacing 10 and a maximum of 100, height allows (600 - 40) / 5 = 112 and width (800 -
// 70) / 8 = 91.25, so the result is 91.25.
float WordBoardGrid::CellSizeFor(int rows, int cols, float width, float height, float maxCellSize,
                                 float spacing)
{
    if (rows <= 0 || cols <= 0)
        return 0.f;
    return std::min({maxCellSize, (height - spacing * float(rows - 1)) / float(rows),
                     (width - spacing * float(cols - 1)) / float(cols)});
}

// Runs once; Setup calls it too, so an earlier call is optional.
void WordBoardGrid::Initialize()
{
    if (initialized)
        return;
    initialized = true;
    engine::RectTransform* templateRect = MakeRect("cell_template", GetTransform());
    templateRect->GetGameObject()->SetActive(false);
    cellPlacementTemplate = templateRect->GetGameObject();
    engine::Transform* pool = ObjectPool::CreatePoolContainer(GetTransform(), "pool_container");
    cellPlacementPool = ObjectPool(templateRect->GetGameObject(), 9, pool);
    if (wordBoardCellTemplate)
        wordBoardCellPool = ObjectPool(wordBoardCellTemplate->GetGameObject(), 9, pool);

    engine::RectTransform* container = MakeRect("board_container", GetTransform());
    container->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    container->SetPivot({0.5f, 0.5f});
    container->SetAnchoredPosition({0.f, 0.f});
    auto* layout = container->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto* fitter = container->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    boardContainer = container;
}

// Null both outside the board and at a position without a letter, so callers can probe neighbours
// without checking bounds.
WordBoardCell* WordBoardGrid::CellAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= int(wordBoardCells.size()) ||
        col >= int(wordBoardCells[size_t(row)].size()))
        return nullptr;
    return wordBoardCells[size_t(row)][size_t(col)].Get();
}

std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& wordData)
{
    std::vector<WordBoardCell*> cells;
    for (int i = 0; i < wordData.Length(); ++i)
        if (WordBoardCell* cell = CellAt(wordData.RowOf(i), wordData.ColOf(i)))
            cells.push_back(cell);
    return cells;
}

bool WordBoardGrid::ShakesAlongX(const WordData& word) const
{
    return word.IsVerticalOnBoard;
}

void WordBoardGrid::Clear()
{
    // Raised first, while the cells are still in place for listeners. The tweens must then stop
    // before the cells go back to the pool, or they would keep scaling cells reused by the next
    // level.
    OnCleared.Invoke();
    // The intro's own handles: killing by target would search every tween once per cell.
    for (engine::Tween& intro : introTweens)
        intro.Kill();
    introTweens.clear();
    cellPlacementPool.ReturnAllObjectsToPool();
    wordBoardCellPool.ReturnAllObjectsToPool();
    cellPlacements.clear();
    wordBoardCells.clear();
    rows = cols = 0;
}

void WordBoardGrid::Setup(const ActiveLevel& level)
{
    Initialize();
    Clear();
    LevelData& data = *level.levelData;
    rows = data.BoardRows();
    cols = data.BoardCols();
    engine::RectTransform* own = RectT();
    const engine::Vector2 size = own ? own->GetRect().Size() : engine::Vector2(0.f);
    gridCellSize = CellSizeFor(rows, cols, size.x, size.y, maxCellSize, cellSpacing);
    if (auto* layout = boardContainer
                           ? boardContainer->GetGameObject()->GetComponent<engine::GridLayoutGroup>()
                           : nullptr)
    {
        layout->SetConstraintCount(std::max(1, cols));
        layout->SetSpacing({cellSpacing, cellSpacing});
        layout->SetCellSize({gridCellSize, gridCellSize});
    }

    cellPlacements.assign(size_t(rows), {});
    // A null entry marks a position no word covers.
    wordBoardCells.assign(size_t(rows), std::vector<engine::Ref<WordBoardCell>>(size_t(cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
        {
            engine::GameObject* placement = cellPlacementPool.GetObject(boardContainer.Get());
            placement->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            auto* rect = engine::RectTransform::From(placement->GetTransform());
            // The layout group places children in sibling order, and pooled objects may return in
            // any order. Moving each to the end makes the order row by row, and positions without
            // a letter still hold their space.
            rect->SetAsLastSibling();
            cellPlacements[size_t(r)].emplace_back(rect);
        }

    const int lastCompleted =
        LC_GameController::Instance() ? LC_GameController::Instance()->LastCompletedLevelNumber() : 0;
    const PackTheme* theme = level.categoryInfo ? level.categoryInfo->theme.get() : nullptr;
    for (const WordData& word : data.Words())
        for (int i = 0; i < word.Length(); ++i)
        {
            const int r = word.RowOf(i), c = word.ColOf(i);
            if (r < 0 || r >= rows || c < 0 || c >= cols)
                continue;
            // The first word to reach a position creates its cell; a crossing word finds it here
            // and keeps it.
            auto& slot = wordBoardCells[size_t(r)][size_t(c)];
            if (!slot)
            {
                WordBoardCell* cell =
                    wordBoardCellPool.GetObject<WordBoardCell>(cellPlacements[size_t(r)][size_t(c)].Get());
                if (!cell)
                    continue;
                cell->Row = r;
                cell->Col = c;
                // A pooled cell still carries its listener from an earlier level; without this,
                // one click would be reported more than once.
                cell->OnCellClicked.RemoveAll();
                engine::Ref<WordBoardGrid> self(this);
                cell->OnCellClicked.Add(
                    [self](int row, int col)
                    {
                        if (self)
                            self->OnWordBoardCellClicked.Invoke(row, col);
                    });
                ResetCell(*cell);
                if (engine::RectTransform* cellRect = cell->RectT())
                {
                    const engine::Vector2 own = cellRect->GetRect().Size();
                    // Scales the cell's longer side to the grid size: a 120 by 100 cell in a 90
                    // grid gets 0.75. A cell without size keeps scale 1.
                    const float side = std::max(own.x, own.y);
                    const float scale = side > 0.f ? gridCellSize / side : 1.f;
                    cellRect->SetLocalScale({scale, scale, 1.f});
                }
                slot = cell;
            }
            WordBoardCell& cell = *slot;
            if (cell.letterText)
                cell.letterText->SetText(std::string(1, word.Word[size_t(i)]));
            if (theme)
            {
                // Has to come before SetState below, which sets this background's alpha to 0 and
                // keeps the rest of the colour.
                if (cell.letterBackground)
                    cell.letterBackground->SetColor(theme->_TempColor);
                cell.SetTheme(*theme);
            }
            // A coin given by one word is not taken away by a crossing word that has none there.
            // Levels already completed get no coins: with 12 as the last completed, level 12 has
            // none and level 13 does.
            if (!cell.HasCoin)
            {
                const bool coin = word.CoinIndices &&
                                  std::find(word.CoinIndices->begin(), word.CoinIndices->end(), i) !=
                                      word.CoinIndices->end() &&
                                  data.GameLevelNumber > lastCompleted;
                cell.SetCoin(coin);
            }
            cell.SetState(WordBoardCell::State::Blank);
        }
    // Waits until all words are placed: the crossing test needs every neighbour, and a later
    // word's SetState above would blank a shared cell again.
    ShowFoundWords(level);
    PlayIntroAnimation();
}

// The base runs first because SetState hides the cross background that is switched on here. Stored
// words also come through this override, so their crossings look the same.
void WordBoardGrid::ShowWord(const WordData& levelWordData, bool animate, bool awardCoins,
                             bool fromStoredLevel)
{
    WordBoard::ShowWord(levelWordData, animate, awardCoins, fromStoredLevel);
    for (int i = 0; i < levelWordData.Length(); ++i)
    {
        const int r = levelWordData.RowOf(i), c = levelWordData.ColOf(i);
        WordBoardCell* cell = CellAt(r, c);
        if (!cell)
            continue;
        // Looks across the word's direction: for a vertical word at row 2, column 3, it checks
        // columns 2 and 4 of that row. A neighbouring cell is enough, whether or not its word has
        // been found.
        const bool crossed = levelWordData.IsVerticalOnBoard ? (CellAt(r, c - 1) || CellAt(r, c + 1))
                                                             : (CellAt(r - 1, c) || CellAt(r + 1, c));
        if (!crossed)
            continue;
        if (cell->crossLetterBackground)
        {
            cell->crossLetterBackground->GetGameObject()->SetActive(true);
            cell->crossLetterBackground->SetColor(engine::Color::white);
        }
        if (cell->letterBackground)
            cell->letterBackground->GetGameObject()->SetActive(false);
    }
}

// Cells pop in row by row. Only real cells are counted, so gaps in the crossword cause no pause:
// the first starts after 0.035 s, the twentieth after 0.7 s, ending at 1 s.
void WordBoardGrid::PlayIntroAnimation()
{
    int k = 0;
    for (auto& row : wordBoardCells)
        for (auto& cell : row)
        {
            if (!cell)
                continue;
            ++k;
            engine::Transform* transform = cell->GetTransform();
            // Read before the scale is zeroed, as it is the fitted size from Setup that the tween
            // must return to.
            const engine::Vector3 scale = transform->LocalScale();
            transform->SetLocalScale({0.f, 0.f, 0.f});
            introTweens.push_back(
                engine::DOScale(*transform, scale, 0.3f).SetEase(engine::Ease::OutQuad).SetDelay(float(k) * 0.035f));

        }
}

} // namespace Lexicrest
