/*
 * Checks what EventsRecord writes to its file and what it hands to a watcher. A line reaches the
 * file only between Open and Close, while the watcher gets lines whether or not a file is open.
 * Both tests step a TestWorld first, so that the frame number stamped on a line has a known value.
 */
#include "engine/core/EventsRecord.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace engine;

TEST(EventsRecordTest, LinesCarryTheFrameAndGameTimeOnlyWhileOpen)
{
    TestWorld world;
    const auto file = world.DataFolder() / "events.jsonl";
    EventsRecord::Write("before_open");
    ASSERT_TRUE(EventsRecord::Open(file));
    world.Step(3);
    EventsRecord::Write("tool_shown", {{"tool", "Tool6"}});
    // Fields that are not an object are reported in the log, but the event itself is still
    // written, which is why two lines are expected below.
    EventsRecord::Write("bad_fields", 42);
    EventsRecord::Close();
    EventsRecord::Write("after_close");

    std::istringstream in(FileUtil::ReadText(file).value_or(""));
    std::vector<nlohmann::json> lines;
    // Each line must parse as JSON on its own; a malformed one throws here and fails the test.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "tool_shown");
    EXPECT_EQ(lines[0]["tool"], "Tool6");
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_NEAR(lines[0]["time"].get<double>(), 3 * TestWorld::kFrameTime, 1e-4);
    EXPECT_EQ(lines[1]["event"], "bad_fields");
    EXPECT_TRUE(world.Log().Contains("not an object"));
}

TEST(EventsRecordTest, TheWatcherSeesEveryStampedLineWithOrWithoutAFile)
{
    TestWorld world;
    std::vector<nlohmann::json> seen;
    EventsRecord::Watch([&](const nlohmann::json& line) { seen.push_back(line); });
    world.Step(2);
    EventsRecord::Write("payout", {{"cash", 5}});
    ASSERT_TRUE(EventsRecord::Open(world.DataFolder() / "events.jsonl"));
    EventsRecord::Write("level_end");
    EventsRecord::Close();
    // The watcher holds a reference to the local vector, so it has to be taken off before the test
    // returns.
    EventsRecord::Watch(nullptr);
    EventsRecord::Write("unseen");

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["event"], "payout");
    EXPECT_EQ(seen[0]["cash"], 5);
    EXPECT_EQ(seen[0]["frame"], 2);
    EXPECT_EQ(seen[1]["event"], "level_end");
}
