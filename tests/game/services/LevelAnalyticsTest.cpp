/*
 * Checks which level, attempt number and fixed values the analytics events carry as the player
 * starts, completes, replays and meets VIP customers. The helpers change the real
 * GameDataController and call AnalyticsCaller in the order of the day loop; LastEvent then steps a
 * frame and reads the written JSON line back from the data folder. The analytics system and the
 * replay request are static and outlive a test, so the fixture sets up the system, clears the
 * pending-request flag before each test and resets both afterwards. Several tests also check that
 * sending an event leaves the level number as it was.
 */
#include "ServicesLines.h"

#include "engine/core/Application.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/services/analytics/AnalyticsCaller.h"

#include <gtest/gtest.h>

namespace
{
using nlohmann::json;

// The game data of a fresh install behind a game manager, the analytics asset handed over and
// consent not applying, with the day loop's two calls as stubs: a start counts the attempt
// first (the in-level controller's order), a completion moves on as the level-end screen does.
class LevelAnalyticsTest : public ::testing::Test
{
protected:
    LevelAnalyticsTest()
    {
        // Settles consent before any event is sent; while an answer is still awaited, events are
        // dropped and there would be no lines to read.
        ConsentDoesNotApply();
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        data = object->AddComponent<GameDataController>();
        manager = object->AddComponent<GameManager>();
        manager->m_GameData = data;
        manager->Initialize();
        AnalyticsCaller::AnalyticsSystem = std::make_shared<AnalyticsSystem>();
        // The logger has to be attached as well: a system without one sends nothing, as the last
        // test shows.
        AnalyticsCaller::AnalyticsSystem->QVLogger = std::make_shared<AnalyticsQVLogger>();
        GameConst::DoChangeLevel = false;
    }
    // Statics would otherwise pass this test's analytics system, or a pending level request, on to
    // the next test.
    ~LevelAnalyticsTest() override
    {
        AnalyticsCaller::AnalyticsSystem = nullptr;
        GameConst::DoChangeLevel = false;
    }

    void StartGame()
    {
        // Must come before the event, so that the first start of a level reports attempt 1 and not
        // 0.
        data->IncrementAttemptNumber();
        AnalyticsCaller::LevelStarted();
    }
    void CompleteAndMoveOn()
    {
        // Sent before the level moves on; the other way round, completing level 1 would be
        // reported as level 2.
        AnalyticsCaller::LevelComplete();
        data->SaveNumberLevel(data->m_LevelNumber + 1);
        data->LoadLevelData();
    }

    // The level event written by the last call, once the frame has ended.
    json LastEvent()
    {
        // Lines are written when the frame ends, so the step has to come before the read. If
        // several events fell in that frame, only the last is returned; with no lines at all the
        // result is a null json.
        world.Step();
        const auto lines = ServiceLines(world.DataFolder(), "analytics");
        return lines.empty() ? json() : lines.back();
    }
    // Accepts either key for the level. One of the two must be present, because looking up a
    // missing key in a const json is undefined.
    static int Level(const json& event) { return event.contains("levelNum") ? event["levelNum"].get<int>() : event["level"].get<int>(); }

    engine::TestWorld world;
    GameDataController* data = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(LevelAnalyticsTest, EventsCarryTheLevelAndAttemptOfTheRoadAndNeverMoveTheLevel)
{
    // Sent without StartGame, so nothing has raised the attempt count and 0 is expected.
    AnalyticsCaller::LevelStarted();
    json event = LastEvent();
    EXPECT_EQ(event["event"], "level_start");
    EXPECT_EQ(Level(event), 1) << "a fresh install, outside play";
    EXPECT_EQ(event["attemptNum"], 0);
    EXPECT_EQ(data->m_LevelNumber, 1);
    EXPECT_TRUE(world.Log().Contains(
        "level_complete  == Level Number 0 || score 0 || Mission Type: null || Mission Name: Level ||  || Attempts {attemptno}"));

    data->LoadLevelData();
    StartGame();
    event = LastEvent();
    EXPECT_EQ(Level(event), 1);
    EXPECT_EQ(event["attemptNum"], 1) << "the attempt is counted before the start";

    CompleteAndMoveOn();
    world.Step();
    // Filtered by event name, so the earlier starts in the same file do not count.
    const auto completes = ServiceLines(world.DataFolder(), "analytics", "level_complete");
    ASSERT_EQ(completes.size(), 1u);
    // Still level 1 although the data has moved to 2 by now, because the event went out before the
    // save.
    EXPECT_EQ(Level(completes[0]), 1);
    EXPECT_EQ(completes[0]["attemptNum"], 1);
    EXPECT_TRUE(world.Log().Contains("Mission Name: Level || || Attempts {attemptno}"));

    StartGame();
    event = LastEvent();
    EXPECT_EQ(Level(event), 2);
    // The count starts again with the new level: level 1's attempt is not carried over.
    EXPECT_EQ(event["attemptNum"], 1);
    EXPECT_EQ(data->m_LevelNumber, 2);
}

TEST_F(LevelAnalyticsTest, AReplayReportsTheReplayedLevelAndLeavesTheProgressAndTheRequestAlone)
{
    data->SaveNumberLevel(5);
    data->IncrementAttemptNumber();
    data->IncrementAttemptNumber();
    // The levels menu's choice has used up the request already.
    GameConst::ReplayLevelNumber = 2;
    GameConst::DoChangeLevel = true;
    // Takes level 2 from the request set above, while the stored progress stays at 5.
    data->LoadNumberLevel();
    data->LoadLevelData();
    StartGame();
    json event = LastEvent();
    EXPECT_EQ(Level(event), 2);
    // Two attempts were counted at level 5 and StartGame adds the third, so a replay continues the
    // count of the progress level.
    EXPECT_EQ(event["attemptNum"], 3) << "level 5's count, plus this attempt";
    EXPECT_EQ(data->m_LevelNumber, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 0), 5);

    // A request still pending is not the events' to take.
    GameConst::ReplayLevelNumber = 4;
    GameConst::DoChangeLevel = true;
    // If the event looked its level up by way of the request, it would report 4 and clear the
    // flag; it must report 2 and leave the flag set.
    AnalyticsCaller::LevelComplete();
    event = LastEvent();
    EXPECT_EQ(Level(event), 2);
    EXPECT_TRUE(GameConst::DoChangeLevel);
    EXPECT_EQ(data->m_LevelNumber, 2);
}

TEST_F(LevelAnalyticsTest, AVipCustomerReportsTheStoredProgressLevel)
{
    data->SaveNumberLevel(5);
    data->IncrementAttemptNumber();
    manager->isVIPLevel = true;
    data->m_LevelNumber = 2; // the VIP count stands in the level number while the VIP plays
    // Called directly and not through StartGame, so the attempt count stays at the 1 stored above.
    AnalyticsCaller::LevelStarted();
    const json event = LastEvent();
    EXPECT_EQ(Level(event), 5);
    EXPECT_EQ(event["attemptNum"], 1) << "as stored";
    EXPECT_EQ(event["globals"]["userLevel"], 5);
    EXPECT_EQ(data->m_LevelNumber, 2);
}

TEST_F(LevelAnalyticsTest, EveryEventSetsTheGlobalsAndCarriesTheFixedValues)
{
    // Two rounds give four lines in the order start, complete, start, complete, so lines[1] is the
    // first completion and lines[2] the start of level 2.
    for (int round = 0; round < 2; ++round)
    {
        StartGame();
        CompleteAndMoveOn();
    }
    world.Step();
    const auto lines = ServiceLines(world.DataFolder(), "analytics");
    ASSERT_EQ(lines.size(), 4u);
    for (const json& line : lines)
    {
        EXPECT_EQ(line["globals"]["currentHardBalance"], 0);
        EXPECT_EQ(line["globals"]["buildVersion"], engine::Application::Version());
        // Compared with each line's own level, since the global has to be set anew for every event
        // as the level goes from 1 to 2.
        EXPECT_EQ(line["globals"]["userLevel"], Level(line));
        EXPECT_EQ(line["score"], -1);
        EXPECT_EQ(line["missionType"], "null") << "a text, not an absent value";
        EXPECT_EQ(line["missionName"], "level");
        EXPECT_EQ(line["isTutorial"], false);
        // The key has to be there with a null value; leaving it out is not the same, as a const
        // lookup needs an existing key.
        EXPECT_TRUE(line["levelCollection1"].is_null());
        EXPECT_TRUE(line["additionalData"].is_null());
    }
    EXPECT_TRUE(lines[1]["reward"].is_null());
    EXPECT_EQ(Level(lines[2]), 2);
}

TEST_F(LevelAnalyticsTest, WithoutTheAnalyticsAssetNothingIsSent)
{
    AnalyticsCaller::AnalyticsSystem = nullptr;
    AnalyticsCaller::LevelStarted();
    AnalyticsCaller::LevelComplete();
    // Replaces the missing system with one that has no logger, so the same silence is checked one
    // step further in.
    AnalyticsCaller::AnalyticsSystem = std::make_shared<AnalyticsSystem>(); // an asset without its logger
    AnalyticsCaller::LevelStarted();
    world.Step();
    EXPECT_TRUE(ServiceLines(world.DataFolder(), "analytics").empty());
    EXPECT_FALSE(world.Log().Contains("level_complete"));
}
} // namespace
