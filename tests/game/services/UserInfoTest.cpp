/*
 * Checks how two user-info classes keep dates, counters and flags in PlayerPrefs. Both use the
 * same keys, so the tests often save through one class and load through the other. Each test opens
 * its own TestWorld and expects to find none of its keys stored yet.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/services/userinfo/AnalyticsUserInfo.h"
#include "game/services/userinfo/AttributionUserInfo.h"

#include <gtest/gtest.h>

namespace
{
using BK::SDKs::AnalyticsUserInfo;
using engine::PlayerPrefs;

TEST(UserInfo, DatesRoundTripToTheMicrosecondAndUnreadableTextGivesTheDefault)
{
    engine::TestWorld world;
    const DateTime when = DateTime(2024, 2, 29, 23, 59, 58).AddSeconds(0.123456);
    AnalyticsUserInfo::SaveTime("when", when);
    EXPECT_EQ(AnalyticsUserInfo::LoadTime("when", DateTime()), when);
    // The date is stored as decimal text of its tick count; for 2024 that is about 6.4e17, far
    // beyond a 32-bit integer.
    EXPECT_EQ(PlayerPrefs::GetString("when", ""), std::to_string(when.Ticks()));
    EXPECT_EQ(DateTime(2, 1, 1).Ticks(), 365LL * 24 * 3600 * 10'000'000) << "100-ns ticks since year 1";

    const DateTime fallback(2020, 1, 1);
    // The whole text has to be a number that fits: "12x" isn't read as 12, and the long row of
    // nines exceeds 64 bits.
    for (const char* text : {"abc", "", "12x", "99999999999999999999999"})
    {
        PlayerPrefs::SetString("when", text);
        EXPECT_EQ(AttributionUserInfo::LoadTime("when", fallback), fallback) << '"' << text << '"';
    }
    EXPECT_EQ(AnalyticsUserInfo::LoadTime("missing", fallback), fallback);
}

TEST(UserInfo, DaysAreWholeAndTheFirstLaunchIsStoredOnceForBothClasses)
{
    engine::TestWorld world;
    EXPECT_EQ(AnalyticsUserInfo::DaysSinceFirstLaunch(), 0) << "now, when nothing is stored";
    AnalyticsUserInfo::SaveTime(AnalyticsUserInfo::LastLoginDatePrefKey, DateTime::Now().AddSeconds(-1.9 * 86400));
    EXPECT_EQ(AnalyticsUserInfo::DaysSinceLastLogin(), 1);
    // Part days are cut towards zero: 1.9 days ago gives 1, and 2.5 days ahead gives -2, where
    // rounding down would give -3.
    AnalyticsUserInfo::SaveTime(AnalyticsUserInfo::LastLoginDatePrefKey, DateTime::Now().AddSeconds(2.5 * 86400));
    EXPECT_EQ(AnalyticsUserInfo::DaysSinceLastLogin(), -2) << "a clock set back";

    const DateTime earlier = DateTime::Now().AddSeconds(-3.2 * 86400);
    AttributionUserInfo::SaveTime(AttributionUserInfo::FirstLaunchDatePrefKey, earlier);
    // With a first-launch date already stored, neither call may overwrite it, so 3.2 days ago
    // still reads as 3.
    AnalyticsUserInfo::SetGameLaunched(true);
    AttributionUserInfo::SetGameLaunched(true);
    EXPECT_EQ(AnalyticsUserInfo::LoadTime(AnalyticsUserInfo::FirstLaunchDatePrefKey, DateTime()), earlier);
    EXPECT_EQ(AnalyticsUserInfo::DaysSinceFirstLaunch(), 3);
    EXPECT_EQ(AttributionUserInfo::DaysSinceFirstLaunch(), 3);

    AttributionUserInfo::SetWatchedRewardedCount(4);
    EXPECT_EQ(AnalyticsUserInfo::WatchedRewardedCount(), 4) << "one shared key";
    AnalyticsUserInfo::SetWatchedInterstitialCount(2);
    EXPECT_EQ(AnalyticsUserInfo::WatchedInterstitialCount(), 2);
}

TEST(UserInfo, FlagsReadTrueOnlyForAStoredOneAndAMissingKeyGivesTheDefault)
{
    engine::TestWorld world;
    EXPECT_FALSE(AttributionUserInfo::Day3EventLogged());
    AttributionUserInfo::SetDay3EventLogged(true);
    EXPECT_TRUE(AttributionUserInfo::Day3EventLogged());
    EXPECT_FALSE(AttributionUserInfo::Day7EventLogged());
    AttributionUserInfo::SetDay3EventLogged(false);
    // False is written as 0 and the key stays; a removed key would return -1 here.
    EXPECT_EQ(PlayerPrefs::GetInt(AttributionUserInfo::Day3EventLoggedPrefsKey, -1), 0);

    EXPECT_TRUE(AnalyticsUserInfo::LoadBool("missing", true));
    EXPECT_FALSE(AnalyticsUserInfo::LoadBool("missing", false));
    // The default serves missing keys only: a stored 2 reads as false even with a default of true.
    PlayerPrefs::SetInt("flag", 2);
    EXPECT_FALSE(AnalyticsUserInfo::LoadBool("flag", true));
    AnalyticsUserInfo::SaveBool("flag", true);
    EXPECT_TRUE(AttributionUserInfo::LoadBool("flag", false));
}
} // namespace
