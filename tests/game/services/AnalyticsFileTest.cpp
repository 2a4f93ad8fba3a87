/*
 * Checks what the analytics calls leave on disk. Calls are queued and reach the services file at
 * the end of the frame, so the tests call, step and then read. Two outputs are compared: the
 * service's own lines, which hold the full fields of an event, and the shorter "analytics" lines
 * of the events record, which also tell whether the event was recorded. Consent has to be settled
 * before a call for its line to be written.
 */
#include "ServicesLines.h"

#include "engine/core/EventsRecord.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "game/services/analytics/QuorvelAnalytics.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using nlohmann::json;
using namespace QuorvelStudios::Suite::Analytics;

// Takes only the names, in a sorted set, so a comparison ignores order and values but fails on a
// missing field as well as on an extra one.
std::set<std::string> Keys(const json& line)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : line.items())
        keys.insert(key);
    return keys;
}

class AnalyticsFileTest : public ::testing::Test
{
protected:
    // The world member is built before this body runs, so its data folder can be used here. The
    // destructor's body closes the record before the world is destroyed.
    AnalyticsFileTest() { engine::EventsRecord::Open(world.DataFolder() / "events.jsonl"); }
    ~AnalyticsFileTest() override { engine::EventsRecord::Close(); }

    std::vector<json> Lines() const { return ServiceLines(world.DataFolder(), QuorvelAnalytics::ServiceName); }

    engine::TestWorld world;
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineOfItsSchemaInCallOrderWrittenAtTheFramesEnd)
{
    ConsentDoesNotApply();
    QuorvelAnalytics::SetPlayerLevel(3);
    QuorvelAnalytics::LevelStart(3, 1, -1, std::nullopt, std::nullopt, "null", "level", std::nullopt, false);
    QuorvelAnalytics::SetPlayerLevel(4); // the first event keeps the globals of its call
    QuorvelAnalytics::LevelComplete(4, 2, std::nullopt, AnalyticsParams{{"cash", 80}}, "day 1");
    QuorvelAnalytics::BannerLoad(std::nullopt, "Local");
    QuorvelAnalytics::BannerLoadFail("no_network", AdErrorType::NoFill, AnalyticsParams{{"try", "second"}});
    QuorvelAnalytics::BannerShow("lobby", "Local");
    QuorvelAnalytics::BannerShowFail("lobby", "Local", AdErrorType::InternalError);
    EXPECT_TRUE(Lines().empty()) << "queued until the end of the frame";
    EXPECT_EQ(QuorvelAnalytics::QueuedCount(), 6u);
    world.Step();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    const std::set<std::string> common = {"ts", "frame", "time", "service", "event", "globals"};
    struct Schema
    {
        const char* event;
        std::set<std::string> fields;
    };
    // The rows stand in the order of the calls above, because the loop pairs line i with row i.
    // The level number is "levelNum" in level_start but "level" in level_complete.
    const Schema schemas[] = {
        {"level_start", {"levelNum", "attemptNum", "score", "levelCollection1", "levelCollection2", "missionType",
                         "missionName", "additionalData", "isTutorial"}},
        {"level_complete", {"level", "attemptNum", "score", "reward", "levelCollection1", "levelCollection2",
                            "missionType", "missionName", "additionalData", "isTutorial"}},
        {"banner_load", {"placement", "network", "additionalData"}},
        {"banner_load_fail", {"network", "reason", "reason_name", "additionalData"}},
        {"banner_show", {"placement", "network", "additionalData"}},
        {"banner_show_fail", {"placement", "network", "reason", "reason_name", "additionalData"}},
    };
    // The size assertion above ends the test on any count but six, so the index cannot run past
    // the schemas.
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::set<std::string> expected = common;
        expected.insert(schemas[i].fields.begin(), schemas[i].fields.end());
        EXPECT_EQ(lines[i]["event"], schemas[i].event);
        EXPECT_EQ(Keys(lines[i]), expected) << schemas[i].event;
        // buildVersion is expected among the keys although nothing set it: an unset value is
        // written as null, not left out. The same holds for the score and the placement checked
        // below.
        EXPECT_EQ(Keys(lines[i]["globals"]), (std::set<std::string>{"userLevel", "currentHardBalance", "buildVersion"}));
    }
    EXPECT_EQ(lines[0]["globals"]["userLevel"], 3);
    EXPECT_EQ(lines[1]["globals"]["userLevel"], 4);
    EXPECT_TRUE(lines[0]["globals"]["buildVersion"].is_null()) << "never set";
    EXPECT_EQ(lines[1]["reward"], (json{{"cash", 80}}));
    EXPECT_EQ(lines[1]["levelCollection1"], "day 1");
    EXPECT_TRUE(lines[1]["score"].is_null());
    EXPECT_TRUE(lines[2]["placement"].is_null());
    // The error type is written twice, as its number and as its name: NoFill gives 3 and "NoFill".
    EXPECT_EQ(lines[3]["reason"], 3);
    EXPECT_EQ(lines[3]["reason_name"], "NoFill");
    EXPECT_EQ(lines[3]["additionalData"]["try"], "second");
    EXPECT_EQ(lines[5]["reason_name"], "InternalError");

    const auto record = RecordLines(world.DataFolder() / "events.jsonl", "analytics");
    ASSERT_EQ(record.size(), 6u);
    EXPECT_EQ(record[0]["name"], "level_start");
    EXPECT_EQ(record[0]["level"], 3);
    EXPECT_EQ(record[0]["attempt"], 1);
    EXPECT_EQ(record[0]["recorded"], true);
    EXPECT_TRUE(record[2]["level"].is_null());
}

TEST_F(AnalyticsFileTest, WithoutAnalyticsConsentNoLineIsWrittenAndTheRecordSaysSo)
{
    // Both calls, this one and the one made with an unknown status, leave a record line with
    // "recorded" false. The queue is empty at the end, so refused events are not kept for a later
    // write.
    QuorvelAnalytics::BannerLoad(std::nullopt, "Local"); // before this run's status: not known yet
    engine::AssetRegistry<QuorvelStudios::Suite::GDPR::QuorvelGDPRSettings>::Register(
        QuorvelStudios::Suite::GDPR::QuorvelGDPRSettings::AssetPath,
        std::make_shared<QuorvelStudios::Suite::GDPR::QuorvelGDPRSettings>());
    QuorvelStudios::Suite::GDPR::QuorvelGDPR::Initialize(QuorvelStudios::Suite::GDPR::UserStatus::Unknown);
    QuorvelAnalytics::LevelStart(1, 0);
    world.Step();
    EXPECT_TRUE(Lines().empty());
    const auto record = RecordLines(world.DataFolder() / "events.jsonl", "analytics");
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0]["recorded"], false);
    EXPECT_EQ(record[1]["recorded"], false);
    EXPECT_EQ(QuorvelAnalytics::QueuedCount(), 0u);
}

TEST_F(AnalyticsFileTest, LinesQueuedAtTheEngineEndAreWrittenAndATornLineSpoilsNoOther)
{
    // The second line is cut off and has no newline, as an interrupted write would leave it. Text
    // appended straight after it would merge with the fragment and be unreadable too, so the new
    // event must start on a line of its own. Reading then gives two lines: banner_load and
    // level_start.
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(world.DataFolder() / ServicesFile::FileName,
                                                  "{\"service\":\"analytics\",\"event\":\"banner_load\"}\n"
                                                  "{\"service\":\"analytics\",\"event\":\"lev"));
    {
        // No frame is stepped in this scope, so it is the end of the engine at the closing brace
        // that writes the queued line.
        engine::Engine run; // a later run in the same folder, quitting before its frame ends
        ConsentDoesNotApply();
        QuorvelAnalytics::LevelStart(7, 1);
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "banner_load");
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[1]["levelNum"], 7);
}

TEST_F(AnalyticsFileTest, TheFileRotatesPastOneMegabyteKeepingOneOldGeneration)
{
    ConsentDoesNotApply();
    // 600 events with 2000 characters of padding make a little over 1.2 million bytes, enough to
    // pass the limit once but not twice. A second rotation would drop the first old file and break
    // the count at the end.
    const AnalyticsParams padding{{"padding", std::string(2000, 'x')}};
    for (int i = 0; i < 600; ++i)
    {
        QuorvelAnalytics::BannerLoad("lobby", "Local", padding);
        // Steps after events 100, 200 and so on up to 600, so the file grows over several writes
        // and the limit is passed between them.
        if (i % 100 == 99)
            world.Step();
    }
    world.Step();
    const std::filesystem::path file = world.DataFolder() / ServicesFile::FileName;
    const std::filesystem::path old = world.DataFolder() / (std::string(ServicesFile::FileName) + ".1");
    ASSERT_TRUE(std::filesystem::exists(old));
    // The old file has reached the limit, so a file is moved aside only once it is full, not ahead
    // of a write that would fill it.
    EXPECT_GE(std::filesystem::file_size(old), ServicesFile::MaxBytes);
    EXPECT_LT(std::filesystem::file_size(file), ServicesFile::MaxBytes);
    // The two generations together hold each event once: none is lost or doubled by the rotation.
    EXPECT_EQ(engine::JsonLinesReader::Read(old).size() + Lines().size(), 600u);
}
} // namespace
