#pragma once
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "game/wordgame/board/WordBoard.h"
#include "game/wordgame/framework/ObjectPool.h"

#include <vector>

namespace engine
{
class GameObject;
class GridLayoutGroup;
class RectTransform;
} // namespace engine

namespace Lexicrest
{

// The crossword board of grid levels: one placement per board position in a grid layout, a
// cell where a letter is, all taken from pools.
class WordBoardGrid : public WordBoard
{
    ENGINE_COMPONENT(WordBoardGrid)
public:
    WordBoardGrid() = default;
    WordBoardGrid(const WordBoardGrid& other);

    float maxCellSize = 200.f;
    float cellSpacing = 10.f;
    engine::Ref<WordBoardCell> wordBoardCellTemplate;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;
    using WordBoard::ShowWord;
    void ShowWord(const WordData& levelWordData, bool animate, bool awardCoins,
                  bool fromStoredLevel) override;

    float GridCellSize() const { return gridCellSize; }
    // The cell at a board position; none off the board or where no letter is.
    WordBoardCell* CellAt(int row, int col) const;
    engine::RectTransform* BoardContainer() const { return boardContainer.Get(); }
    // Side of the cells for a board of R rows and C columns in a W x H rect.
    static float CellSizeFor(int rows, int cols, float width, float height, float maxCellSize, float spacing);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

protected:
    bool ShakesAlongX(const WordData& word) const override;

private:
    void PlayIntroAnimation();

    ObjectPool cellPlacementPool;
    ObjectPool wordBoardCellPool;
    engine::Ref<engine::RectTransform> boardContainer;
    engine::Ref<engine::GameObject> cellPlacementTemplate;
    float gridCellSize = 0.f;
    int rows = 0;
    int cols = 0;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> cellPlacements;
    std::vector<std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;
    std::vector<engine::Tween> introTweens;
    bool initialized = false;

};

} // namespace Lexicrest
