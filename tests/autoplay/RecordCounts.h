#pragma once
// Reading an autoplay run's record (`salon --autoplay N --events FILE`): what it counts, and
// where those counts and the stored progress in its "end" line disagree. Shared by the CTest run
// and the `autoplay-record` checker.
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct RecordCounts
{
    int customers = 0; // levels ended plus VIPs turned away
    int normalLevels = 0;
    int replays = 0;
    int vipServed = 0;
    int vipSkipped = 0;
    int levelStarts = 0;
    int toolsShown = 0;
    int toolsDone = 0;
    int toolsByNext = 0;
    std::map<std::string, int> toolShown; // by tool name, every kind listed (0 when never shown)
    std::map<std::string, int> kinds;     // lines of each event kind
    std::map<std::string, int> screens;   // times each screen came up
    int interstitials = 0;
    double shortestInterstitialGap = -1.0; // from one's close to the next one's display; -1: none
    int analyticsLevelStarts = 0;
    int analyticsLevelCompletes = 0;
    int galleryFiles = -1; // from the "end" line
    int cashFromRecord = 0; // the start's cash plus every payout and spend
    bool hasStart = false;
    bool hasEnd = false;
    std::map<std::string, int> start; // the stored progress at the bot's start and at the end
    std::map<std::string, int> end;
    int endExit = -1;
    // Each disagreement, as a sentence; empty when the record holds together.
    std::vector<std::string> faults;

    int Count(const std::string& kind) const
    {
        const auto found = kinds.find(kind);
        return found == kinds.end() ? 0 : found->second;
    }
};

// Reads the record and checks it against itself and its end line. `cooldownSeconds` is the
// interstitials' least spacing.
RecordCounts ReadRecord(const std::filesystem::path& file, double cooldownSeconds);

void PrintCounts(std::ostream& out, const RecordCounts& counts);
