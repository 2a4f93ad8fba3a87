/*
 * Parses a level's JSON on demand and answers questions about its words and board. Each getter for
 * parsed data goes through EnsureLoaded, so the first one called fills the fields and the later
 * ones read them. Parsing sorts the words and then lets FindProblem judge the result; its text,
 * empty for a sound level, is what IsBroken tests. A broken level keeps whatever was read, so
 * callers have to ask IsBroken before relying on the words fitting the board. The lookups return
 * pointers into the word list, which another ParseLevelFile call invalidates.
 */
#include "game/wordgame/data/LevelData.h"

#include "engine/log/Debug.h"
#include "game/wordgame/data/JsonFields.h"

#include <algorithm>

namespace Lexicrest
{
namespace F = JsonFields;

// Works byte by byte and ignores the locale: bytes outside A to Z, including those of multi-byte
// characters, pass through unchanged, and the length stays the same.
std::string ToLowerInvariant(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

namespace
{
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// By length, then A to Z ignoring case, then by character codes.
bool WordOrder(const WordData& a, const WordData& b)
{
    if (a.Word.size() != b.Word.size())
        return a.Word.size() < b.Word.size();
    // Comparing as unsigned char sorts bytes above 127 after the ASCII letters whether or not
    // plain char is signed.
    const auto caseless = std::lexicographical_compare(
        a.Word.begin(), a.Word.end(), b.Word.begin(), b.Word.end(),
        [](char x, char y) { return (unsigned char)Lower(x) < (unsigned char)Lower(y); });
    if (caseless)
        return true;
    // The same test with the sides swapped tells "after" from "equal but for case". Only the
    // latter reaches the last line, where "Cat" comes before "cat" because C is 67 and c is 99.
    const auto caselessAfter = std::lexicographical_compare(
        b.Word.begin(), b.Word.end(), a.Word.begin(), a.Word.end(),
        [](char x, char y) { return (unsigned char)Lower(x) < (unsigned char)Lower(y); });
    if (caselessAfter)
        return false;
    return a.Word < b.Word;
}
} // namespace

// A list word stops after the first two members, so its board fields stay 0 and CoinIndices stays
// absent.
WordData::WordData(const engine::Json& json, LevelData::Type levelType)
{
    Word = F::TextOr(json, "word");
    AwardCoins = F::BoolOr(json, "awardCoins");
    if (levelType != LevelData::Type::Grid)
        return;
    IsVerticalOnBoard = F::BoolOr(json, "vertical");
    BoardRowStartIndex = F::IntOr(json, "rowIndex");
    BoardColStartIndex = F::IntOr(json, "colIndex");
    // A start near the 32-bit edge is off any board anyway; its end must not wrap round.
    const int last = std::max(0, Length() - 1);
    const auto end = [last](int start) { return start > INT32_MAX - last ? INT32_MAX : start + last; };
    // End indices are inclusive: a vertical word of five letters starting at row 2, column 3 ends
    // at row 6, column 3.
    BoardRowEndIndex = IsVerticalOnBoard ? end(BoardRowStartIndex) : BoardRowStartIndex;
    BoardColEndIndex = IsVerticalOnBoard ? BoardColStartIndex : end(BoardColStartIndex);
    // An empty word covers no cell, so its end is put one before its start: a start of 3 gives an
    // end of 2, a range no lookup can match.
    if (Word.empty())
    {
        BoardRowEndIndex = IsVerticalOnBoard ? BoardRowStartIndex - 1 : BoardRowStartIndex;
        BoardColEndIndex = IsVerticalOnBoard ? BoardColStartIndex : BoardColStartIndex - 1;
    }
    // Created even when the file lists no coins, so an empty list means a grid word without coins,
    // while an absent one means a list level.
    CoinIndices.emplace();
    if (const engine::Json* coins = F::ArrayOf(json, "coinIndices"))
        for (const engine::Json& element : *coins)
            if (const auto index = F::Integer(&element))
                CoinIndices->push_back(int(*index));
}

LevelData::LevelData(std::string contents, std::string file)
    : levelFileContents(std::move(contents)), fileName(std::move(file))
{
}
// These are defaulted here rather than in the class because the vector member needs WordData to be
// a complete type, and the header defines it only after LevelData.
LevelData::LevelData(LevelData&&) noexcept = default;
LevelData& LevelData::operator=(LevelData&&) noexcept = default;
LevelData::~LevelData() = default;

void LevelData::ParseLevelFile()
{
    // Marked first, so a broken file is never parsed again.
    isLoaded = true;
    words.clear();
    // The last argument turns exceptions off; invalid text gives a discarded value, which
    // FindProblem reports.
    const engine::Json json = engine::Json::parse(levelFileContents, nullptr, false);
    const bool isObject = json.is_object();
    if (isObject)
    {
        id = F::TextOr(json, "id");
        // Must be read before the words, whose constructor depends on it. Any number but 1 becomes
        // Grid here, so FindProblem reads the raw number again to reject, say, a 2.
        levelType = F::IntOr(json, "type") == 1 ? Type::List : Type::Grid;
        letters = F::TextOr(json, "letters");
        if (const engine::Json* list = F::ArrayOf(json, "words"))
            for (const engine::Json& element : *list)
                words.emplace_back(element, levelType);
        std::stable_sort(words.begin(), words.end(), WordOrder);
        if (levelType == Type::Grid)
        {
            boardRows = F::IntOr(json, "rowCount");
            boardCols = F::IntOr(json, "colCount");
        }
    }
    // Runs last because it checks the fields filled above, and also for text that did not parse,
    // so that every failure ends up in problem.
    problem = FindProblem(json, isObject);
    if (!problem.empty())
        engine::Debug::LogError("[LevelData] Level \"" + id + "\" (" + (fileName.empty() ? "no file" : fileName) +
                                ") is broken: " + problem);
}

// Returns the first problem met, and the order matters: each check relies on those before it. The
// board size is limited before the cell table is allocated, and words are known to lie on the
// board before their cells are used as indices.
std::string LevelData::FindProblem(const engine::Json& json, bool isObject)
{
    if (json.is_discarded())
        return "the file is not valid JSON";
    if (!isObject)
        return "the file is not a JSON object";
    // A missing or wrong-typed member reads as 0 and therefore passes as a grid.
    const int type = F::IntOr(json, "type");
    if (type != 0 && type != 1)
        return "unknown level type " + std::to_string(type);
    if (words.empty())
        return "it has no words";
    // Each word is compared with the earlier ones only, ignoring case, so "Cat" and "cat" count as
    // a repeat. The lookup by spelling ignores case too and could reach only the first of them.
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (words[i].Word.empty())
            return "a word is empty";
        for (size_t j = 0; j < i; ++j)
            if (ToLowerInvariant(words[i].Word) == ToLowerInvariant(words[j].Word))
                return "the word " + words[i].Word + " is there twice";
    }
    if (levelType != Type::Grid)
        return {};
    // Only the upper limit is tested here. A zero or negative side is caught by the next loop,
    // since there is at least one non-empty word and its end index cannot be below such a side.
    if (boardRows > kMaxBoardSide || boardCols > kMaxBoardSide)
        return "the board of " + std::to_string(boardRows) + " x " + std::to_string(boardCols) +
               " is larger than " + std::to_string(kMaxBoardSide) + " x " + std::to_string(kMaxBoardSide);
    // A word is a straight line, so checking its two ends covers the letters between them.
    for (const WordData& word : words)
        if (word.BoardRowStartIndex < 0 || word.BoardColStartIndex < 0 || word.BoardRowEndIndex >= boardRows ||
            word.BoardColEndIndex >= boardCols)
            return "the word " + word.Word + " leaves the board";
    // Which word wrote each cell, to name both sides of a disagreeing crossing.
    std::vector<int> writer(size_t(boardRows) * size_t(boardCols), -1);
    // Cells are numbered row by row: with 10 columns, row 2, column 3 is entry 23. An entry keeps
    // its first writer, and later words are compared with that one, which is enough for all words
    // sharing the cell to agree.
    for (size_t w = 0; w < words.size(); ++w)
        for (int i = 0; i < words[w].Length(); ++i)
        {
            const int row = words[w].RowOf(i), col = words[w].ColOf(i);
            int& cell = writer[size_t(row) * size_t(boardCols) + size_t(col)];
            if (cell >= 0)
            {
                const WordData& other = words[size_t(cell)];
                // Turns the cell back into a letter position in the earlier word: if that is
                // vertical from row 1, a crossing at row 3 is its letter 2. The comparison below
                // is case-sensitive.
                const int otherIndex = other.IsVerticalOnBoard ? row - other.BoardRowStartIndex
                                                               : col - other.BoardColStartIndex;
                if (other.Word[size_t(otherIndex)] != words[w].Word[size_t(i)])
                    return "the words " + other.Word + " and " + words[w].Word + " disagree at row " +
                           std::to_string(row) + ", column " + std::to_string(col);
            }
            else
                cell = int(w);
        }
    return {};
}

const std::string& LevelData::Id()
{
    EnsureLoaded();
    return id;
}

LevelData::Type LevelData::LevelType()
{
    EnsureLoaded();
    return levelType;
}

const std::string& LevelData::Letters()
{
    EnsureLoaded();
    return letters;
}

const std::vector<WordData>& LevelData::Words()
{
    EnsureLoaded();
    return words;
}

int LevelData::BoardRows()
{
    EnsureLoaded();
    return boardRows;
}

int LevelData::BoardCols()
{
    EnsureLoaded();
    return boardCols;
}

bool LevelData::IsBroken()
{
    EnsureLoaded();
    return !problem.empty();
}

const std::string& LevelData::Problem()
{
    EnsureLoaded();
    return problem;
}

// Finds a word by spelling, ignoring the case of A to Z; null when the level lacks it.
const WordData* LevelData::GetLevelWordData(std::string_view word)
{
    EnsureLoaded();
    const std::string lower = ToLowerInvariant(word);
    for (const WordData& data : words)
        if (ToLowerInvariant(data.Word) == lower)
            return &data;
    return nullptr;
}

// Any cell of the word will do, not just its start. The direction picks between two words that
// cross at the cell.
const WordData* LevelData::GetLevelWordData(bool isVertical, int rIndex, int cIndex)
{
    EnsureLoaded();
    for (const WordData& data : words)
        if (data.IsVerticalOnBoard == isVertical && rIndex >= data.BoardRowStartIndex &&
            rIndex <= data.BoardRowEndIndex && cIndex >= data.BoardColStartIndex && cIndex <= data.BoardColEndIndex)
            return &data;
    return nullptr;
}

// At a crossing the first match in sorted order wins, so the shorter word is returned when lengths
// differ. On a miss letterIndex is 0, which is also a valid position, so test the pointer.
const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex)
{
    EnsureLoaded();
    for (const WordData& data : words)
        if (row >= data.BoardRowStartIndex && row <= data.BoardRowEndIndex && col >= data.BoardColStartIndex &&
            col <= data.BoardColEndIndex)
        {
            letterIndex = data.IsVerticalOnBoard ? row - data.BoardRowStartIndex : col - data.BoardColStartIndex;
            return &data;
        }
    letterIndex = 0;
    return nullptr;
}

} // namespace Lexicrest
