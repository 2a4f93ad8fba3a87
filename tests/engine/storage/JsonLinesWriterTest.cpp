/*
 * Tests the append-only log of JSON objects, one to a line, from both ends: the writer with its
 * reopening and rotation, and the reader that has to cope with damaged lines. The file on disk is
 * the shared state, and it is read back while the writer is still open, so Append must have
 * flushed by the time it returns. Open comes before Append and decides whether earlier lines are
 * kept (false) or dropped (true).
 */
#include "StorageFixture.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/JsonLinesReader.h"
#include "engine/storage/JsonLinesWriter.h"

#include <nlohmann/json.hpp>
#include <sstream>

using engine::JsonLinesWriter;
namespace fs = std::filesystem;

namespace
{
using JsonLinesWriterTest = StorageTest;

// Stricter than JsonLinesReader: a line that does not parse throws and fails the test, so damage
// is not skipped quietly. A file that cannot be read gives no lines.
std::vector<nlohmann::json> ReadLines(const fs::path& file)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(engine::FileUtil::ReadText(file).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}
} // namespace

TEST_F(JsonLinesWriterTest, AppendsOneFlushedObjectALineAndKeepsEarlierLinesOnReopen)
{
    const fs::path file = Folder() / "services" / "analytics.jsonl";
    {
        JsonLinesWriter writer;
        ASSERT_TRUE(writer.Open(file, false));
        EXPECT_TRUE(writer.Append({{"event", "a"}}));
        // Flushed at once: readable while the writer is still open.
        EXPECT_EQ(ReadLines(file).size(), 1u);
    }
    JsonLinesWriter writer;
    ASSERT_TRUE(writer.Open(file, false));
    // The line break must be escaped within the string; written raw it would split the object over
    // two lines and ReadLines would throw.
    writer.Append({{"event", "b"}, {"text", "line\nbreak"}});
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "a");
    EXPECT_EQ(lines[1]["text"], "line\nbreak");

    // Opens again on a writer that is already open, this time starting the file afresh.
    ASSERT_TRUE(writer.Open(file, true));
    EXPECT_TRUE(ReadLines(file).empty());
}

TEST_F(JsonLinesWriterTest, RotatesPastTheLimitKeepingOneOldGeneration)
{
    const fs::path file = Folder() / "analytics.jsonl";
    JsonLinesWriter writer;
    ASSERT_TRUE(writer.Open(file, true, 100));
    const std::string filler(40, 'x');
    // Nine lines of 60 bytes are 540 bytes, several times the limit, so the old file is itself
    // replaced and the earliest lines are lost.
    for (int i = 0; i < 9; ++i)
        writer.Append({{"n", i}, {"filler", filler}});
    // 60-byte lines: two fit under 100 bytes, the third write rotates.
    const auto current = ReadLines(file);
    const auto old = ReadLines(fs::path(file.string() + ".1"));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(current.back()["n"], 8);
    // The newest old line and the oldest current one are neighbours, so no line was lost or
    // repeated at the rotation.
    EXPECT_EQ(old.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
}

TEST_F(JsonLinesWriterTest, UnwritableFileIsRefusedWithALogLine)
{
    engine::LogCapture log;
    // A folder at the target path cannot be opened as a file.
    fs::create_directories(Folder() / "taken");
    JsonLinesWriter writer;
    EXPECT_FALSE(writer.Open(Folder() / "taken", true));
    // Appending after a failed Open is allowed and reports false.
    EXPECT_FALSE(writer.Append({{"event", "lost"}}));
    EXPECT_TRUE(log.Contains("cannot write"));
}

TEST_F(JsonLinesWriterTest, TheReaderSkipsATornLastLineAndLinesThatAreNoObject)
{
    const fs::path file = Folder() / "torn.jsonl";
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(file, "{\"event\":\"a\"}\nnot json\n[1]\n{\"event\":\"b\"}\n{\"event\":\"c"));
    engine::LogCapture log;
    const auto lines = engine::JsonLinesReader::Read(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "a");
    EXPECT_EQ(lines[1]["event"], "b");
    // Lines are counted from 1 and skipped ones count too, so the number matches what an editor
    // shows.
    EXPECT_TRUE(log.Contains("line 2 of torn.jsonl"));
    EXPECT_TRUE(log.Contains("line 3 of torn.jsonl"));
    EXPECT_TRUE(engine::JsonLinesReader::Read(Folder() / "missing.jsonl").empty());
}

TEST_F(JsonLinesWriterTest, AppendingAfterALineCutShortKeepsTheNewLinesWhole)
{
    const fs::path file = Folder() / "analytics.jsonl";
    // The file ends without a line break. If the writer simply went on there, its new object would
    // join the cut piece and neither could be read.
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(file, "{\"event\":\"a\"}\n{\"event\":\"cut"));
    JsonLinesWriter writer;
    ASSERT_TRUE(writer.Open(file, false));
    ASSERT_TRUE(writer.Append({{"event", "b"}}));
    engine::LogCapture log;
    const auto lines = engine::JsonLinesReader::Read(file);
    // The cut piece is skipped as one bad line, and the new object stands on its own line after
    // it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "a");
    EXPECT_EQ(lines[1]["event"], "b");
}
