/*
 * Drives the game controller through whole levels: words are spelled, and the tests read back the
 * sound, the save data, the rewards and the data handed to the level-complete popup. Each test
 * describes its own small catalogue, and levels are numbered through it from 1, across categories
 * and packs. The catalogue and template settings come before Make, and a level has to be started
 * before a word is selected. Rewards are on the controller as soon as the last word is found,
 * while the popup follows after a delay, so its data is read only after stepping the world.
 */
#include "WordGameFixture.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/wordgame/LC_Analytics.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/popups/LevelCompletePopup.h"

#include <any>

namespace wordgame_test
{
namespace
{
using Lexicrest::LC_GameController;

class ControllerTest : public WordGameFixture
{
protected:
    // Two packs: P1 with C1 (2 levels, 100 coins) and C2 (1 level), P2 with C3 (1 level).
    void TwoPacks()
    {
        // The levels are numbered 1 to 4 in this order: a and b in C1, c in C2, d in C3. The
        // tables in the tests below count on these numbers.
        UseCatalogue({Pack("P1", {Category("C1", 100, {Cross("a"), Cross("b")}), Category("C2", 0, {Cross("c")})}),
                      Pack("P2", {Category("C3", 0, {Cross("d")})})});
    }
    // What the level-complete popup opens with, once its delay has passed.
    WrenfieldGames::PopupData OpenedPopupData(RecordingPopup& popup)
    {
        // The recording popup keeps the data of each showing, so exactly one new entry proves that
        // the popup opened once. If nothing was recorded, empty data is returned and the caller's
        // size check fails, instead of back() being called on an empty vector. The popup is hidden
        // again so that the next level can open it afresh.
        const size_t before = popup.shown.size();
        world.StepSeconds(LC_GameController::kPopupDelay + 0.05f);
        EXPECT_EQ(popup.shown.size(), before + 1);
        WrenfieldGames::PopupData data = popup.shown.empty() ? WrenfieldGames::PopupData{} : popup.shown.back();
        popup.Hide(false, {});
        return data;
    }
    // Selects the words still missing from the active level. A word that was filled by its
    // crossings is already found by the time the loop reaches it and is skipped.
    void Finish()
    {
        for (const Lexicrest::WordData& word : Level().levelData->Words())
            if (!Save().IsFound(word.Word))
                game->OnWordSelected(word.Word);
    }
};

TEST_F(ControllerTest, ASpelledWordIsJudgedWithItsSoundAndBoxEffect)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Grid("g", "ARTS", 1, 4, {{"ARTS", false, 0, 0}}), Cross("x")})})});
    // With false, Make returns without waiting for the dictionary, which is what allows the check
    // before it has loaded.
    Make(false);
    game->StartLevel(1);
    // Before the dictionary is taken from its job, an extra word counts as wrong.
    game->OnWordSelected("star");
    EXPECT_EQ(sounds.back(), "word-invalid");
    // The words are handed over during a frame, so the loop has to step the world and not just
    // wait.
    while (!game->ExtraWordsLoaded())
        world.Step();

    struct Case
    {
        const char* spelled;
        const char* sound;
        int foundWords;
        int extraWords;
    };
    // The rows build on each other, because they run in the same level without a reset. foundWords
    // holds extra words as well as level words, so both counts go to 1 at "star", stay there for
    // "STAR" and reach 2 at "rats".
    const Case cases[] = {
        {"RAST", "word-invalid", 0, 0},       // neither
        {"star", "word-extra", 1, 1},         // an extra word, recorded in lower case
        {"STAR", "word-already-found", 1, 1}, // the same extra word in capitals
        {"rats", "word-extra", 2, 2},
    };
    for (const Case& c : cases)
    {
        game->OnWordSelected(c.spelled);
        EXPECT_EQ(sounds.back(), c.sound) << c.spelled;
        EXPECT_EQ(int(Save().foundWords.size()), c.foundWords) << c.spelled;
        EXPECT_EQ(Save().extraWords, c.extraWords) << c.spelled;
    }
    EXPECT_EQ(Save().foundWords[0], "star");
    // The level word in lower case finds it as the level writes it; spelled again it is found.
    game->OnWordSelected("arts");
    EXPECT_EQ(sounds.back(), "word-correct");
    EXPECT_EQ(Save().foundWords.back(), "ARTS");
    const size_t found = Save().foundWords.size();
    // Case plays no part in recognising a found word, and a repeat must not add a second entry to
    // foundWords.
    game->OnWordSelected("ArTs");
    EXPECT_EQ(sounds.back(), "word-already-found");
    EXPECT_EQ(Save().foundWords.size(), found);
}

TEST_F(ControllerTest, FindingACrossingThatFillsTheLastWordCompletesTheLevel)
{
    // RAT runs down column 1 through ART, TAR and STAR: the three across fill every one of its cells.
    UseCatalogue({Pack("P1", {Category("C1", 0,
                                       {Grid("g", "RATS", 3, 4,
                                             {{"ART", false, 0, 0}, {"TAR", false, 1, 0}, {"STAR", false, 2, 0},
                                              {"RAT", true, 0, 1}}),
                                        Cross("x")})})});
    Make();
    game->StartLevel(1);
    game->OnWordSelected("ART");
    game->OnWordSelected("TAR");
    // ART gave RAT its R and TAR gave it its A, so only the T in the bottom row is still open.
    // STAR brings that T, and RAT is found without being spelled.
    EXPECT_FALSE(Save().IsFound("RAT"));
    EXPECT_EQ(game->LastCompletedLevelNumber(), 0);
    game->OnWordSelected("STAR");
    EXPECT_TRUE(Save().IsFound("RAT"));
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
}

TEST_F(ControllerTest, FirstCompletionsPayPointsCoinsAndAdsFreeTimeAndAReplayNothing)
{
    struct Case
    {
        int number;
        int points; // letters x the rounded square root of the number
    };
    // Thirteen levels of six letters: level N pays 6 x round(sqrt N).
    std::vector<std::shared_ptr<const Lexicrest::TextAsset>> files;
    for (int i = 1; i <= 13; ++i)
        files.push_back(Grid("level" + std::to_string(i), "RATSUN", 1, 3, {{"RAT", false, 0, 0}}));
    UseCatalogue({Pack("P1", {Category("C1", 100, files)})});
    // Coins are doubled when paid, but the popup is given the category reward and the extra word
    // count undoubled: 1 extra word pays 2 coins, and the category's 100 pays 200.
    Template().coinsMultiplier = 2;
    Make();
    RecordingPopup& popup = Record("level_complete");
    // The roots of 2, 7 and 13 are about 1.41, 2.65 and 3.61, which round to 1, 3 and 4 and pay 6,
    // 18 and 24 points. The numbers also skip levels, so the category reward at 13 depends on
    // finishing its last level, not on having played all thirteen.
    const Case cases[] = {{1, 6}, {2, 6}, {4, 12}, {7, 18}, {13, 24}};
    int coinsBefore = game->Coins();
    for (const Case& c : cases)
    {
        const int points = game->GamePoints();
        game->StartLevel(c.number);
        game->OnWordSelected("rats"); // one extra word before the last word
        game->OnWordSelected("RAT");
        EXPECT_EQ(game->GamePoints() - points, c.points) << c.number;
        const WrenfieldGames::PopupData data = OpenedPopupData(popup);
        ASSERT_EQ(data.size(), 12u);
        EXPECT_FALSE(std::any_cast<bool>(data[1]));
        // Entry 2 is the score before the level and entry 3 what the level added, so the popup can
        // count up from one to the sum.
        EXPECT_EQ(std::any_cast<int>(data[2]), points);
        EXPECT_EQ(std::any_cast<int>(data[3]), c.points);
        EXPECT_EQ(std::any_cast<int>(data[7]), 1); // the extra word, before the multiplier
        // Entries 8 and 9 are the balance before and after the extra words, this time with the
        // multiplier applied.
        EXPECT_EQ(std::any_cast<int>(data[9]) - std::any_cast<int>(data[8]), 2);
        EXPECT_EQ(game->Coins() - coinsBefore, c.number == 13 ? 2 + 200 : 2) << c.number;
        EXPECT_EQ(std::any_cast<int>(data[4]), c.number == 13 ? 100 : 0);
        EXPECT_EQ(std::any_cast<bool>(data[10]), c.number == 13); // the last level of the game
        coinsBefore = game->Coins();
    }
    // The five first completions add 20 each. Reading the total also resets it, so the second call
    // gives 0 and the replay below starts from nothing.
    EXPECT_EQ(game->GetAndClearEarnedAdsFreeTime(), 5 * 20);
    EXPECT_EQ(game->GetAndClearEarnedAdsFreeTime(), 0);

    // A replay of level 4: the popup still opens, marked a replay; nothing is paid or sent.
    std::vector<std::string> analytics;
    const int token = Lexicrest::LC_Analytics::OnWordGameAnalyticEvent.Add(
        [&](const std::string& name, const nlohmann::json&) { analytics.push_back(name); });
    const int points = game->GamePoints();
    game->StartLevel(4);
    game->OnWordSelected("RAT");
    const WrenfieldGames::PopupData data = OpenedPopupData(popup);
    ASSERT_EQ(data.size(), 12u);
    EXPECT_TRUE(std::any_cast<bool>(data[1]));
    EXPECT_EQ(game->GamePoints(), points);
    EXPECT_EQ(game->Coins(), coinsBefore);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 13);
    EXPECT_EQ(game->GetAndClearEarnedAdsFreeTime(), 0);
    EXPECT_TRUE(std::find(analytics.begin(), analytics.end(), "word_game_level_completed") == analytics.end());
    Lexicrest::LC_Analytics::OnWordGameAnalyticEvent.Remove(token);
}

TEST_F(ControllerTest, TheLastLevelLabelsHomeAndTheTutorialPaysNothing)
{
    // The tutorial pack is given to the template and not to the catalogue, so it takes no level
    // number of its own. Its category offers 50 coins, so a payment by mistake would show in the
    // balance.
    auto tutorial = Pack("TUTORIAL", {Category("Tutorial", 50, {Grid("t", "RAT", 1, 3, {{"RAT", false, 0, 0}})})});
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Template().tutorialPackInfo = tutorial;
    Make();
    game->StartLevel(1);
    Finish();
    world.StepSeconds(1.f);
    auto* popup = dynamic_cast<Lexicrest::LevelCompletePopup*>(
        WrenfieldGames::LC_PopupManager::Instance()->GetPopupById("level_complete"));
    ASSERT_TRUE(popup && popup->IsShowing());
    EXPECT_EQ(popup->nextLevelButtonText->GetText(), "HOME");
    popup->Hide(false, {});

    const int coins = game->Coins(), points = game->GamePoints();
    game->StartTutorialLevel();
    // The tutorial borrows the last completed number, here 1, and so counts as no new progress.
    EXPECT_EQ(Level().levelData->GameLevelNumber, game->LastCompletedLevelNumber());
    game->OnWordSelected("RAT");
    EXPECT_EQ(game->Coins(), coins);
    EXPECT_EQ(game->GamePoints(), points);
    // The time had not been read since level 1, so a tutorial that paid would make this 40.
    EXPECT_EQ(game->GetAndClearEarnedAdsFreeTime(), 20); // only the first level's
    // No progress is kept under the tutorial's id.
    EXPECT_EQ(game->GetLevelSaveData("t"), nullptr);
}

TEST_F(ControllerTest, LocksAndTheCurrentCategoryFollowTheLastCompletedLevel)
{
    TwoPacks();
    Make();
    const auto& p1 = *game->PackInfos()[0];
    const auto& p2 = *game->PackInfos()[1];
    struct Case
    {
        int last;
        const char* current;
        bool c1Completed, c2Locked, p2Locked, gameCompleted;
    };
    // With last at 2, both levels of C1 are done, so C2 opens while P2 stays locked. Level 3 ends
    // P1 and opens P2. After level 4 no category is current, which the table writes as an empty
    // name.
    const Case cases[] = {
        {0, "C1", false, true, true, false},
        {1, "C1", false, true, true, false},
        {2, "C2", true, false, true, false},
        {3, "C3", true, false, false, false},
        {4, "", true, false, false, true},
    };
    for (const Case& c : cases)
    {
        game->StartLevel(c.last + 1); // nothing starts past the end
        engine::Json save = {{"version", 2}, {"levels", engine::Json::array()}, {"coins", 1},
                             {"game_points", 0}, {"last_completed_level_number", c.last}};
        // Sets the progress directly, so each row is independent of the levels played before it.
        game->ParseSaveData(save);
        const auto current = game->GetCurrentCategoryInfo();
        EXPECT_EQ(current ? current->displayName : std::string(), c.current) << c.last;
        EXPECT_EQ(game->IsCategoryCompleted(*p1.categoryInfos[0]), c.c1Completed) << c.last;
        EXPECT_EQ(game->IsCategoryLocked(*p1.categoryInfos[1]), c.c2Locked) << c.last;
        EXPECT_EQ(game->IsPackLocked(p2), c.p2Locked) << c.last;
        EXPECT_EQ(game->IsLastLevelInGameCompleted(), c.gameCompleted) << c.last;
    }
    // This is 4: the last row asked for level 5, which does not exist, and left level 4 active.
    // Asking for 99 must leave it there too.
    const int started = Level().levelData->GameLevelNumber;
    game->StartLevel(99);
    EXPECT_EQ(Level().levelData->GameLevelNumber, started);
}

TEST_F(ControllerTest, TheNextLevelCrossesCategoriesAndPacksAndEndsAtTheLast)
{
    TwoPacks();
    Make();
    struct Case
    {
        int from;
        bool hasNext;
        const char* category;
        int index;
    };
    // The index is the position inside the category and starts again at 0 when the next level is
    // in another category or pack.
    const Case cases[] = {{1, true, "C1", 1}, {2, true, "C2", 0}, {3, true, "C3", 0}, {4, false, "", 0}};
    for (const Case& c : cases)
    {
        game->StartLevel(c.from);
        std::shared_ptr<Lexicrest::PackInfo> pack;
        std::shared_ptr<Lexicrest::CategoryInfo> category;
        // -1 is no valid position, so a call that returned true without setting the index would
        // fail the comparison with 0.
        int index = -1;
        EXPECT_EQ(game->GetNextLevel(Level(), pack, category, index), c.hasNext) << c.from;
        if (c.hasNext)
        {
            EXPECT_EQ(category->displayName, c.category);
            EXPECT_EQ(index, c.index);
        }
    }
}

TEST_F(ControllerTest, AMissingFileIsSkippedAndABrokenLevelNeverStarts)
{
    // The JSON parses but lists no words. Such a level is still counted in its category and is
    // refused only when it is started.
    auto broken = std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{"broken", "{\"id\":\"z\",\"words\":[]}"});
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), nullptr, broken, Cross("b")})})});
    Make();
    EXPECT_TRUE(world.Log().Contains("Null level file in category: C1"));
    const auto& levels = game->PackInfos()[0]->categoryInfos[0]->LevelDatas;
    // The missing file leaves no gap: a is 1, the broken level 2 and b 3.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2]->GameLevelNumber, 3);
    game->StartLevel(1);
    game->StartLevel(2);
    // The refused start leaves the level that was already active in place.
    EXPECT_EQ(Level().levelData->GameLevelNumber, 1);
    EXPECT_TRUE(world.Log().Contains("is broken"));
}

} // namespace
} // namespace wordgame_test
