/*
 * Checks how level JSON becomes a LevelData and how the saved state of a level is made, written,
 * read back and fitted. A level parses its text on first use and then answers lookups by word or
 * by board cell. A LevelSaveData starts either from a level or from saved JSON, and FitToLevel
 * brings the second kind into line with its level. Bad input is treated in two ways: a broken
 * level is refused as a whole with one logged error, while a damaged state loses the damaged parts
 * and keeps the rest.
 */
#include "engine/testing/TestWorld.h"
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "game/wordgame/framework/Utilities.h"

#include <gtest/gtest.h>

namespace
{
using Lexicrest::LevelData;
using Lexicrest::LevelSaveData;
using Lexicrest::WordData;

// Takes the level by plain reference, since asking for the words may be what parses it.
std::vector<std::string> Texts(LevelData& level)
{
    std::vector<std::string> texts;
    for (const WordData& word : level.Words())
        texts.push_back(word.Word);
    return texts;
}

TEST(WordGameLevelDataTest, WordsEndWhereTheirLengthTakesThemAndSortByLengthThenLetters)
{
    engine::TestWorld world;
    // The words only need places here; the crossing of TAR and rat does not agree.
    LevelData level(R"({"id":"l1","type":0,"letters":"ARTS","rowCount":5,"colCount":4,"words":[
        {"word":"TAR","vertical":false,"rowIndex":2,"colIndex":1},
        {"word":"ARTS","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[1,"x",3]},
        {"word":"rat","vertical":true,"rowIndex":2,"colIndex":1},
        {"word":"ART","vertical":false,"rowIndex":0,"colIndex":0}]})");
    // Must come before the first accessor, because Texts makes the level parse itself.
    EXPECT_FALSE(level.IsLoaded()) << "nothing is read until it is needed";
    // Shorter words come first, then letters ignoring case. Plain character order would put TAR
    // before rat, as upper-case letters have the lower codes.
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"ART", "rat", "TAR", "ARTS"}));
    EXPECT_TRUE(level.IsLoaded());

    const WordData* across = level.GetLevelWordData("tar");
    ASSERT_NE(across, nullptr);
    // The end index is inclusive: TAR starts at column 1 with 3 letters, so it ends at 1 + 3 - 1 =
    // 3, still in row 2. The down word rat moves its row instead, from 2 to 4.
    EXPECT_EQ(across->BoardRowEndIndex, 2);
    EXPECT_EQ(across->BoardColEndIndex, 3);
    const WordData* down = level.GetLevelWordData("RAT");
    EXPECT_EQ(down->BoardRowEndIndex, 4);
    EXPECT_EQ(down->BoardColEndIndex, 1);
    EXPECT_EQ(level.GetLevelWordData("art")->Word, "ART") << "found ignoring case";
    EXPECT_EQ(level.GetLevelWordData("arts")->CoinIndices, (std::vector<int>{1, 3})) << "a wrong-typed index is skipped";
    EXPECT_EQ(level.GetLevelWordData("star"), nullptr);

    // Looks for words in the given direction only. Row 3, column 1 is the middle of rat, which
    // runs down rows 2 to 4, and no across word passes there.
    EXPECT_EQ(level.GetLevelWordData(true, 3, 1)->Word, "rat");
    EXPECT_EQ(level.GetLevelWordData(false, 3, 1), nullptr);
    // Starts at a value that is no letter index, so the checks below show that each call really
    // writes it.
    int letter = -1;
    // Both rat and TAR start in this cell. The lookup takes the first in sorted order and reports
    // letter 0 of it.
    EXPECT_EQ(level.GetLevelWordData(2, 1, letter)->Word, "rat") << "where two cross, the one sorting first";
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(level.GetLevelWordData(0, 2, letter)->Word, "ART");
    EXPECT_EQ(letter, 2);
    EXPECT_EQ(level.GetLevelWordData(4, 3, letter), nullptr);
    // A miss writes 0, which is also the index of a first letter, so a caller has to test the
    // returned pointer and not the index.
    EXPECT_EQ(letter, 0);
}

TEST(WordGameLevelDataTest, ListLevelsReadNoBoardAndMissingKeysReadAsNothing)
{
    engine::TestWorld world;
    // Board keys are given on purpose in a list level. The rows, direction, start and coin indices
    // must all be ignored, while awardCoins is still read.
    LevelData list(R"({"id":"list","type":1,"letters":"STONE","rowCount":9,"words":[
        {"word":"STONE","awardCoins":true,"vertical":true,"rowIndex":3,"coinIndices":[0]},{"word":"TONE"}]})");
    EXPECT_EQ(list.LevelType(), LevelData::Type::List);
    EXPECT_EQ(list.BoardRows(), 0);
    for (const WordData& word : list.Words())
    {
        EXPECT_FALSE(word.CoinIndices.has_value());
        EXPECT_FALSE(word.IsVerticalOnBoard);
        // One sum for four fields; the JSON's rowIndex of 3 would show up here if it were read.
        EXPECT_EQ(word.BoardRowStartIndex + word.BoardColStartIndex + word.BoardRowEndIndex + word.BoardColEndIndex, 0);
    }
    EXPECT_TRUE(list.GetLevelWordData("stone")->AwardCoins);
    EXPECT_FALSE(list.IsBroken());

    // The missing type reads as 0, a grid, and the missing position as row 0, column 0. ART then
    // takes columns 0 to 2 of a board 1 by 3, so the level is valid even without usable letters.
    LevelData sparse(R"({"words":[{"word":"ART"}],"rowCount":1,"colCount":3,"letters":7})");
    EXPECT_EQ(sparse.Id(), "");
    EXPECT_EQ(sparse.LevelType(), LevelData::Type::Grid);
    EXPECT_EQ(sparse.Letters(), "") << "a wrong-typed value reads as missing";
    EXPECT_FALSE(sparse.IsBroken()) << sparse.Problem();
}

TEST(WordGameLevelDataTest, BrokenLevelsLogOneErrorNamingTheirIdAndFile)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* problem;
    };
    // Each problem is only a fragment to find in the message. STAR needs columns 0 to 3 on a board
    // that ends at 2. A start at 2147483647 plus the word's length does not fit in 32 bits, yet
    // must still count as off the board. ART and TAR both default to the top left cell, where A
    // meets T.
    const Case cases[] = {
        {"not JSON", "{\"id\":", "not valid JSON"},
        {"not an object", "[1,2]", "not a JSON object"},
        {"no words", R"({"id":"b","words":[]})", "no words"},
        {"unknown type", R"({"id":"b","type":4,"words":[{"word":"ART"}]})", "unknown level type 4"},
        {"empty word", R"({"id":"b","type":1,"words":[{"word":""}]})", "empty"},
        {"duplicate ignoring case", R"({"id":"b","type":1,"words":[{"word":"ART"},{"word":"art"}]})", "twice"},
        {"off the board", R"({"id":"b","rowCount":3,"colCount":3,"words":[{"word":"STAR","rowIndex":0,"colIndex":0}]})",
         "STAR leaves the board"},
        {"negative start", R"({"id":"b","rowCount":3,"colCount":3,"words":[{"word":"ART","vertical":true,"rowIndex":-1}]})",
         "leaves the board"},
        {"start near the 32-bit edge", R"({"id":"b","rowCount":3,"colCount":3,"words":[{"word":"ART","colIndex":2147483647}]})",
         "leaves the board"},
        {"crossing disagrees", R"({"id":"b","rowCount":3,"colCount":3,"words":[{"word":"ART"},{"word":"TAR","vertical":true}]})",
         "ART and TAR disagree at row 0, column 0"},
        {"board too large", R"({"id":"b","rowCount":100000,"colCount":100000,"words":[{"word":"ART"}]})", "larger than"},
    };
    for (const Case& c : cases)
    {
        // A new world for each case, so its log starts empty and the count of 1 belongs to this
        // level alone.
        engine::TestWorld world;
        LevelData level(c.text, "Levels/test/broken.json");
        EXPECT_TRUE(level.IsBroken()) << c.name;
        EXPECT_NE(level.Problem().find(c.problem), std::string::npos) << c.name << ": " << level.Problem();
        EXPECT_EQ(world.Log().Count(engine::LogType::Error), 1) << c.name;
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "Levels/test/broken.json")) << c.name;
        // The result is not needed. The call would log a second error if the broken text were
        // parsed again.
        level.Words();
        EXPECT_EQ(world.Log().Count(engine::LogType::Error), 1) << c.name << ": parsed once only";
        // A fresh state of a broken level is safe to make.
        LevelSaveData fresh(level);
        EXPECT_FALSE(fresh.HasChanged());
    }
    engine::TestWorld world;
    // The JSON is readable and only its word list is empty, so the error can still name the id.
    LevelData named(R"({"id":"salon_07","words":[]})", "Levels/salon/07.json");
    EXPECT_TRUE(named.IsBroken());
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "\"salon_07\""));
}

TEST(WordGameLevelSaveDataTest, AFreshStateMarksTheLetterCells)
{
    engine::TestWorld world;
    LevelData level(R"({"id":"g","rowCount":3,"colCount":4,"words":[{"word":"ART","rowIndex":0,"colIndex":0}]})");
    LevelSaveData fresh(level);
    EXPECT_TRUE(fresh.foundWords.empty());
    ASSERT_EQ(fresh.characterGrid.size(), 3u);
    // A space marks a letter cell whose letter is not shown yet, and 0 a cell outside the words.
    // ART covers columns 0 to 2 of 4, so only the last cell of the row is 0.
    EXPECT_EQ(fresh.characterGrid[0], (std::vector<char32_t>{U' ', U' ', U' ', 0}));
    EXPECT_EQ(fresh.characterGrid[1], (std::vector<char32_t>(4, 0)));
    EXPECT_EQ(fresh.characterGrid[2], (std::vector<char32_t>(4, 0)));
    EXPECT_FALSE(fresh.HasChanged());
    (*fresh.HintsFor("ART"))[1] = true;
    // One used hint is enough to make a state count as changed, with no word found.
    EXPECT_TRUE(fresh.HasChanged());

    // Saves a new state, as `fresh` now has a hint set. Grid cells are written as character codes,
    // 32 for the space. Comparing the text also pins down the order of the keys.
    EXPECT_EQ(WordGame::UtilitiesCommon::ConvertToJsonString(LevelSaveData(level).Save(), false),
              R"({"found_words":[],"hint_indices":[{"key":"ART","value":[false,false,false]}],)"
              R"("character_grid":[[32,32,32,0],[0,0,0,0],[0,0,0,0]],"extra_words":0})");
    // A list level has no cells, but the key is still written, with an empty array.
    LevelData list(R"({"id":"l","type":1,"words":[{"word":"ART"}]})");
    EXPECT_NE(WordGame::UtilitiesCommon::ConvertToJsonString(LevelSaveData(list).Save(), false)
                  .find(R"("character_grid":[])"),
              std::string::npos);
}

TEST(WordGameLevelSaveDataTest, AStateRoundTripsThroughItsSavedObject)
{
    engine::TestWorld world;
    LevelData level(R"({"id":"g","rowCount":1,"colCount":3,"words":[{"word":"ART"}]})");
    LevelSaveData state(level);
    // "rat" is not a word of this level. It must survive the round trip, and FitToLevel below must
    // not object to it.
    state.foundWords = {"ART", "rat"};
    state.characterGrid[0] = {U'A', U'R', U'T'};
    (*state.HintsFor("ART"))[2] = true;
    state.extraWords = 1;
    // Goes through text and not only through the JSON object, so the values have to survive being
    // written and parsed.
    const std::string text = WordGame::UtilitiesCommon::ConvertToJsonString(state.Save(), false);
    LevelSaveData read(engine::Json::parse(text));
    EXPECT_EQ(read.foundWords, state.foundWords);
    EXPECT_EQ(read.characterGrid, state.characterGrid);
    EXPECT_EQ(*read.HintsFor("ART"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(read.extraWords, 1);
    // False means that nothing had to be altered, and so no warning is logged either.
    EXPECT_FALSE(read.FitToLevel(level));
    EXPECT_EQ(world.Log().Count(engine::LogType::Warning), 0);
}

TEST(WordGameLevelSaveDataTest, DamagedPartsReadAsMissing)
{
    struct Case
    {
        const char* name;
        const char* data;
        std::vector<std::string> found;
        size_t hintKeys;
        std::vector<std::vector<char32_t>> grid;
        int extra;
    };
    // Damage stays as local as it can. Wrong-typed elements are skipped, but a code outside
    // Unicode empties the whole grid, good rows included: 1114112 is one past the last code point.
    // A count must be a whole number within 32 bits, so 2.0 reads as 2 and 2.5 as 0. Of the hint
    // entries only the first ART and TAR have a usable new key, which makes 2.
    const Case cases[] = {
        {"nothing", "{}", {}, 0, {}, 0},
        {"not an object", "[1]", {}, 0, {}, 0},
        {"wrong-typed members", R"({"found_words":"ART","hint_indices":{},"character_grid":7,"extra_words":"2"})", {}, 0, {}, 0},
        {"wrong-typed elements skipped", R"({"found_words":["ART",3,null,"TAR"],"character_grid":[[65,"x",66],5,[67]]})",
         {"ART", "TAR"}, 0, {{U'A', U'B'}, {U'C'}}, 0},
        {"number beyond 32 bits", R"({"extra_words":4294967296})", {}, 0, {}, 0},
        {"fractional count", R"({"extra_words":2.5})", {}, 0, {}, 0},
        {"whole number written with a fraction", R"({"extra_words":2.0})", {}, 0, {}, 2},
        {"code beyond Unicode empties the grid", R"({"character_grid":[[65],[1114112]]})", {}, 0, {}, 0},
        {"negative code empties the grid", R"({"character_grid":[[-1]]})", {}, 0, {}, 0},
        {"repeated and bad hint keys", R"({"hint_indices":[{"key":"ART","value":[true]},{"key":"ART","value":[false,false]},
            {"key":5,"value":[]},"x",{"value":[true]},{"key":"TAR","value":[1,false,true]}]})", {}, 2, {}, 0},
    };
    for (const Case& c : cases)
    {
        LevelSaveData read(engine::Json::parse(c.data));
        EXPECT_EQ(read.foundWords, c.found) << c.name;
        EXPECT_EQ(read.hintIndicesUsed.size(), c.hintKeys) << c.name;
        EXPECT_EQ(read.characterGrid, c.grid) << c.name;
        EXPECT_EQ(read.extraWords, c.extra) << c.name;
    }
    // Picks the last case by its index, so a case inserted before it means changing this number.
    LevelSaveData hints(engine::Json::parse(cases[9].data));
    EXPECT_EQ(*hints.HintsFor("ART"), (std::vector<bool>{true})) << "a repeated key keeps the first";
    // The 1 is no boolean and is dropped, which moves the later flags one place forward.
    EXPECT_EQ(*hints.HintsFor("TAR"), (std::vector<bool>{false, true}));
}

TEST(WordGameLevelSaveDataTest, AStateThatDoesNotFitItsLevelIsRebuiltFromWhatWasFound)
{
    engine::TestWorld world;
    // ART across the top, TAR down from its T.
    LevelData level(R"({"id":"fit_me","rowCount":3,"colCount":3,"words":[{"word":"ART"},
        {"word":"TAR","vertical":true,"rowIndex":0,"colIndex":2}]})");
    // Wrong in several ways at once: ART has no hint flags, TAR has five for three letters, OLD is
    // no word of the level, and the grid is one row of four instead of three by three.
    LevelSaveData saved(engine::Json::parse(R"({"found_words":["ART","zap"],
        "hint_indices":[{"key":"TAR","value":[false,true,false,true,true]},{"key":"OLD","value":[true]}],
        "character_grid":[[65,82,84,0]],"extra_words":1})"));
    // True tells the caller that the state was altered. All the repairs together log a single
    // warning.
    EXPECT_TRUE(saved.FitToLevel(level));
    EXPECT_EQ(world.Log().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "fit_me"));
    // The hint list is rebuilt in the level's word order with one flag per letter. ART gets three
    // unset flags, TAR keeps its first three, and OLD is gone.
    ASSERT_EQ(saved.hintIndicesUsed.size(), 2u);
    EXPECT_EQ(saved.hintIndicesUsed[0].key, "ART");
    EXPECT_EQ(saved.hintIndicesUsed[0].value, (std::vector<bool>(3, false)));
    EXPECT_EQ(saved.hintIndicesUsed[1].value, (std::vector<bool>{false, true, false}));
    // Drawn from found words and hints. ART was found, so row 0 is shown, including the T it
    // shares with TAR. TAR's hint at index 1 shows the A below, and its R stays a space.
    const std::vector<std::vector<char32_t>> expected{{U'A', U'R', U'T'}, {0, 0, U'A'}, {0, 0, U' '}};
    EXPECT_EQ(saved.characterGrid, expected);
    EXPECT_EQ(saved.foundWords, (std::vector<std::string>{"ART", "zap"})) << "found and extra words stay";

    // Fitting is stable: a second call changes nothing, returns false and adds no warning.
    EXPECT_FALSE(saved.FitToLevel(level)) << "a fitted state fits";
    EXPECT_EQ(world.Log().Count(engine::LogType::Warning), 1);

    LevelData list(R"({"id":"list","type":1,"words":[{"word":"ART"}]})");
    // The hint flags already match the word, so the grid is the only thing that does not belong to
    // a list level, and it alone makes the state unfit.
    LevelSaveData gridOnList(engine::Json::parse(R"({"character_grid":[[32]],"hint_indices":[{"key":"ART","value":[false,false,false]}]})"));
    EXPECT_TRUE(gridOnList.FitToLevel(list));
    EXPECT_TRUE(gridOnList.characterGrid.empty());
}

} // namespace
