#pragma once
#include "game/services/userinfo/UserInfoPrefs.h"

namespace BK::SDKs
{

// User-lifetime facts for analytics events: first launch, last login and advert counts.
// Nothing calls it yet. The first-launch and rewarded-count keys are shared with
// AttributionUserInfo.
class AnalyticsUserInfo : public UserInfoPrefs
{
public:
    static constexpr std::string_view FirstLaunchDatePrefKey = "FirstLaunchDatePrefKey";
    static constexpr std::string_view LastLoginDatePrefKey = "LastLoginDatePrefKey";
    static constexpr std::string_view WatchedRewardedCountPrefKey = "WatchedRewardedCountPrefKey";
    static constexpr std::string_view WatchedInterstitialCountPrefKey = "WatchedInterstitialCountPrefKey";

    // Stores now as the first launch unless one is stored; the value is not used.
    static void SetGameLaunched(bool) { StoreFirstLaunch(FirstLaunchDatePrefKey); }
    static int DaysSinceFirstLaunch() { return DaysSince(FirstLaunchDatePrefKey); }
    static int DaysSinceLastLogin() { return DaysSince(LastLoginDatePrefKey); }
    static void SaveLoginTime() { SaveTime(LastLoginDatePrefKey, DateTime::Now()); }

    static int WatchedRewardedCount();
    static void SetWatchedRewardedCount(int count);
    static int WatchedInterstitialCount();
    static void SetWatchedInterstitialCount(int count);
};

} // namespace BK::SDKs
