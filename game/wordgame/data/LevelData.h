#pragma once
#include "engine/storage/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lexicrest
{

class WordData;

// One level of the word game, read from its level file on first use. A file that is not an
// object, has no words, repeats a word, has an unknown type, or (for a grid) puts a word off
// the board or lets two crossing words disagree is broken: it logs one error naming its id and
// file, and the game refuses to start it.
class LevelData
{
public:
    enum class Type
    {
        Grid = 0,
        List = 1,
    };
    // Larger boards are broken: they would not fit the screen, and a fresh state allocates every cell.
    static constexpr int kMaxBoardSide = 64;

    explicit LevelData(std::string contents, std::string fileName = {});
    LevelData(LevelData&&) noexcept;
    LevelData& operator=(LevelData&&) noexcept;
    ~LevelData();

    void ParseLevelFile();
    bool IsLoaded() const { return isLoaded; }

    // These parse the file first when it has not been parsed yet.
    const std::string& Id();
    Type LevelType();
    const std::string& Letters();
    // Sorted by length, then A to Z ignoring case, then by character codes.
    const std::vector<WordData>& Words();
    int BoardRows();
    int BoardCols();
    bool IsBroken();
    // Why the level is broken; empty when it is not.
    const std::string& Problem();

    const WordData* GetLevelWordData(std::string_view word);
    const WordData* GetLevelWordData(bool isVertical, int rIndex, int cIndex);
    // The word of either direction holding the cell, and the letter's place in it.
    const WordData* GetLevelWordData(int row, int col, int& letterIndex);

    const std::string& LevelFileContents() const { return levelFileContents; }
    const std::string& FileName() const { return fileName; }

    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int GameLevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

private:
    void EnsureLoaded()
    {
        if (!isLoaded)
            ParseLevelFile();
    }
    std::string FindProblem(const engine::Json& json, bool isObject);

    std::string levelFileContents;
    std::string fileName;
    bool isLoaded = false;
    std::string id;
    Type levelType = Type::Grid;
    std::string letters;
    std::vector<WordData> words;
    int boardRows = 0;
    int boardCols = 0;
    std::string problem;
};

// One word of a level; the board fields are for grid levels.
class WordData
{
public:
    WordData() = default;
    WordData(const engine::Json& levelWordJson, LevelData::Type levelType);

    std::string Word;
    bool AwardCoins = false;
    bool IsVerticalOnBoard = false;
    int BoardRowStartIndex = 0;
    int BoardColStartIndex = 0;
    int BoardRowEndIndex = 0;
    int BoardColEndIndex = 0;
    // Letter positions whose cells carry a coin; absent for list levels.
    std::optional<std::vector<int>> CoinIndices;

    int Length() const { return int(Word.size()); }
    // The cell of letter `index`.
    int RowOf(int index) const { return BoardRowStartIndex + (IsVerticalOnBoard ? index : 0); }
    int ColOf(int index) const { return BoardColStartIndex + (IsVerticalOnBoard ? 0 : index); }
};

// Lower case of the letters A to Z only, as the game compares words.
std::string ToLowerInvariant(std::string_view text);

} // namespace Lexicrest
