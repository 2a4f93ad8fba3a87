#pragma once
#include "engine/storage/Json.h"
#include "game/wordgame/save/SaveValue.h"

#include <string>
#include <vector>

namespace Lexicrest
{

class LevelData;

// The in-progress state of one level: words found, letters revealed by hints, the letters on
// the board and the extra words found.
class LevelSaveData
{
public:
    struct HintFlags
    {
        std::string key;         // the level word
        std::vector<bool> value; // one flag per letter: revealed by a hint
    };
    // Position without a cell, and an empty letter cell, in the character grid.
    static constexpr char32_t kNoCell = 0;
    static constexpr char32_t kEmptyCell = U' ';

    LevelSaveData() = default;
    // A fresh state for the level: nothing found, every flag false, every letter cell empty.
    explicit LevelSaveData(LevelData& levelData);
    // A state read from the save file's "data" object. Damaged parts read as missing: members
    // of the wrong type, numbers beyond 32 bits and wrong-typed list elements are skipped, a
    // repeated hint key keeps the first, and a character code outside Unicode empties the grid.
    explicit LevelSaveData(const engine::Json& savedData);

    std::vector<std::string> foundWords;
    std::vector<HintFlags> hintIndicesUsed;
    std::vector<std::vector<char32_t>> characterGrid;
    int extraWords = 0;

    bool HasChanged() const;
    // "found_words", "hint_indices", "character_grid" and "extra_words", in that order.
    WordGame::SaveValue Save() const;

    std::vector<bool>* HintsFor(const std::string& word);
    const std::vector<bool>* HintsFor(const std::string& word) const;
    bool IsFound(const std::string& word) const;

    // Makes a state read from an older or damaged file fit the level it belongs to: the hint
    // lists become the level's words with their lengths, and a grid whose size or cell map
    // differs is rebuilt, then refilled from the found words and the set hint flags. Logs one
    // warning naming the level when anything changed; returns whether it did.
    bool FitToLevel(LevelData& levelData);

private:
    static std::vector<std::vector<char32_t>> EmptyGrid(LevelData& levelData);
};

} // namespace Lexicrest
