// The word game's review aid run as the app: a level played by touch, and a kill in mid-level
// followed by a relaunch on the same data folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;

class WordGameAppTest : public ::testing::Test
{
protected:
    WordGameAppTest()
    {
        folder = fs::temp_directory_path() / ("salon_wordgame_app_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an earlier run could hold an old save that
        // changes the result.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~WordGameAppTest() override { fs::remove_all(folder); }

    // Starts the app headless with the null renderer on the test's folder (or on `data`).
    pid_t Launch(std::vector<std::string> args, const fs::path& events, const fs::path& data = {})
    {
        // The caller's arguments are appended after these common ones. Without a data folder of
        // its own, a launch uses the test's folder, the one Save reads.
        std::vector<std::string> all = {SALON_APP, "--headless", "--renderer", "null", "--data-dir", (data.empty() ? folder : data).string(),
                                        "--events", events.string(), "--wordgame", "--pref", "WordGameUnlocked=1"};
        all.insert(all.end(), args.begin(), args.end());
        const pid_t child = ::fork();
        // In the child, execv returns only on failure. _exit then ends it with 127 without running
        // the test program's exit handlers or flushing its copied buffers, and the parent sees a
        // failed status.
        if (child == 0)
        {
            std::vector<char*> argv;
            for (std::string& arg : all)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }
    // Gives the raw wait status, not the exit code. Comparing it with 0 means "exited normally
    // with code 0"; other cases need the WIF macros.
    static int Wait(pid_t child)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    static std::vector<json> Read(const fs::path& events)
    {
        std::vector<json> lines;
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);)
        {
            // The app may still be writing while this reads. A half-written last line fails to
            // parse and is skipped without an exception, and a later call that reads the file
            // afresh gets it whole.
            json parsed = json::parse(line, nullptr, false);
            if (!parsed.is_discarded())
                lines.push_back(std::move(parsed));
        }
        return lines;
    }
    static std::vector<json> Named(const std::vector<json>& lines, const std::string& event)
    {
        std::vector<json> named;
        for (const json& line : lines)
            if (line.value("event", "") == event)
                named.push_back(line);
        return named;
    }
    // A missing or broken save gives a discarded value instead of an exception, which is why a
    // caller can test it with is_object.
    json Save() const
    {
        std::ifstream in(folder / "save.json");
        return json::parse(in, nullptr, false);
    }

    fs::path folder;
};

TEST_F(WordGameAppTest, TheFirstLevelIsPlayedByTouchAndPaysByTheRules)
{
    const fs::path events = folder / "level.jsonl";
    const int status = Wait(Launch({"--word-play", "level"}, events));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::vector<json> lines = Read(events);
    const auto found = Named(lines, "word_found");
    const auto complete = Named(lines, "word_level_complete");
    ASSERT_EQ(found.size(), 2u); // warm-up level 1 has two words
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["points"], 3); // three letters x the square root of 1
    EXPECT_EQ(complete[0]["seconds"], 20);
    for (const json& spelled : Named(lines, "word_spelled"))
        EXPECT_EQ(spelled["verdict"], "level");
    // Read after the process has ended, so it shows what reached the disk and not just what the
    // events claimed.
    const json save = Save();
    EXPECT_EQ(save["save"]["last_completed_level_number"], 1);
    EXPECT_EQ(save["save"]["game_points"], 3);
}

TEST_F(WordGameAppTest, AKillAfterTheFirstWordIsSavedLeavesThatWordOnTheRelaunchedBoard)
{
    const fs::path events = folder / "killed.jsonl";
    const pid_t child = Launch({"--word-level", "3", "--word-play", "level"}, events);
    // Kill at the first "saved" after the first word, before the second word.
    bool killed = false;
    std::string firstWord;
    // Polls for at least 20 s before giving up, as each of the 20000 tries sleeps 1 ms or more.
    for (int tries = 0; tries < 20000 && !killed; ++tries)
    {
        const std::vector<json> lines = Read(events);
        // The whole record is scanned again on each try, so the state starts afresh. In "saved,
        // word_found, saved" the first save is passed over and the second triggers the kill; a
        // second word_found before any such save ends the scan without one.
        bool afterWord = false;
        for (const json& line : lines)
        {
            const std::string event = line.value("event", "");
            if (event == "word_found" && !afterWord)
            {
                afterWord = true;
                firstWord = line["word"];
            }
            else if (event == "word_found")
                break;
            else if (event == "saved" && afterWord)
            {
                ::kill(child, SIGKILL);
                killed = true;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int status = Wait(child);
    ASSERT_TRUE(killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The app runs on between the last read and the signal, so the record is read again after the
    // process is gone, to prove that no second word slipped in.
    const std::vector<json> before = Read(events);
    ASSERT_EQ(Named(before, "word_found").size(), 1u) << "the kill came too late";

    // Taken before the relaunch, which writes to the same folder; the coins in it are compared
    // again at the end.
    const json save = Save();
    ASSERT_TRUE(save.is_object());
    // The phone opens into the next level (1) before the review starts level 3.
    std::string id;
    // The save lists levels by id and not by number, so the id is looked up in the event that
    // started level 3.
    for (const json& line : Named(before, "word_level_start"))
        if (line["level"] == 3)
            id = line["id"];
    // Stays null if no entry has the id, and the comparison below then fails instead of passing by
    // accident.
    json level;
    for (const json& entry : save["save"]["levels"])
        if (entry["id"] == id)
            level = entry;
    EXPECT_EQ(level["data"]["found_words"], json::array({firstWord}));

    // A separate file keeps the relaunch's events apart from those of the killed run.
    const fs::path again = folder / "relaunched.jsonl";
    ASSERT_EQ(Wait(Launch({"--word-level", "3", "--word-play", "0"}, again)), 0);
    const std::vector<json> lines = Read(again);
    const auto start = Named(lines, "word_level_start");
    // The relaunch also opens into another level before the requested one, so level 3 is the
    // second start, at index 1.
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[1]["level"], 3);
    EXPECT_EQ(start[1]["found"], 1); // shown from the stored progress at once
    // A word restored from the save must not pay again: no coins event appears, and the stored
    // balance equals the one from before the relaunch.
    EXPECT_TRUE(Named(lines, "coins").empty());
    EXPECT_EQ(Save()["save"]["coins"], save["save"]["coins"]);
}

// Headless frames are of a fixed length and the random source starts from one seed, so the same
// command gives the same record, run beside another (the time-keeping fields aside).
TEST_F(WordGameAppTest, TwoRunsSideBySideKeepTheSameRecordFrameForFrame)
{
    std::vector<std::vector<json>> records;
    std::vector<pid_t> children;
    for (const char* name : {"a", "b"})
    {
        fs::create_directories(folder / name);
        // Each run has its own data folder, so neither sees the other's progress, and both are
        // started before either is waited for, so that they can overlap.
        children.push_back(Launch({"--word-level", "3", "--word-play", "level"}, folder / name / "run.jsonl", folder / name));
    }
    for (size_t i = 0; i < children.size(); ++i)
    {
        ASSERT_EQ(Wait(children[i]), 0);
        records.push_back(Read(folder / (i == 0 ? "a" : "b") / "run.jsonl"));
        // Erasing a key that a line lacks does nothing, so the same three keys can be removed from
        // every line whatever its event.
        for (json& line : records.back())
            for (const char* key : {"seconds", "wall", "capture"})
                line.erase(key);
    }
    // Two empty or equally cut-off records would compare equal too, so the content and the five
    // words are checked before the records are compared.
    ASSERT_FALSE(records[0].empty());
    EXPECT_EQ(records[0].front()["seed"], 0);
    EXPECT_EQ(Named(records[0], "word_found").size(), 5u) << "level 3 is played to its end";
    EXPECT_EQ(records[0], records[1]);
}

} // namespace
