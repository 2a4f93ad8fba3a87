#include "GameFixture.h"

#include "engine/core/EventsRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/autoplay/AutoplayBot.h"
#include "game/core/GameDataController.h"

#include <fstream>
#include <sstream>

namespace
{
// The bot on the game's real scene, its record in the test's data folder.
class Autoplay : public GameFixture
{
protected:
    ~Autoplay() override { engine::EventsRecord::Close(); }

    AutoplayBot* StartBot(int customers)
    {
        m_Events = TestWorld().DataFolder() / "run.jsonl";
        EXPECT_TRUE(engine::EventsRecord::Open(m_Events));
        AutoplayOptions options;
        options.customers = customers;
        options.seed = 3;
        options.eventsFile = m_Events;
        return AutoplayBot::Start(options);
    }

    std::vector<nlohmann::json> Record(const std::string& kind) const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(m_Events);
        for (std::string text; std::getline(in, text);)
            if (auto line = nlohmann::json::parse(text); line["event"] == kind)
                lines.push_back(line);
        return lines;
    }

    std::filesystem::path m_Events;
};

TEST_F(Autoplay, AToolThatNeverMovesStopsTheRunAsStuckWithACapture)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures(); // tools that never complete and never offer Next
    AutoplayBot* bot = StartBot(1);
    ASSERT_TRUE(StepUntil([&] { return bot->Finished(); }, 90.0));
    EXPECT_EQ(bot->ExitCode(), AutoplayBot::ExitStuck);
    const auto stuck = Record("stuck");
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_EQ(stuck[0]["screen"], "play");
    EXPECT_EQ(stuck[0]["tool"], "Tool1");
    EXPECT_EQ(stuck[0]["level"], "1");
    EXPECT_GE(stuck[0]["time"].get<double>() - Record("tool_shown").at(0)["time"].get<double>(), BotWatchdog::StuckSeconds);
    // The test world draws no screen, so there is no picture to keep; the app's run keeps one.
    EXPECT_TRUE(stuck[0]["capture"].is_string());
    EXPECT_TRUE(Record("invariant").empty());
}

TEST_F(Autoplay, AFallOfTheStoredLevelStopsTheRunAsBroken)
{
    ASSERT_TRUE(Launch());
    AutoplayBot* bot = StartBot(5);
    // The first customer is played by touch to the next customer's lobby.
    ASSERT_TRUE(StepUntil([&] { return bot->Customers() == 1 && StartButtonShown(); }, 60.0));
    ASSERT_FALSE(bot->Finished());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 0), 2);
    engine::PlayerPrefs::SetInt(GameDataController::LevelNumberKey, 1);
    ASSERT_TRUE(StepUntil([&] { return bot->Finished(); }, 1.0));
    EXPECT_EQ(bot->ExitCode(), AutoplayBot::ExitBroken);
    const auto broken = Record("invariant");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0]["why"].get<std::string>().find("stored level fell from 2 to 1"), std::string::npos);
    EXPECT_TRUE(Record("stuck").empty());
}
} // namespace
