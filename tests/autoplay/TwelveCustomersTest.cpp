// The built app played by its bot for twelve customers from a fresh data folder, the record
// checked against itself and the stored progress.
#include "RecordCounts.h"

#include "game/services/ads/QuorvelKitAds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

TEST(AutoplayRun, TwelveCustomersWhoseRecordAgreesWithTheStoredProgress)
{
    // The process id keeps runs that go on at once apart. Removing the folder first clears what an
    // earlier process with the same id left, so the app finds no stored progress.
    const fs::path folder = fs::temp_directory_path() / ("salon-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path events = folder / "run.jsonl";
    const std::string command = std::string(SALON_APP) + " --headless --autoplay 12 --seed 1 --data-dir " +
                                (folder / "data").string() + " --events " + events.string() + " > " +
                                (folder / "out.txt").string() + " 2>&1";
    // std::system returns a wait status, not an exit code, and WEXITSTATUS means something only
    // after WIFEXITED holds, so that check stops the test.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    std::ostringstream output;
    output << std::ifstream(folder / "out.txt").rdbuf();
    const std::string text = output.str();
    // Shows the last 4000 characters at most. The size is unsigned, so a shorter text has to start
    // at 0 instead of at a wrapped difference.
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.substr(text.size() > 4000 ? text.size() - 4000 : 0);

    const RecordCounts counts = ReadRecord(events, BK::SDKs::QuorvelKitAds::InterstitialCooldownSeconds);
    std::ostringstream printed;
    PrintCounts(printed, counts);
    EXPECT_TRUE(counts.faults.empty()) << printed.str();
    EXPECT_EQ(counts.customers, 12) << printed.str();
    // Only normal levels move the stored level number, which starts at 1: with 9 of them it has to
    // be 10.
    EXPECT_EQ(counts.end.at("GameLevelNumber"), 1 + counts.normalLevels);
    EXPECT_GE(counts.Count("day_complete"), 1);
    EXPECT_EQ(counts.endExit, 0);
    fs::remove_all(folder);
}
} // namespace
