/*
 * Checks that progress survives between runs of the word game. A test sets up a catalogue and,
 * where it needs one, a save file, then builds the game with Make and compares what was loaded or
 * written with the JSON on disk. The save files have to be in place before Make, which loads them.
 * Progress made in play is written at the end of its frame, so the world is stepped before the
 * file is read or the game is built again.
 */
#include "WordGameFixture.h"

#include "engine/storage/FileUtil.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/save/LC_SaveManager.h"

#include <filesystem>

namespace wordgame_test
{
namespace
{

class ControllerSaveTest : public WordGameFixture
{
protected:
    ControllerSaveTest()
    {
        // The files go into a single category in order, so level number N has the id lvlN, which
        // lets the tests match ids in the JSON with numbers from the game.
        std::vector<std::shared_ptr<const Lexicrest::TextAsset>> files;
        for (int i = 1; i <= 6; ++i)
            files.push_back(Cross("lvl" + std::to_string(i), {2}));
        UseCatalogue({Pack("P1", {Category("C1", 0, files)})});
    }
    // Takes the progress from under the "save" key. If the file is missing, the expectation fails
    // and a null value comes back, so the empty optional is not dereferenced.
    engine::Json SavedObject()
    {
        const auto text = engine::FileUtil::ReadText(world.DataFolder() / "save.json");
        EXPECT_TRUE(text.has_value());
        return text ? engine::Json::parse(*text)["save"] : engine::Json();
    }
    void WriteSave(const std::string& name, const engine::Json& json)
    {
        engine::FileUtil::WriteTextAtomic(world.DataFolder() / name, json.dump());
    }
};

TEST_F(ControllerSaveTest, APlayerWithoutASaveGetsTheDefaultsWrittenAtOnce)
{
    Make();
    EXPECT_EQ(game->Coins(), 500);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 0);
    game->StartLevel(game->LastCompletedLevelNumber() + 1);
    world.Step();
    // A started level is a change: it is in the file at the end of its frame.
    const engine::Json saved = SavedObject();
    EXPECT_EQ(saved["version"], 2);
    EXPECT_EQ(saved["coins"], 500);
    ASSERT_EQ(saved["levels"].size(), 1u);
    EXPECT_EQ(saved["levels"][0]["id"], "lvl1");
    EXPECT_EQ(saved["levels"][0]["data"]["character_grid"][0], engine::Json({32, 32, 32}));
}

TEST_F(ControllerSaveTest, AnOlderVersionTakesTheLastCompletedLevelFromItsCompletedFlags)
{
    const auto level = [](const char* id, bool completed, engine::Json found) {
        return engine::Json{{"id", id}, {"data", {{"completed", completed}, {"found_words", found}}}};
    };
    // The stored number is 0, but lvl3 and lvl5 are flagged completed and lvl4 between them is
    // not. The expected 5 is therefore the highest completed level, not the count of flags (2) or
    // the level before the first gap.
    WriteSave("save.json",
              {{"save",
                {{"version", 1},
                 {"coins", 70},
                 {"last_completed_level_number", 0},
                 {"levels", {level("lvl3", true, engine::Json::array()), level("lvl5", true, engine::Json::array()),
                             level("lvl6", false, {"ART"}), level("lvl4", false, engine::Json::array())}}}}});
    Make();
    EXPECT_EQ(game->LastCompletedLevelNumber(), 5);
    EXPECT_EQ(game->Coins(), 70);
    // Entries without progress are dropped; the one with a found word stays.
    EXPECT_EQ(game->GetLevelSaveData("lvl4"), nullptr);
    ASSERT_NE(game->GetLevelSaveData("lvl6"), nullptr);
    EXPECT_EQ(game->GetLevelSaveData("lvl6")->foundWords, std::vector<std::string>({"ART"}));
}

TEST_F(ControllerSaveTest, ALegacyFileIsReadAndDeletedOnlyOnceTheSaveIsWritten)
{
    // The name serves twice: progress.json is the old file, and "progress" is the key its contents
    // move to inside save.json.
    Template().saveFileName = "progress";
    // The old file holds its fields at the top level, without the outer key that save.json has.
    const engine::Json old = {{"version", 2}, {"coins", 42}, {"game_points", 7}, {"last_completed_level_number", 2},
                              {"levels", engine::Json::array()}};
    WriteSave("progress.json", old);
    Make();
    EXPECT_EQ(game->Coins(), 42);
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "progress.json"));
    const auto text = engine::FileUtil::ReadText(world.DataFolder() / "save.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(engine::Json::parse(*text)["progress"]["coins"], 42);
}

TEST_F(ControllerSaveTest, AReloadShowsTheProgressAtOnceAndPaysNoCoinsAgain)
{
    Make();
    game->StartLevel(1);
    game->OnWordSelected("ART"); // its T is a coin cell: paid once
    const int coins = game->Coins();
    EXPECT_EQ(coins, 501);
    // This frame writes the save. Without it the game would be destroyed with the new word and
    // coin still only in memory.
    world.Step();
    engine::Object::DestroyImmediate(live);
    world.Step();

    Make();
    EXPECT_EQ(game->Coins(), coins);
    game->StartLevel(1);
    EXPECT_TRUE(Save().IsFound("ART"));
    auto* grid = game->wordBoardGrid.Get();
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(grid->CellAt(0, col)->CurrentState, Lexicrest::WordBoardCell::State::Found) << col;
    EXPECT_EQ(grid->CellAt(1, 1)->CurrentState, Lexicrest::WordBoardCell::State::Blank);
    // Gives a late payment for the restored T time to show in the balance.
    world.StepSeconds(1.f);
    EXPECT_EQ(game->Coins(), coins);
}

} // namespace
} // namespace wordgame_test
