// The app as a user meets it: the built program run with a command line and an environment.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; Start reads it to build the child's environment.
extern char** environ;

namespace
{
namespace fs = std::filesystem;

struct Outcome
{
    // Stays -1 when the process did not exit by itself, for example when a signal ended it, so it
    // can't be mistaken for a real exit code.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class AppTest : public ::testing::Test
{
protected:
    AppTest()
    {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        m_Folder = fs::temp_directory_path() / ("salon-app-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_Folder);
    }
    ~AppTest() override
    {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code error;
        fs::remove_all(m_Folder, error);
    }

    // Starts the app with output into files of the test folder; `unset` leaves those variables out.
    pid_t Start(std::vector<std::string> args, const std::vector<std::string>& unset = {}, const char* name = "run")
    {
        // The program's path goes in before the pointers are taken, because an insertion may move
        // the strings that argv points into.
        args.insert(args.begin(), SALON_APP);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (char** entry = environ; *entry; ++entry)
        {
            // The "=" is part of the comparison, so dropping DISPLAY removes "DISPLAY=:0" but
            // keeps "DISPLAYS=2" and "WAYLAND_DISPLAY=...".
            const std::string_view variable = *entry;
            bool keep = true;
            for (const std::string& drop : unset)
                keep = keep && !variable.starts_with(drop + "=");
            if (keep)
                envp.push_back(*entry);
        }
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        // Opening truncates the file, so two processes alive at once need different names or one
        // would wipe the other's output.
        posix_spawn_file_actions_addopen(&files, 1, (m_Folder / (std::string(name) + ".out")).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, (m_Folder / (std::string(name) + ".err")).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_EQ(posix_spawn(&pid, SALON_APP, &files, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);
        return pid;
    }

    // Blocks until the process ends and only then reads its files, so the output is complete. The
    // name must be the one given to Start.
    Outcome Finish(pid_t pid, const char* name = "run")
    {
        Outcome outcome;
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            outcome.exitCode = WEXITSTATUS(status);
        outcome.out = Read(m_Folder / (std::string(name) + ".out"));
        outcome.err = Read(m_Folder / (std::string(name) + ".err"));
        return outcome;
    }

    Outcome Run(std::vector<std::string> args, const std::vector<std::string>& unset = {})
    {
        return Finish(Start(std::move(args), unset));
    }

    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    const fs::path& Folder() const { return m_Folder; }
    // Only named here, not created by the fixture: the help test relies on its absence to show
    // that the app makes no folder.
    std::string DataDir() const { return (m_Folder / "data").string(); }

private:
    fs::path m_Folder;
};

TEST_F(AppTest, HelpNamesEveryOptionTheFoldersAndTheExitCodes)
{
    for (const char* flag : {"--help", "-h"})
    {
        const Outcome help = Run({flag, "--data-dir", DataDir()});
        EXPECT_EQ(help.exitCode, 0) << flag;
        for (const char* part : {"--headless", "--dev", "--renderer", "--frames", "--seed", "--data-dir", "--events",
                                 "--capture", "--review", "--customer", "--level", "--face", "--guide", "--sheet",
                                 "--camera", "--tier", "--start-transition", "--teeth", "--walker", "--pref",
                                 "prefs.sqlite", "metaData.txt", "salon.lock", "Exit codes"})
            EXPECT_NE(help.out.find(part), std::string::npos) << flag << " says nothing of " << part;
        // Finding the test's own path shows that the help prints the folders in effect for this
        // command line, not just fixed defaults.
        EXPECT_NE(help.out.find(DataDir() + "/cache"), std::string::npos) << help.out;
    }
    EXPECT_FALSE(fs::exists(DataDir())) << "the help creates no folder";
}

TEST_F(AppTest, ABadCommandLineSaysWhatIsWrongAndExitsTwo)
{
    // One more than the largest 32-bit unsigned value, 4294967295, so it is the smallest seed out
    // of range.
    const Outcome seed = Run({"--seed", "4294967296"});
    EXPECT_EQ(seed.exitCode, 2);
    EXPECT_NE(seed.err.find("from 0 to 4294967295"), std::string::npos) << seed.err;
    EXPECT_EQ(Run({"--fast"}).exitCode, 2);
    // In turn: no "=", an empty key, an empty value, a fraction, and a key with a space in it.
    for (const char* pref : {"GameLevelNumber", "=3", "GameLevelNumber=", "GameLevelNumber=1.5", "Game Level=2"})
    {
        const Outcome bad = Run({"--headless", "--pref", pref});
        EXPECT_EQ(bad.exitCode, 2) << pref;
        EXPECT_NE(bad.err.find("KEY=VALUE"), std::string::npos) << bad.err;
    }
}

TEST_F(AppTest, WithoutADisplayTheWindowedGameSaysSoAndExitsOne)
{
    // The variables are removed so that the result is the same on a desktop, where a display or a
    // chosen video driver would let the window open.
    const Outcome run = Run({"--data-dir", DataDir()}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no display: run with --headless\n"), std::string::npos) << run.err;
}

TEST_F(AppTest, OutputsThatCannotBeWrittenFailTheRun)
{
    // A plain file stands where the path needs a folder, so creating "file/out" fails whatever
    // rights the user running the tests has.
    std::ofstream(Folder() / "file") << "in the way";
    const std::string blocked = (Folder() / "file" / "out").string();
    for (const char* option : {"--events", "--capture"})
    {
        const Outcome run = Run({"--headless", "--frames", "1", "--data-dir", DataDir(), option, blocked});
        EXPECT_EQ(run.exitCode, 1) << option;
        EXPECT_NE(run.err.find(blocked), std::string::npos) << option << ": " << run.err;
    }
    // The counterpart: the same run with a writable path succeeds, so the failure above comes from
    // the path and not from the option.
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", DataDir(), "--capture",
                   (Folder() / "last.png").string()})
                  .exitCode,
              0);
}

TEST_F(AppTest, OneGamePerDataFolder)
{
    // The huge frame count keeps this game alive while the second one tries the folder, and its
    // own output name keeps the second run from truncating its files.
    const pid_t first = Start({"--headless", "--frames", "100000000", "--data-dir", DataDir()}, {}, "first");
    const fs::path lock = fs::path(DataDir()) / "salon.lock";
    // Polls for up to about 5 s. An existing but empty lock file is not enough, as the message
    // checked below has to name the first process. The existence test comes first because
    // file_size throws on a missing file.
    for (int wait = 0; wait < 500 && (!fs::exists(lock) || fs::file_size(lock) == 0); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const Outcome second = Run({"--headless", "--frames", "1", "--data-dir", DataDir()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("another game is running on the data folder"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("(process " + std::to_string(first) + ")"), std::string::npos) << second.err;

    ::kill(first, SIGKILL);
    // SIGKILL gives the game no chance to tidy up. Waiting for it here makes sure it is gone
    // before the next run wants the folder; its outcome is not of interest.
    Finish(first, "first");
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", DataDir()}).exitCode, 0)
        << "the killed game's lock is free again";
}
} // namespace
