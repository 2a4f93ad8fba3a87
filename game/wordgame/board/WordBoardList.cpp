/*
 * Lays the words of a list level out as columns of letter cells and keeps track of which cells
 * belong to which word. Setup is the main path: it builds the templates and pools on first use,
 * returns the previous level's objects, splits the words over columns, then nests a pooled column,
 * row, holder and cell for each letter. The map from word to cells filled on the way is what
 * GetWordGridCells answers from. Clear empties that map and the pools together, so neither
 * outlives the other's level.
 */
#include "game/wordgame/board/WordBoardList.h"

#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/ui/ScaleToFit.h"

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

// Copies the settings and the cell template only. The pools, the container, the cell map and the
// initialized flag stay as in a new board, so the copy builds its own objects on its first
// Initialize.
WordBoardList::WordBoardList(const WordBoardList& other)
    : WordBoard(other), maxNumberOfColumns(other.maxNumberOfColumns),
      preferredWordsPerColumn(other.preferredWordsPerColumn), spaceBetweenLetters(other.spaceBetweenLetters),
      spaceBetweenRows(other.spaceBetweenRows), spaceBetweenColumns(other.spaceBetweenColumns),
      wordBoardCellTemplate(other.wordBoardCellTemplate)
{
}

std::vector<int> WordBoardList::ColumnSizes(int words, int maxColumns, int perColumn)
{
    if (words <= 0 || maxColumns <= 0 || perColumn <= 0)
        return {};
    // Rounds up, then caps: 11 words at 5 per column need (11 + 4) / 5 = 3 columns. With 20 words
    // the 4 needed are cut to a maximum of 3, and the columns grow past the preferred size. The
    // check above keeps the result at 1 or more, so the division below is valid.
    const int columns = std::min(maxColumns, (words + perColumn - 1) / perColumn);
    const int base = words / columns;
    std::vector<int> sizes(size_t(columns), base);
    // The remainder goes to the leftmost columns, one word each: 11 words in 3 columns give a base
    // of 3 with 2 left over, so 4, 4, 3; 20 words give 7, 7, 6.
    for (int i = 0; i < words - columns * base; ++i)
        ++sizes[size_t(i)];
    return sizes;
}

void WordBoardList::Initialize()
{
    // Setup calls this each time, so repeated calls must not build a second set of templates and
    // pools.
    if (initialized)
        return;
    initialized = true;
    engine::RectTransform* column = MakeRect("column_container_template", GetTransform());
    auto* columnLayout = column->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    columnLayout->SetSpacing(float(spaceBetweenRows));
    columnLayout->SetChildControlWidth(true);
    columnLayout->SetChildControlHeight(true);
    columnLayout->SetChildForceExpandWidth(false);
    columnLayout->SetChildForceExpandHeight(false);
    columnLayout->SetChildAlignment(engine::TextAnchor::UpperLeft);
    // The templates stay inactive, as they serve only as patterns for the pools and must not
    // appear on the board.
    column->GetGameObject()->SetActive(false);

    engine::RectTransform* row = MakeRect("row_container_template", GetTransform());
    auto* rowLayout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->SetSpacing(float(spaceBetweenLetters));
    // The row leaves the size of its children alone, so the cell size that Setup gives each holder
    // stays in force.
    rowLayout->SetChildControlWidth(false);
    rowLayout->SetChildControlHeight(false);
    rowLayout->SetChildForceExpandWidth(false);
    rowLayout->SetChildForceExpandHeight(false);
    row->GetGameObject()->SetActive(false);

    engine::RectTransform* cell = MakeRect("cell_template", GetTransform());
    cell->GetGameObject()->SetActive(false);

    engine::Transform* pool = ObjectPool::CreatePoolContainer(GetTransform(), "pool_container");
    if (wordBoardCellTemplate)
        wordBoardCellPool = ObjectPool(wordBoardCellTemplate->GetGameObject(), 10, pool);
    columnContainerPool = ObjectPool(column->GetGameObject(), 10, pool);
    rowContainerPool = ObjectPool(row->GetGameObject(), 10, pool);
    cellContainerPool = ObjectPool(cell->GetGameObject(), 10, pool);

    engine::RectTransform* container = MakeRect("board_container", GetTransform());
    container->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    container->SetPivot({0.5f, 0.5f});
    auto* layout = container->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(float(spaceBetweenColumns));
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    // The fitter sizes the container to its columns, and with anchors and pivot in the middle it
    // grows evenly around the centre of the board.
    auto* fitter = container->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    container->GetGameObject()->AddComponent<ScaleToFit>();
    boardContainer = container;
}

void WordBoardList::Clear()
{
    OnCleared.Invoke();
    // Goes from the innermost objects to the outermost, the reverse of how Setup nests them:
    // cells, holders, rows, columns.
    wordBoardCellPool.ReturnAllObjectsToPool();
    cellContainerPool.ReturnAllObjectsToPool();
    rowContainerPool.ReturnAllObjectsToPool();
    columnContainerPool.ReturnAllObjectsToPool();
    wordBoardCells.clear();
}

// An unknown word gives an empty list, and cells that no longer exist are left out, so the result
// can be shorter than the word. The pointers are borrowed from the board and stand for this word
// only until the next Clear.
std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& wordData)
{
    std::vector<WordBoardCell*> cells;
    if (const auto found = wordBoardCells.find(wordData.Word); found != wordBoardCells.end())
        for (const auto& cell : found->second)
            if (cell)
                cells.push_back(cell.Get());
    return cells;
}

void WordBoardList::Setup(const ActiveLevel& level)
{
    Initialize();
    Clear();
    LevelData& data = *level.levelData;
    const auto& words = data.Words();
    const LC_GameController* game = LC_GameController::Instance();
    // A replayed level pays no coins again, as on the grid.
    const bool coinsPayable = !game || data.GameLevelNumber > game->LastCompletedLevelNumber();
    const PackTheme* theme = level.categoryInfo ? level.categoryInfo->theme.get() : nullptr;
    // All holders take the size of the cell template; without a template or its rect the size
    // falls back to 100.
    const engine::Vector2 cellSize = wordBoardCellTemplate && wordBoardCellTemplate->RectT()
                                         ? wordBoardCellTemplate->RectT()->GetRect().Size()
                                         : engine::Vector2(100.f);
    // Runs on across the columns, so sizes of 4, 4, 3 give the second column the words 4 to 7.
    size_t wordIndex = 0;
    for (int count : ColumnSizes(int(words.size()), maxNumberOfColumns, preferredWordsPerColumn))
    {
        engine::GameObject* column = columnContainerPool.GetObject(boardContainer.Get());
        // Layout groups place children in sibling order, and a reused object may sit anywhere
        // among them, so each one is moved to the end as it is taken.
        column->GetTransform()->SetAsLastSibling();
        for (int n = 0; n < count && wordIndex < words.size(); ++n, ++wordIndex)
        {
            const WordData& word = words[wordIndex];
            engine::GameObject* row = rowContainerPool.GetObject(column->GetTransform());
            row->GetTransform()->SetAsLastSibling();
            // Keyed by the text of the word: two entries with the same text would share one list,
            // with the later cells appended.
            auto& cells = wordBoardCells[word.Word];
            for (int i = 0; i < word.Length(); ++i)
            {
                engine::GameObject* holder = cellContainerPool.GetObject(row->GetTransform());
                holder->GetTransform()->SetAsLastSibling();
                auto* holderRect = engine::RectTransform::From(holder->GetTransform());
                holderRect->SetSizeDelta(cellSize);
                WordBoardCell* cell = wordBoardCellPool.GetObject<WordBoardCell>(holder->GetTransform());
                if (!cell)
                    continue;
                ResetCell(*cell);
                cell->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
                if (cell->letterText)
                    cell->letterText->SetText(std::string(1, word.Word[size_t(i)]));
                if (theme && cell->letterBackground)
                    cell->letterBackground->SetColor(theme->_TempColor);
                cell->SetCoin(word.AwardCoins && coinsPayable);
                cell->SetState(WordBoardCell::State::Blank);
                cell->Row = int(wordIndex);
                cell->Col = i;
                // A pooled cell may still carry the handler of an earlier level; without this a
                // click would be reported more than once.
                cell->OnCellClicked.RemoveAll();
                // The handler holds a Ref and tests it, so a click that arrives after the board is
                // gone does nothing. The click reports word index and letter index: 4, 2 is the
                // third letter of the fifth word.
                engine::Ref<WordBoardList> self(this);
                cell->OnCellClicked.Add(
                    [self](int r, int c)
                    {
                        if (self)
                            self->OnWordBoardCellClicked.Invoke(r, c);
                    });
                cells.emplace_back(cell);
            }
        }
    }
    // Comes last, since found words can only be shown once their cells are in the map.
    ShowFoundWords(level);
}

} // namespace Lexicrest
