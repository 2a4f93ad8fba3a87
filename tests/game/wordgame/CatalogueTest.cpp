/*
 * Holds the shipped levels, the extra-words dictionary and the themes to fixed rules. The level
 * test loads the dictionary and the catalogue, parses level files into LevelData and passes each
 * to one shared lambda, which also gathers tallies that are asserted once the packs are done. For
 * grids, CrosswordProblem rebuilds the board from the word positions and compares it with the
 * words that Runs reads back off it. The tutorial goes through the same lambda last, after the
 * tallies have been asserted.
 */
#include "engine/render3d/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "game/content/WordGameCatalogue.h"
#include "game/content/WordGameThemes.h"
#include "game/wordgame/data/LevelData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

namespace
{
using Lexicrest::LevelData;
using Lexicrest::WordData;

struct Dictionary
{
    // For lookups. The set folds repeated lines together, while inOrder keeps the file's order and
    // its repeats.
    std::unordered_set<std::string> words;
    std::vector<std::string> inOrder;
};

// Splits at line feeds only. A blank line or a stray carriage return would stay in as an entry and
// then fail the length or a-to-z check of the dictionary test; a line feed at the very end adds no
// entry.
Dictionary LoadDictionary()
{
    Dictionary dictionary;
    const auto file = WordGameCatalogue::LoadExtraWords();
    std::istringstream lines(file->text);
    for (std::string line; std::getline(lines, line);)
    {
        dictionary.inOrder.push_back(line);
        dictionary.words.insert(line);
    }
    return dictionary;
}

// Takes a copy, so the caller's text keeps its order. Two words with the same result are anagrams:
// TAR and RAT both give ART.
std::string Sorted(std::string text)
{
    std::sort(text.begin(), text.end());
    return text;
}

// Every letter of `word` is on the wheel, as often as the word needs it.
bool Spellable(const std::string& word, const std::string& letters)
{
    // Counts what remains of each letter. A letter missing from the wheel starts at 0, so its
    // first use drops to -1 and fails, just as a second T does on a wheel with one T.
    std::map<char, int> left;
    for (char c : letters)
        ++left[c];
    for (char c : word)
        if (--left[c] < 0)
            return false;
    return true;
}

// The letters of every run of two or more cells across or down, with where it starts.
std::set<std::tuple<std::string, int, int, bool>> Runs(const std::vector<std::string>& grid)
{
    // Each entry is letters, row, column, vertical. CrosswordProblem fills its own set in the same
    // order, which is what lets the two be compared directly.
    std::set<std::tuple<std::string, int, int, bool>> runs;
    const int rows = int(grid.size()), cols = rows ? int(grid[0].size()) : 0;
    for (int vertical = 0; vertical < 2; ++vertical)
        for (int line = 0; line < (vertical ? cols : rows); ++line)
        {
            std::string run;
            int start = 0;
            // Goes one step past the end, where a '.' stands in for the cell, so a run that
            // touches the edge is closed by the same branch as one that ends at a gap.
            for (int i = 0; i <= (vertical ? rows : cols); ++i)
            {
                const bool inside = i < (vertical ? rows : cols);
                const char c = inside ? (vertical ? grid[size_t(i)][size_t(line)] : grid[size_t(line)][size_t(i)]) : '.';
                if (c != '.')
                {
                    if (run.empty())
                        start = i;
                    run += c;
                    continue;
                }
                // A lone letter is dropped, as it may simply belong to a word going the other way.
                // For the rows "ART" and "..A" this gives ART across at 0, 0 and TA down at 0, 2.
                // The position is swapped for down runs because `line` is then the column.
                if (run.size() >= 2)
                    runs.emplace(run, vertical ? start : line, vertical ? line : start, vertical != 0);
                run.clear();
            }
        }
    return runs;
}

// Checks one grid against the crossword rules; returns the first broken one.
std::string CrosswordProblem(LevelData& level)
{
    // An empty cell is '.'. The writes below are not bounds-checked, so the level must already be
    // known not to be broken; checkLevel asserts that before calling.
    std::vector<std::string> grid(size_t(level.BoardRows()), std::string(size_t(level.BoardCols()), '.'));
    std::set<std::tuple<std::string, int, int, bool>> placed;
    for (const WordData& word : level.Words())
    {
        for (int i = 0; i < word.Length(); ++i)
            grid[size_t(word.RowOf(i))][size_t(word.ColOf(i))] = word.Word[size_t(i)];
        placed.emplace(word.Word, word.BoardRowStartIndex, word.BoardColStartIndex, word.IsVerticalOnBoard);
    }
    // Catches letters that touch by accident. Two words side by side form short runs across them,
    // and a word that runs on into another's letter becomes a longer run; neither matches a placed
    // word.
    for (const auto& run : Runs(grid))
        if (!placed.count(run))
            return "the run " + std::get<0>(run) + " is not a level word in that place";
    // Each run is a placed word by now, so differing counts mean a word hidden inside another.
    // With ART laid over the end of START there is one run, START, against two placed words.
    if (Runs(grid).size() != placed.size())
        return "a word is not a run of its own";
    // One piece: flood the letter cells from the first word.
    std::vector<std::string> seen = grid;
    std::vector<std::pair<int, int>> todo{{level.Words()[0].BoardRowStartIndex, level.Words()[0].BoardColStartIndex}};
    while (!todo.empty())
    {
        auto [r, c] = todo.back();
        todo.pop_back();
        if (r < 0 || c < 0 || r >= level.BoardRows() || c >= level.BoardCols() || seen[size_t(r)][size_t(c)] == '.')
            continue;
        // Blanking the cell marks it as visited, which is what ends the flood. Any letter still
        // standing afterwards was not reachable from the first word.
        seen[size_t(r)][size_t(c)] = '.';
        todo.insert(todo.end(), {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}});
    }
    for (const std::string& row : seen)
        if (row.find_first_not_of('.') != std::string::npos)
            return "the words are not one piece";
    // The letters are known to be connected here, so an empty row can only lie at the top or
    // bottom edge. With the column check below, this demands a board no larger than its words.
    for (int r = 0; r < level.BoardRows(); ++r)
        if (grid[size_t(r)].find_first_not_of('.') == std::string::npos)
            return "row " + std::to_string(r) + " is empty";
    for (int c = 0; c < level.BoardCols(); ++c)
        if (std::all_of(grid.begin(), grid.end(), [c](const std::string& row) { return row[size_t(c)] == '.'; }))
            return "column " + std::to_string(c) + " is empty";
    return {};
}

// What one pack must look like; the rows stand in catalogue order. The letter limits apply to the
// wheel of each level, the coins to each category.
struct Expected
{
    const char* packName;
    size_t categories;
    size_t minLetters, maxLetters;
    int coins;
};

TEST(WordGameCatalogueTest, TheShippedLevelsKeepEveryRule)
{
    engine::TestWorld world;
    const Dictionary dictionary = LoadDictionary();
    const WordGameCatalogue catalogue = WordGameCatalogue::Load();
    const Expected expected[] = {{"FIRST STEPS", 2, 3, 4, 25}, {"SALON DAYS", 3, 4, 6, 50}, {"HOLIDAYS", 3, 5, 7, 100}};
    // Stops the test on a mismatch, because the loop below uses the pack number as an index into
    // `expected`.
    ASSERT_EQ(catalogue.packInfos.size(), std::size(expected));

    std::set<std::string> ids;
    // Maps a number of words to how many list levels have that many.
    std::map<size_t, int> listSizes;
    int listsWithCoins = 0, gridLevels = 0, gridsWithOneToThreeCoins = 0, largest = 0;
    // A failed ASSERT in here returns from the lambda only, so the remaining checks of that level
    // are skipped and the loop goes on to the next one.
    const auto checkLevel = [&](const std::string& where, LevelData& level, bool tutorial) {
        SCOPED_TRACE(where + " " + level.Id());
        ASSERT_FALSE(level.IsBroken()) << level.Problem();
        EXPECT_TRUE(ids.insert(level.Id()).second) << "ids are unique";
        const std::string& letters = level.Letters();
        EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
        size_t longest = 0;
        std::set<std::string> texts;
        for (const WordData& word : level.Words())
        {
            SCOPED_TRACE(word.Word);
            EXPECT_GE(word.Word.size(), 3u);
            EXPECT_TRUE(Spellable(word.Word, letters));
            EXPECT_TRUE(dictionary.words.count(Lexicrest::ToLowerInvariant(word.Word))) << "an everyday word";
            EXPECT_TRUE(texts.insert(word.Word).second);
            if (word.Word.size() > longest)
                longest = word.Word.size();
            if (word.Word.size() == letters.size())
            {
                EXPECT_EQ(Sorted(word.Word), Sorted(letters)) << "the longest word uses every letter";
            }
        }
        EXPECT_EQ(longest, letters.size());
        if (!tutorial)
        {
            // Counts dictionary words that the wheel can spell and the level does not use. On the
            // wheel ART with the level words ART and RAT, TAR would be one.
            int extras = 0;
            for (const std::string& candidate : dictionary.inOrder)
            {
                std::string upper = candidate;
                // The arithmetic holds for a to z only, which the dictionary test asserts of each
                // entry.
                std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return char(c - 'a' + 'A'); });
                if (!texts.count(upper) && Spellable(upper, letters))
                    ++extras;
            }
            EXPECT_GE(extras, 2) << "at least two extra words";
        }
        if (level.LevelType() == LevelData::Type::List)
        {
            ++listSizes[level.Words().size()];
            listsWithCoins += std::any_of(level.Words().begin(), level.Words().end(),
                                          [](const WordData& w) { return w.AwardCoins; });
            // A list level has no board and leaves CoinIndices unset, so the grid checks and the
            // dereference below must not run for it.
            return;
        }
        ++gridLevels;
        EXPECT_EQ(CrosswordProblem(level), "");
        int coins = 0;
        for (const WordData& word : level.Words())
            coins += int(word.CoinIndices->size());
        EXPECT_LE(coins, 3);
        gridsWithOneToThreeCoins += coins >= 1;
        // Counts the grids that reach all four limits at once; it does not track a maximum.
        if (letters.size() == 7 && level.BoardRows() >= 9 && level.BoardCols() >= 9 && level.Words().size() >= 12)
            ++largest;
    };

    for (size_t p = 0; p < catalogue.packInfos.size(); ++p)
    {
        const auto& pack = catalogue.packInfos[p];
        EXPECT_EQ(pack->packName, expected[p].packName);
        ASSERT_EQ(pack->categoryInfos.size(), expected[p].categories);
        for (const auto& category : pack->categoryInfos)
        {
            SCOPED_TRACE(category->displayName);
            EXPECT_EQ(category->coinsAwarded, expected[p].coins);
            ASSERT_EQ(category->levelFiles.size(), 5u);
            std::ostringstream line;
            line << pack->packName << " / " << category->displayName << " (" << category->theme->name << "): "
                 << category->levelFiles.size() << " levels:";
            // Pairs compare letters first, then words: 5 letters with 4 words may follow 4 letters
            // with 9, but not 5 letters with 5 words. Equal difficulty passes.
            std::pair<size_t, size_t> previous{0, 0};
            for (const auto& file : category->levelFiles)
            {
                ASSERT_NE(file, nullptr);
                LevelData level(file->text, file->name);
                checkLevel(category->displayName, level, false);
                const size_t letters = level.Letters().size();
                EXPECT_GE(letters, expected[p].minLetters);
                EXPECT_LE(letters, expected[p].maxLetters);
                const std::pair<size_t, size_t> difficulty{letters, level.Words().size()};
                EXPECT_GE(difficulty, previous) << "difficulty rises within the category";
                previous = difficulty;
                line << (&file == &category->levelFiles.front() ? " " : ", ") << letters << "-letter "
                     << (level.LevelType() == LevelData::Type::List ? "list" : "grid") << " of " << level.Words().size();
            }
            std::cout << line.str() << " words\n";
        }
    }
    std::set<std::string> themes;
    for (const auto& pack : catalogue.packInfos)
        for (const auto& category : pack->categoryInfos)
            EXPECT_TRUE(themes.insert(category->theme->name).second) << "one theme per category";

    // Looking up a missing size inserts it with a count of 0, which leaves the sum below
    // unchanged.
    EXPECT_GE(listSizes[7] + listSizes[12] + listSizes[16], 3);
    EXPECT_TRUE(listSizes[7] && listSizes[12] && listSizes[16]);
    int lists = 0;
    for (const auto& [size, count] : listSizes)
        lists += count;
    EXPECT_GE(lists, 4);
    EXPECT_GE(listsWithCoins, 2);
    EXPECT_GT(gridsWithOneToThreeCoins * 2, gridLevels) << "most grids have coin cells";
    EXPECT_GE(largest, 1) << "a 7-letter grid of at least 9 x 9 with 12 words";
    // 2 + 3 + 3 categories of 5 levels make 40. The tutorial adds its id to the same set, so it
    // has to be checked after this line.
    EXPECT_EQ(ids.size(), 40u);

    ASSERT_NE(catalogue.tutorialPackInfo, nullptr);
    ASSERT_EQ(catalogue.tutorialPackInfo->categoryInfos.size(), 1u);
    const auto& tutorial = catalogue.tutorialPackInfo->categoryInfos[0];
    EXPECT_EQ(tutorial->displayName, "Tutorial");
    ASSERT_EQ(tutorial->levelFiles.size(), 1u);
    LevelData tutorialLevel(tutorial->levelFiles[0]->text, tutorial->levelFiles[0]->name);
    checkLevel("Tutorial", tutorialLevel, true);
    // Comparing parsed JSON ignores spacing. TAR fills columns 1 to 3 of row 0, ART goes down
    // column 2 from TAR's A, and RAT ends on ART's T at row 2, column 2, hence 3 rows by 4
    // columns.
    EXPECT_EQ(engine::Json::parse(tutorial->levelFiles[0]->text),
              engine::Json::parse(R"({"id":"tutorial_01","type":0,"letters":"ART","rowCount":3,"colCount":4,"words":[
                  {"word":"TAR","vertical":false,"rowIndex":0,"colIndex":1},
                  {"word":"ART","vertical":true,"rowIndex":0,"colIndex":2},
                  {"word":"RAT","vertical":false,"rowIndex":2,"colIndex":0}]})"));
    // Comes last so that it covers the loading and parsing of everything above.
    EXPECT_EQ(world.Log().Count(engine::LogType::Error), 0);
}

TEST(WordGameCatalogueTest, TheDictionaryIsTheWordListsPlainLowerCaseWords)
{
    engine::TestWorld world;
    const Dictionary dictionary = LoadDictionary();
    std::cout << "extra-words dictionary: " << dictionary.inOrder.size() << " words\n";
    EXPECT_GT(dictionary.inOrder.size(), 30000u);
    for (const std::string& word : dictionary.inOrder)
    {
        // ASSERT ends the test at the first bad entry instead of reporting failures for thousands
        // of words.
        ASSERT_GE(word.size(), 3u) << word;
        ASSERT_LE(word.size(), 8u) << word;
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    }
    for (const char* word : {"note", "onset", "toe", "ten", "stone"})
        EXPECT_TRUE(dictionary.words.count(word)) << word;
    EXPECT_FALSE(dictionary.words.count("boston")) << "proper nouns drop out";
}

TEST(WordGameCatalogueTest, AnUnknownThemeFallsBackToTheFirst)
{
    engine::TestWorld world;
    // An unknown name gives a usable theme and a logged error, so a caller does not get null for a
    // misspelt one.
    EXPECT_EQ(WordGameThemes::Get("plaid")->name, WordGameThemes::Names().front());
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "No theme named \"plaid\""));
    const auto theme = WordGameThemes::Get("ocean");
    EXPECT_EQ(WordGameThemes::Get("ocean"), theme) << "each theme is drawn once";
    ASSERT_NE(theme->letterWheelSprite, nullptr);
    EXPECT_GT(theme->normalLetterCellSprite->Border().x, 0.f) << "cells keep their corners when sliced";
}

} // namespace
