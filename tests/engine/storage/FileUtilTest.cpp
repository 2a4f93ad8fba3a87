/*
 * Exercises file helpers and JSON loading in the fixture's folder, with attention to what is left
 * on disk and in the log. Failures come back as false or an empty optional with an error line
 * naming the file, so the tests check both the result and the captured log.
 */
#include "StorageFixture.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/Json.h"

using engine::FileUtil;
namespace fs = std::filesystem;

namespace
{
using FileUtilTest = StorageTest;
}

TEST_F(FileUtilTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile)
{
    const fs::path folder = Folder() / "gallery" / "deep";
    const fs::path file = folder / "CameraScreenshot0.png";
    // The two folders do not exist yet, so the write has to create them. The longer text goes
    // first, so leftovers of it would show after the shorter write.
    ASSERT_TRUE(FileUtil::WriteTextAtomic(file, "an older and longer content"));
    // Zero bytes and 0xff show that the content is handled as raw bytes, not as a terminated
    // string.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0, 0xff};
    ASSERT_TRUE(FileUtil::WriteBytesAtomic(file, bytes));

    EXPECT_EQ(FileUtil::ReadBytes(file), bytes);
    // The target is the sole file in its folder, which also proves that no temporary file stayed
    // beside it.
    EXPECT_EQ(FileUtil::ListFiles(folder), std::vector<fs::path>{file});
}

TEST_F(FileUtilTest, FailuresReturnNothingWithALogLine)
{
    engine::LogCapture log;
    const fs::path missing = Folder() / "missing.txt";
    EXPECT_FALSE(FileUtil::ReadText(missing));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, missing.string()));

    // A folder in the way of the target: the write fails and leaves the folder as it was.
    const fs::path blocked = Folder() / "blocked";
    fs::create_directories(blocked / "child");
    log.Clear();
    EXPECT_FALSE(FileUtil::WriteTextAtomic(blocked, "x"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, blocked.string()));
    // The child inside shows that the folder was neither replaced nor emptied by the failed write.
    EXPECT_TRUE(fs::is_directory(blocked / "child"));
    // Folders are not listed, so an empty result here means that the failed write left no
    // temporary file.
    EXPECT_EQ(FileUtil::ListFiles(Folder()), std::vector<fs::path>{});
    EXPECT_FALSE(FileUtil::ReadBytes(blocked));
}

TEST_F(FileUtilTest, ListDeleteAndExists)
{
    for (const char* name : {"b.txt", "a.txt", "c.json"})
        ASSERT_TRUE(FileUtil::WriteTextAtomic(Folder() / name, name));
    ASSERT_TRUE(FileUtil::CreateDirectories(Folder() / "sub" / "folder"));

    // The files were written as b, a, c, so this order shows that the listing is sorted; the
    // folder "sub" is left out.
    const std::vector<fs::path> expected = {Folder() / "a.txt", Folder() / "b.txt", Folder() / "c.json"};
    EXPECT_EQ(FileUtil::ListFiles(Folder()), expected);

    EXPECT_TRUE(FileUtil::Delete(Folder() / "a.txt"));
    EXPECT_FALSE(FileUtil::Exists(Folder() / "a.txt"));
    // Deleting what is no longer there reports false, so the result tells whether something was
    // removed.
    EXPECT_FALSE(FileUtil::Delete(Folder() / "a.txt"));
    EXPECT_TRUE(FileUtil::Exists(Folder() / "sub" / "folder"));
}

TEST_F(FileUtilTest, JsonParsingNeverThrows)
{
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru"})
    {
        SCOPED_TRACE(bad);
        engine::LogCapture log;
        EXPECT_FALSE(engine::TryParseJson(bad, "save.json"));
        // One line for each bad text: a failure must not be reported twice on its way up.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Json: cannot parse save.json: parse error"));
        // The parser library starts its messages with this tag, which has to be stripped from the
        // log line.
        EXPECT_FALSE(log.Contains("[json.exception"));
    }
    EXPECT_EQ(engine::TryParseJson(R"({"coins": 3})")->at("coins"), 3);
}

TEST_F(FileUtilTest, JsonFileRoundTrip)
{
    const fs::path file = Folder() / "save.json";
    // The bytes 0xff 0xfe are not valid UTF-8, which the JSON library by default refuses to write
    // by throwing.
    engine::Json save = {{"level", 4}, {"words", {"SALON", "WAX"}}, {"bad", std::string("\xff\xfe")}};
    ASSERT_TRUE(engine::WriteJsonFileAtomic(file, save, 2));

    const std::optional<engine::Json> read = engine::ReadJsonFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("level"), 4);
    EXPECT_EQ(read->at("words"), save.at("words"));
    // Each bad byte became one replacement character, U+FFFD, three bytes in UTF-8. The save
    // survives, but that text does not come back as it was.
    EXPECT_EQ(read->at("bad"), "\xef\xbf\xbd\xef\xbf\xbd");

    ASSERT_TRUE(FileUtil::WriteTextAtomic(file, "{broken"));
    engine::LogCapture log;
    EXPECT_FALSE(engine::ReadJsonFile(file));
    EXPECT_TRUE(log.Contains(file.string()));
}
