/*
 * Drives the PlayerPrefs store through its static functions and checks what ends up in the SQLite
 * file inside the fixture's folder. Reads alone could be answered from memory, so the tests put
 * Close or Reopen between writing and reading to force a fresh load. The later tests put the store
 * under stress: a killed process, damaged files, a changed data folder and a second process
 * holding the same file. The two that fork close the store first, so that parent and child each
 * open their own connection.
 */
#include "StorageFixture.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"

#include <cmath>
#include <csignal>
#include <limits>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <vector>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace
{
using PlayerPrefsTest = StorageTest;

// The standard fixes the output of mt19937 for a given seed, so the same count and seed damage a
// file in the same way on every run.
std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// ASSERT_TRUE returns from the function it stands in, so this helper must return void, and a
// failure here ends the helper but not the calling test.
void WriteRaw(const fs::path& file, const std::string& bytes)
{
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(file, bytes));
}

// Opening creates the database when the file is absent. The statement is checked with EXPECT
// rather than ASSERT so that the connection is still closed when it fails.
void RunSql(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}
} // namespace

TEST_F(PlayerPrefsTest, EachTypeSurvivesReopen)
{
    PlayerPrefs::SetInt("int", -42);
    PlayerPrefs::SetInt("intMax", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("float", 0.1f);
    PlayerPrefs::SetFloat("negativeZero", -0.0f);
    PlayerPrefs::SetFloat("infinity", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("string", "Gl\xc3\xa4nzend \"salon\"\n");
    PlayerPrefs::SetString("empty", "");
    // The explicit lengths keep the embedded nul: 4 + 1 + 3 = 8 bytes for the key and 3 for the
    // value. Built from the bare literals, the strings would end at "with" and "a".
    PlayerPrefs::SetString(std::string("with\0nul", 8), std::string("a\0b", 3));

    PlayerPrefs::Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("int"), -42);
    EXPECT_EQ(PlayerPrefs::GetInt("intMax"), std::numeric_limits<int>::max());
    // Exact comparison is intended: 0.1f must come back as the same float, not as a nearby value
    // rounded on its way through the file.
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
    // -0.0f == 0.0f holds, so only the sign bit shows whether the sign was kept. The default of
    // 1.0f is positive, so a lost key fails here as well.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("string"), "Gl\xc3\xa4nzend \"salon\"\n");
    // An empty string is a stored value, not a missing key: the key must exist and the default
    // must not replace it.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString(std::string("with\0nul", 8)), std::string("a\0b", 3));
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault)
{
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "7");

    struct Case
    {
        const char* key;
        int intDefault;
        float floatDefault;
        const char* stringDefault;
        int expectedInt;
        float expectedFloat;
        const char* expectedString;
    };
    // A value is never converted to the type asked for. GetInt on "f" gives the default 9, not 1
    // from 1.5f, and GetInt on "s" gives 9 although its text is "7".
    const Case cases[] = {
        {"i", 9, 2.5f, "d", 5, 2.5f, "d"},
        {"f", 9, 2.5f, "d", 9, 1.5f, "d"},
        {"s", 9, 2.5f, "d", 9, 2.5f, "7"},
        {"missing", 9, 2.5f, "d", 9, 2.5f, "d"},
    };
    // The first pass reads the values as just set, the second reads them as loaded from the file;
    // both must treat types alike.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.key) + (pass ? " after reopen" : ""));
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, c.intDefault), c.expectedInt);
            EXPECT_EQ(PlayerPrefs::GetFloat(c.key, c.floatDefault), c.expectedFloat);
            EXPECT_EQ(PlayerPrefs::GetString(c.key, c.stringDefault), c.expectedString);
        }
        PlayerPrefs::Reopen();
    }

    // Storing another type replaces the key's type.
    PlayerPrefs::SetString("i", "now text");
    PlayerPrefs::Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, OnlyChangesReachTheFile)
{
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    // Holds plain function pointers, so the lambdas in the table can't capture anything and have
    // to work on the shared store.
    struct Case
    {
        const char* what;
        void (*change)();
        std::uint64_t writes;
    };
    // Rows run in order on one store and build on each other: "other int" leaves 2 in "i", which
    // the float row then stores again as another type, and the last row needs the store emptied by
    // the one before. A plain == would get two rows wrong: NaN never equals itself and would be
    // written again, while -0.0f equals 0.0f and would be skipped, giving 1 write instead of 2.
    const Case cases[] = {
        {"same int", [] { PlayerPrefs::SetInt("i", 1); }, 0},
        {"same float", [] { PlayerPrefs::SetFloat("f", 0.5f); }, 0},
        {"same string", [] { PlayerPrefs::SetString("s", "text"); }, 0},
        {"same NaN", [] { PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN()); }, 0},
        {"delete a missing key", [] { PlayerPrefs::DeleteKey("missing"); }, 0},
        {"other int", [] { PlayerPrefs::SetInt("i", 2); }, 1},
        {"other string", [] { PlayerPrefs::SetString("s", "text2"); }, 1},
        {"same number as another type", [] { PlayerPrefs::SetFloat("i", 2.0f); }, 1},
        {"negative zero after zero", [] { PlayerPrefs::SetFloat("f", 0.0f), PlayerPrefs::SetFloat("f", -0.0f); }, 2},
        {"delete a present key", [] { PlayerPrefs::DeleteKey("s"); }, 1},
        {"delete all", [] { PlayerPrefs::DeleteAll(); }, 1},
        {"delete all when empty", [] { PlayerPrefs::DeleteAll(); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = PlayerPrefs::SqlWriteCount();
        c.change();
        // Compares the counter's growth, as it already includes the writes of the setup and of
        // earlier rows.
        EXPECT_EQ(PlayerPrefs::SqlWriteCount() - before, c.writes);
    }
}

TEST_F(PlayerPrefsTest, DeletesArePersisted)
{
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    PlayerPrefs::DeleteKey("drop");
    PlayerPrefs::Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    // DeleteAll now has to remove both a value loaded from the file ("keep") and one set since the
    // reopen ("other").
    PlayerPrefs::SetString("other", "x");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    PlayerPrefs::Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));

    PlayerPrefs::SetInt("after", 3);
    PlayerPrefs::Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
}

TEST_F(PlayerPrefsTest, ValueSetJustBeforeTheProcessIsKilledIsKept)
{
    PlayerPrefs::SetInt("level", 1);
    // A SQLite connection must not be carried across fork, so the store is closed and the child
    // opens its own on first use.
    PlayerPrefs::Close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        PlayerPrefs::SetInt("level", 2);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("name", "Ada");
        // SIGKILL can't be caught, so no destructor or exit handler gets to flush anything.
        // Whatever the parent finds later was handed to the system before each Set call returned.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child got as far as the raise; an exit or a crash in a setter would end it in
    // another way.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PlayerPrefs::Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts)
{
    struct Case
    {
        const char* what;
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"random bytes", [](const fs::path& file) { WriteRaw(file, RandomBytes(8192, 7)); }},
        {"damaged pages",
         [](const fs::path& file) {
             // The values alone come to 20000 characters, which takes the file well past 4096
             // bytes. Otherwise the unsigned subtraction below would wrap around.
             for (int i = 0; i < 200; ++i)
                 PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
             PlayerPrefs::Close();
             std::string bytes = *engine::FileUtil::ReadText(file);
             const std::string noise = RandomBytes(bytes.size() - 4096, 11);
             // The first 4096 bytes stay intact, and with them SQLite's 100-byte header, so the
             // file still looks like a database and the damage shows only further in.
             bytes.replace(4096, noise.size(), noise);
             WriteRaw(file, bytes);
         }},
        {"a foreign prefs table", [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs (name TEXT)"); }},
        {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    };
    int asideCount = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The store must let go of the file before it is removed and replaced. The next access,
        // HasKey below, then opens the damaged one.
        PlayerPrefs::Close();
        fs::remove(PrefsFile());
        c.damage(PrefsFile());
        engine::LogCapture log;

        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
        // The cases share one folder, so each file moved aside takes the next number, from
        // corrupt-1 to corrupt-4.
        ++asideCount;
        const fs::path aside = Folder() / ("prefs.sqlite.corrupt-" + std::to_string(asideCount));
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "moved it to " + aside.string()));

        PlayerPrefs::SetInt("fresh", asideCount);
        PlayerPrefs::Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), asideCount);
        // Recovery is reported as a warning only; starting afresh must not log an error.
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderSwitchesStores)
{
    PlayerPrefs::SetInt("where", 1);
    // No Close or Reopen follows: the store has to notice the new folder by itself on the next
    // access.
    engine::StoragePaths::SetDataFolder(Folder() / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);

    engine::StoragePaths::SetDataFolder(Folder());
    // Reading 1 rather than 2 shows that the second write went to the other folder's file.
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, AStoreHeldByAnotherProcessIsNotMovedAside)
{
    PlayerPrefs::Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        PlayerPrefs::SetInt("owner", 1);
        const char byte = 1;
        // The byte tells the parent that the child has set its value and has the store open.
        // Without it the parent might open the file first.
        [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
        // Keeps the child alive, and the store held, until the parent kills it.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    {
        engine::LogCapture log;
        PlayerPrefs::Reopen();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "will not be kept"));
        // A busy file is healthy, so it must stay in place, unlike the unreadable ones above.
        EXPECT_FALSE(fs::exists(Folder() / "prefs.sqlite.corrupt-1"));
        // The run goes on with values kept in memory.
        PlayerPrefs::SetInt("mine", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("mine"), 5);
    }

    kill(child, SIGKILL);
    // Waiting until the child is gone ensures that its hold on the file has ended before the store
    // is opened again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    PlayerPrefs::Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("owner"), 1);
    // "mine" lived in memory only, so reopening drops it, while the child's value is read from the
    // file.
    EXPECT_FALSE(PlayerPrefs::HasKey("mine"));
}
