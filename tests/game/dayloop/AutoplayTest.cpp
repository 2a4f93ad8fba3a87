#include "GameFixture.h"

#include "engine/core/EventsRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/autoplay/AutoplayBot.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/salon/ToolSkinState.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
// The bot on the game's real scene, its record in the test's data folder.
class Autoplay : public GameFixture
{
protected:
    ~Autoplay() override { engine::EventsRecord::Close(); }

    AutoplayBot* StartBot(int customers, unsigned seed = 3)
    {
        m_Events = TestWorld().DataFolder() / "run.jsonl";
        EXPECT_TRUE(engine::EventsRecord::Open(m_Events));
        AutoplayOptions options;
        options.customers = customers;
        options.seed = seed;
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
// Each kind of line the run writes, with the fields it must carry and their JSON types.
TEST_F(Autoplay, AShortRunWritesEveryLineWithItsFields)
{
    using Type = nlohmann::json::value_t;
    // Day two's three customers: levels 3 and 4, then the VIP one or the day's last.
    engine::PlayerPrefs::SetInt(GameDataController::LevelNumberKey, 3);
    ASSERT_TRUE(Launch());
    AutoplayBot* bot = StartBot(3, 4);
    ASSERT_TRUE(StepUntil([&] { return bot->Finished(); }, 240.0));
    EXPECT_EQ(bot->ExitCode(), 0);
    engine::EventsRecord::Close();

    const std::map<std::string, std::vector<std::pair<std::string, Type>>> schema = {
        {"level_start",
         {{"level", Type::number_integer}, {"vip_number", Type::number_integer}, {"vip", Type::boolean},
          {"replay", Type::boolean}, {"customer", Type::number_integer}, {"attempt", Type::number_integer},
          {"tools", Type::array}}},
        {"tool_shown", {{"tool", Type::string}, {"gesture", Type::boolean}}},
        {"tool_done", {{"tool", Type::string}, {"progress", Type::number_float}, {"by", Type::string}}},
        {"level_end",
         {{"level", Type::number_integer}, {"vip", Type::boolean}, {"reward", Type::number_integer},
          {"bonus", Type::number_integer}, {"day", Type::number_integer}, {"jar", Type::number_integer}}},
        {"payout",
         {{"cash", Type::number_integer}, {"diamonds", Type::number_integer}, {"reason", Type::string},
          {"cash_total", Type::number_integer}}},
        {"advert", {{"kind", Type::string}, {"result", Type::string}}},
        {"analytics", {{"name", Type::string}}},
        // The VIP customer's picture.
        {"gallery_saved", {{"slot", Type::number_integer}, {"file", Type::string}}},
    };
    std::map<std::string, int> counts;
    std::ifstream in(m_Events);
    for (std::string text; std::getline(in, text);)
    {
        const auto line = nlohmann::json::parse(text);
        const std::string kind = line.value("event", "");
        ++counts[kind];
        EXPECT_TRUE(line["frame"].is_number_integer() && line["time"].is_number()) << text;
        const auto entry = schema.find(kind);
        if (entry == schema.end())
            continue;
        for (const auto& [field, type] : entry->second)
        {
            const bool number = type == Type::number_integer || type == Type::number_float;
            EXPECT_TRUE(line.contains(field) && (number ? line[field].is_number() && (type == Type::number_float ||
                                                                                       line[field].is_number_integer())
                                                        : line[field].type() == type))
                << kind << " lacks " << field << ": " << text;
        }
    }
    for (const auto& [kind, fields] : schema)
        EXPECT_GT(counts[kind], 0) << "no " << kind << " line";
    const int served = counts["level_end"];
    int skipped = 0;
    for (const auto& offer : Record("vip_offer"))
        skipped += offer["choice"] == "skipped";
    EXPECT_EQ(served + skipped, 3);
    EXPECT_EQ(counts["level_start"], served);
    EXPECT_EQ(counts["tool_shown"], counts["tool_done"]);
    EXPECT_EQ(counts["end"], 0) << "the app writes the end line";
    EXPECT_EQ(bot->EndFields()["gallery_files"], std::min(counts["gallery_saved"], GameConst::MaxPics));
    // A level start and a level complete call of the analytics per level played.
    int starts = 0, completes = 0;
    for (const auto& call : Record("analytics"))
    {
        starts += call["name"] == "level_start";
        completes += call["name"] == "level_complete";
        if (call["name"] == "level_start" || call["name"] == "level_complete")
        {
            EXPECT_TRUE(call["attempt"].is_number_integer()) << call.dump();
        }
    }
    EXPECT_EQ(starts, served);
    EXPECT_EQ(completes, served);
}

// On the cabinet's rack the bot touches a tool's slot and then an owned skin at the points the
// salon camera shows them, as a finger would; the skin becomes its tool's.
TEST_F(Autoplay, InTheCabinetAnOwnedSkinIsPickedOnTheRackByTouch)
{
    const std::string owned = "ToolSkin_Tool1_SkinIndex1_State";
    engine::PlayerPrefs::SetInt(owned, int(ToolSkinState::Unlocked));
    // Tools unlocked, so the lobby has its cabinet button.
    engine::PlayerPrefs::SetInt(GameDataController::LevelNumberKey, 8);
    ASSERT_TRUE(Launch());
    Tap(Lobby()->m_ToolsButton.Get());
    AutoplayBot* bot = StartBot(1, 3);
    // Out of the cabinet the bot goes on to the next customer.
    ASSERT_TRUE(StepUntil([&] { return bot->Playing(); }, 60.0));
    engine::EventsRecord::Close();
    const auto skins = Record("skin");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]["tool"], "Tool1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(owned, 0), int(ToolSkinState::Active));
}

// After a level the customer asks for help with her word game: the bot asks and answers on the
// panels as they fade in (they stay pressable under each other); accepted, it watches the hand
// and spells the tutorial's words by finger and goes back to the salon. Either way the road goes
// on to the next customer.
struct HelpCase
{
    unsigned seed;
    bool accepted;
};

class AutoplayHelp : public Autoplay, public testing::WithParamInterface<HelpCase>
{
};

TEST_P(AutoplayHelp, TheWordGameHelpRequestIsAnsweredAndItsTutorialPlayedByTouch)
{
    // The word game is switched on, as its developer panel does.
    GameConst::IsWordEnabled = true;
    GameConst::WordGameUnlockLevel = 1;
    // Level 12 unlocks no tool and ends no day, so the post-level branch comes to her request.
    engine::PlayerPrefs::SetInt(GameDataController::LevelNumberKey, 12);
    ASSERT_TRUE(Launch());
    AutoplayBot* bot = StartBot(2, GetParam().seed);
    const bool ended = StepUntil([&] { return bot->Finished(); }, 240.0);
    GameConst::IsWordEnabled = false;
    GameConst::WordGameUnlockLevel = -1;
    ASSERT_TRUE(ended);
    EXPECT_EQ(bot->ExitCode(), 0);
    engine::EventsRecord::Close();
    const bool accepted = GetParam().accepted;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataController::WordGameUnlockedKey, 0), accepted ? 1 : 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataController::WordGameSkippedKey, 0), accepted ? 0 : 1);
    std::set<std::string> found;
    for (const auto& word : Record("word_found"))
        found.insert(word["word"].get<std::string>());
    const std::set<std::string> tutorialWords = {"ART", "RAT"};
    EXPECT_EQ(found, accepted ? tutorialWords : std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Answers, AutoplayHelp, testing::Values(HelpCase{1, false}, HelpCase{2, true}));
} // namespace
