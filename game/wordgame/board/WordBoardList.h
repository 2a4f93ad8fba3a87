/*
 * Declares the board that shows a level as columns of words, with its layout settings, the pools
 * its objects come from and the lookup from a word to its cells. Setup and Clear fill and empty
 * the pools and the lookup together.
 */
#pragma once
#include "engine/object/Ref.h"
#include "game/wordgame/board/WordBoard.h"
#include "game/wordgame/framework/ObjectPool.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace Lexicrest
{

// The board of list levels: the words in columns, filled top to bottom, left to right.
class WordBoardList : public WordBoard
{
    ENGINE_COMPONENT(WordBoardList)
public:
    WordBoardList() = default;
    WordBoardList(const WordBoardList& other);

    int maxNumberOfColumns = 3;
    // A target rather than a limit: once maxNumberOfColumns is reached, the columns take more
    // words than this.
    int preferredWordsPerColumn = 5;
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    engine::Ref<WordBoardCell> wordBoardCellTemplate;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;

    // Words per column for N words: none for 0.
    static std::vector<int> ColumnSizes(int words, int maxColumns, int perColumn);
    engine::RectTransform* BoardContainer() const { return boardContainer.Get(); }

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(wordBoardCellTemplate); }

protected:
    bool ShakesAlongX(const WordData&) const override { return false; }

private:
    ObjectPool wordBoardCellPool;
    ObjectPool columnContainerPool;
    ObjectPool rowContainerPool;
    ObjectPool cellContainerPool;
    engine::Ref<engine::RectTransform> boardContainer;
    // Cells in letter order under the exact text of their word; the spelling must match the level
    // data for a lookup to succeed.
    std::map<std::string, std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;
    bool initialized = false;
};

} // namespace Lexicrest
