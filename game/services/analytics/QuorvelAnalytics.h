#pragma once
#include "game/services/analytics/AdErrorType.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuorvelStudios::Suite::Analytics
{

// Extra values an event carries, in the caller's order.
using AnalyticsParams = std::vector<std::pair<std::string, nlohmann::json>>;

// The publisher's analytics service, kept locally: global properties, and events that are
// queued at the call and written at the end of the frame (and when the engine ends) as lines of
// the services file, "analytics.jsonl", with "service":"analytics".
//
// Each line carries its call's arguments (an optional without a value is null) and "globals":
// the global properties as they stood at the call, always with "userLevel",
// "currentHardBalance" and "buildVersion" (null until set). A line is written only when the
// player may be counted: once this run's consent status is known and analytics consent is
// granted. Every call also writes an "analytics" line to the events record, with `recorded`.
// The state belongs to the current engine.
class QuorvelAnalytics
{
public:
    static constexpr const char* ServiceName = "analytics";

    // Global properties, set at once.
    static void SetPlayerLevel(int playerLevel);
    static void SetHardCurrency(int hardCurrency);
    static void SetBuildVersion(const std::string& buildVersion);
    static nlohmann::json GlobalProperties();

    // Events
    static void LevelStart(int levelNum, std::optional<int> attemptNum = {}, std::optional<int> score = {},
                           std::optional<std::string> levelCollection1 = {},
                           std::optional<std::string> levelCollection2 = {},
                           std::optional<std::string> missionType = {}, std::optional<std::string> missionName = {},
                           std::optional<AnalyticsParams> additionalData = {}, std::optional<bool> isTutorial = {});
    static void LevelComplete(int level, int attemptNum, std::optional<int> score = {},
                              std::optional<AnalyticsParams> reward = {},
                              std::optional<std::string> levelCollection1 = {},
                              std::optional<std::string> levelCollection2 = {},
                              std::optional<std::string> missionType = {},
                              std::optional<std::string> missionName = {},
                              std::optional<AnalyticsParams> additionalData = {},
                              std::optional<bool> isTutorial = {});
    static void BannerLoad(std::optional<std::string> placement, const std::string& network,
                           std::optional<AnalyticsParams> additionalData = {});
    static void BannerLoadFail(const std::string& network, AdErrorType reason,
                               std::optional<AnalyticsParams> additionalData = {});
    static void BannerShow(std::optional<std::string> placement, const std::string& network,
                           std::optional<AnalyticsParams> additionalData = {});
    static void BannerShowFail(std::optional<std::string> placement, const std::string& network, AdErrorType reason,
                               std::optional<AnalyticsParams> additionalData = {});

    // Whether an event made now would be written.
    static bool MayRecord();
    // Events waiting for the end of the frame.
    static size_t QueuedCount();
    // Writes the queue now.
    static void Flush();
};

} // namespace QuorvelStudios::Suite::Analytics
