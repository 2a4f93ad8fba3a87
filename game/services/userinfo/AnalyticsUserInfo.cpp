/*
 * Keeps the two advert counts as integers in PlayerPrefs, where a missing key reads 0. The setters
 * replace the stored total, so a caller adding one must read the count first.
 */
#include "game/services/userinfo/AnalyticsUserInfo.h"

#include "engine/storage/PlayerPrefs.h"

namespace BK::SDKs
{

int AnalyticsUserInfo::WatchedRewardedCount() { return engine::PlayerPrefs::GetInt(WatchedRewardedCountPrefKey, 0); }
void AnalyticsUserInfo::SetWatchedRewardedCount(int count) { engine::PlayerPrefs::SetInt(WatchedRewardedCountPrefKey, count); }
int AnalyticsUserInfo::WatchedInterstitialCount() { return engine::PlayerPrefs::GetInt(WatchedInterstitialCountPrefKey, 0); }
void AnalyticsUserInfo::SetWatchedInterstitialCount(int count)
{
    engine::PlayerPrefs::SetInt(WatchedInterstitialCountPrefKey, count);
}

} // namespace BK::SDKs
