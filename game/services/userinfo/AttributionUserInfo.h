#pragma once
#include "game/services/userinfo/AnalyticsUserInfo.h"

// User-lifetime facts for attribution events: first launch, the day-3 and day-7 flags and the
// rewarded count. Nothing calls it yet. It shares the first-launch and rewarded-count keys with
// AnalyticsUserInfo, so both read the same values.
class AttributionUserInfo : public BK::SDKs::UserInfoPrefs
{
public:
    static constexpr std::string_view FirstLaunchDatePrefKey = BK::SDKs::AnalyticsUserInfo::FirstLaunchDatePrefKey;
    static constexpr std::string_view Day3EventLoggedPrefsKey = "Day3EventLoggedPrefsKey";
    static constexpr std::string_view Day7EventLoggedPrefsKey = "Day7EventLoggedPrefsKey";
    static constexpr std::string_view WatchedRewardedCountPrefKey = BK::SDKs::AnalyticsUserInfo::WatchedRewardedCountPrefKey;

    static void SetGameLaunched(bool) { StoreFirstLaunch(FirstLaunchDatePrefKey); }
    static int DaysSinceFirstLaunch() { return DaysSince(FirstLaunchDatePrefKey); }

    static int WatchedRewardedCount() { return BK::SDKs::AnalyticsUserInfo::WatchedRewardedCount(); }
    static void SetWatchedRewardedCount(int count) { BK::SDKs::AnalyticsUserInfo::SetWatchedRewardedCount(count); }

    // True only for a stored 1; missing reads false.
    static bool Day3EventLogged() { return LoadBool(Day3EventLoggedPrefsKey, false); }
    static void SetDay3EventLogged(bool logged) { SaveBool(Day3EventLoggedPrefsKey, logged); }
    static bool Day7EventLogged() { return LoadBool(Day7EventLoggedPrefsKey, false); }
    static void SetDay7EventLogged(bool logged) { SaveBool(Day7EventLoggedPrefsKey, logged); }
};
