/*
 * Holds the progress of one level and converts it to and from the save format. A state starts
 * fresh from a level or is read from JSON; the JSON constructor does not know the level, so
 * FitToLevel has to run before hint lists and grid can be relied on to match it. The fresh
 * constructor and FitToLevel both take the cell map from EmptyGrid, so they agree on which
 * positions are cells. Save writes the same four members that the JSON constructor reads.
 */
#include "game/wordgame/data/LevelSaveData.h"

#include "engine/log/Debug.h"
#include "game/wordgame/data/JsonFields.h"
#include "game/wordgame/data/LevelData.h"

#include <algorithm>

namespace Lexicrest
{
namespace F = JsonFields;

namespace
{
// Rows that are not arrays and codes that are not numbers are skipped; a code outside Unicode
// means the grid cannot be trusted, so it reads as empty.
std::vector<std::vector<char32_t>> ReadGrid(const engine::Json& grid)
{
    std::vector<std::vector<char32_t>> rows;
    for (const engine::Json& row : grid)
    {
        if (!row.is_array())
            continue;
        std::vector<char32_t>& cells = rows.emplace_back();
        for (const engine::Json& code : row)
        {
            // A skipped element shortens its row, which FitToLevel then notices by the size. A
            // number that is negative, fractional or too large fails the next check instead and
            // discards the whole grid.
            if (!code.is_number())
                continue;
            const auto value = F::Integer(&code, 0, 0x10FFFF);
            if (!value)
                return {};
            cells.push_back(char32_t(*value));
        }
    }
    return rows;
}
} // namespace

// Marks every position as no cell, then opens those that words cover; a crossing is simply written
// twice. List levels and broken levels give an empty grid. Refusing broken levels is what keeps
// the indexing below in range, as their words may leave the board.
std::vector<std::vector<char32_t>> LevelSaveData::EmptyGrid(LevelData& levelData)
{
    std::vector<std::vector<char32_t>> grid;
    if (levelData.LevelType() != LevelData::Type::Grid || levelData.IsBroken())
        return grid;
    grid.assign(size_t(std::max(0, levelData.BoardRows())),
                std::vector<char32_t>(size_t(std::max(0, levelData.BoardCols())), kNoCell));
    for (const WordData& word : levelData.Words())
        for (int i = 0; i < word.Length(); ++i)
            grid[size_t(word.RowOf(i))][size_t(word.ColOf(i))] = kEmptyCell;
    return grid;
}

LevelSaveData::LevelSaveData(LevelData& levelData)
{
    // The check keeps one entry per spelling, even for a broken level that repeats a word.
    for (const WordData& word : levelData.Words())
        if (!HintsFor(word.Word))
            hintIndicesUsed.push_back({word.Word, std::vector<bool>(size_t(word.Length()), false)});
    characterGrid = EmptyGrid(levelData);
}

LevelSaveData::LevelSaveData(const engine::Json& savedData)
{
    if (const engine::Json* found = F::ArrayOf(savedData, "found_words"))
        for (const engine::Json& word : *found)
            if (word.is_string())
                foundWords.push_back(word.get<std::string>());
    if (const engine::Json* hints = F::ArrayOf(savedData, "hint_indices"))
        for (const engine::Json& entry : *hints)
        {
            // Member gives none for an entry that is not an object, so such entries are skipped
            // here as well.
            const engine::Json* key = F::Member(entry, "key");
            if (!key || !key->is_string() || HintsFor(key->get<std::string>()))
                continue;
            // The list may come out shorter or longer than the word, because its length is unknown
            // here; FitToLevel corrects it.
            HintFlags flags{key->get<std::string>(), {}};
            if (const engine::Json* value = F::ArrayOf(entry, "value"))
                for (const engine::Json& flag : *value)
                    if (flag.is_boolean())
                        flags.value.push_back(flag.get<bool>());
            hintIndicesUsed.push_back(std::move(flags));
        }
    if (const engine::Json* grid = F::ArrayOf(savedData, "character_grid"))
        characterGrid = ReadGrid(*grid);
    extraWords = F::IntOr(savedData, "extra_words");
}

// Only found words, extra words and set hint flags count as progress; the character grid is not
// consulted.
bool LevelSaveData::HasChanged() const
{
    if (!foundWords.empty() || extraWords > 0)
        return true;
    for (const HintFlags& flags : hintIndicesUsed)
        if (std::find(flags.value.begin(), flags.value.end(), true) != flags.value.end())
            return true;
    return false;
}

// Builds a separate value tree and leaves the state untouched.
WordGame::SaveValue LevelSaveData::Save() const
{
    using WordGame::SaveValue;
    SaveValue::List found;
    found.reserve(foundWords.size());
    for (const std::string& word : foundWords)
        found.emplace_back(word);
    SaveValue::List hints;
    hints.reserve(hintIndicesUsed.size());
    for (const HintFlags& flags : hintIndicesUsed)
    {
        SaveValue::List value;
        value.reserve(flags.value.size());
        // Reading each flag into a bool matters: vector<bool> yields proxy objects, not real
        // booleans.
        for (bool flag : flags.value)
            value.emplace_back(flag);
        hints.emplace_back(SaveValue::Map{{"key", flags.key}, {"value", std::move(value)}});
    }
    SaveValue::List grid;
    grid.reserve(characterGrid.size());
    for (const auto& row : characterGrid)
    {
        SaveValue::List codes;
        codes.reserve(row.size());
        // Characters are saved as numbers: A becomes 65, an empty cell 32 and a position without a
        // cell 0.
        for (char32_t c : row)
            codes.emplace_back(std::int64_t(c));
        grid.emplace_back(std::move(codes));
    }
    return SaveValue::Map{{"found_words", std::move(found)},
                          {"hint_indices", std::move(hints)},
                          {"character_grid", std::move(grid)},
                          {"extra_words", extraWords}};
}

// Matches the exact spelling, case included. The pointer is good only until hintIndicesUsed is
// changed.
std::vector<bool>* LevelSaveData::HintsFor(const std::string& word)
{
    for (HintFlags& flags : hintIndicesUsed)
        if (flags.key == word)
            return &flags.value;
    return nullptr;
}

const std::vector<bool>* LevelSaveData::HintsFor(const std::string& word) const
{
    // The cast is sound because the other overload modifies nothing, and the result becomes const
    // again on return.
    return const_cast<LevelSaveData*>(this)->HintsFor(word);
}

bool LevelSaveData::IsFound(const std::string& word) const
{
    return std::find(foundWords.begin(), foundWords.end(), word) != foundWords.end();
}

// Hints are fitted before the grid because the refill indexes them by letter and needs lists of
// full length. Found words and the extra-word count are left as they are.
bool LevelSaveData::FitToLevel(LevelData& levelData)
{
    bool changed = false;

    std::vector<HintFlags> fitted;
    for (const WordData& word : levelData.Words())
    {
        if (std::any_of(fitted.begin(), fitted.end(), [&](const HintFlags& f) { return f.key == word.Word; }))
            continue;
        const std::vector<bool>* saved = HintsFor(word.Word);
        std::vector<bool> flags = saved ? *saved : std::vector<bool>();
        // Pads or cuts a copy of the saved flags: a lone true for "cat" becomes true, false,
        // false. The original stays intact for the comparison below.
        flags.resize(size_t(word.Length()), false);
        fitted.push_back({word.Word, std::move(flags)});
    }
    // Order counts too, so the right lists in another order are also replaced.
    const auto sameHints = [](const std::vector<HintFlags>& a, const std::vector<HintFlags>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HintFlags& x, const HintFlags& y) {
            return x.key == y.key && x.value == y.value;
        });
    };
    if (!sameHints(fitted, hintIndicesUsed))
    {
        hintIndicesUsed = std::move(fitted);
        changed = true;
    }

    // Empty for a list or broken level, so any grid saved with one is dropped.
    std::vector<std::vector<char32_t>> expected = EmptyGrid(levelData);
    bool sameMap = expected.size() == characterGrid.size();
    // Compares only where cells exist, not their letters, so a filled cell matches an empty one.
    // Having sameMap in both loop conditions stops the walk before a missing row or column is
    // indexed.
    for (size_t r = 0; sameMap && r < expected.size(); ++r)
    {
        sameMap = expected[r].size() == characterGrid[r].size();
        for (size_t c = 0; sameMap && c < expected[r].size(); ++c)
            sameMap = (expected[r][c] == kNoCell) == (characterGrid[r][c] == kNoCell);
    }
    if (!sameMap)
    {
        for (const WordData& word : levelData.Words())
        {
            const std::vector<bool>* hints = HintsFor(word.Word);
            const bool found = IsFound(word.Word);
            // The emptiness test skips levels without a grid. Going through unsigned char keeps a
            // byte such as 0xE9 at 233 where plain char is signed, instead of a huge code.
            for (int i = 0; i < word.Length() && !expected.empty(); ++i)
                if (found || (hints && (*hints)[size_t(i)]))
                    expected[size_t(word.RowOf(i))][size_t(word.ColOf(i))] = char32_t(
                        static_cast<unsigned char>(word.Word[size_t(i)]));
        }
        characterGrid = std::move(expected);
        changed = true;
    }

    if (changed)
        engine::Debug::LogWarning("[LevelSaveData] The saved progress of level \"" + levelData.Id() +
                                  "\" did not fit the level and was mended");
    return changed;
}

} // namespace Lexicrest
