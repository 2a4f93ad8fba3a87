/*
 * Subscribes to the mediation SDK's banner events and turns them into analytics reports. The
 * handlers keep no state: each drops an event with an empty ad unit, and the failure handlers
 * first turn the SDK's error code into an error type.
 */
#include "game/services/adanalytics/QuorvelBannerAnalytics.h"

#include "game/services/analytics/QuorvelAnalytics.h"

namespace QuorvelStudios::Suite::Analytics
{

void QuorvelBannerAnalytics::InitializeEvents()
{
    AdFormatEvents& banner = MediationSdk::Current().Events(AdFormat::Banner);
    // The SDK holds this object's address from here on, so the listener must not be destroyed
    // while events can arrive.
    banner.OnAdLoadedEvent.Add(this, &QuorvelBannerAnalytics::OnAdLoaded);
    banner.OnAdLoadFailedEvent.Add(this, &QuorvelBannerAnalytics::OnAdLoadFail);
}

void QuorvelBannerAnalytics::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo)
{
    if (!adUnit.empty())
        QuorvelAnalytics::BannerLoad(adInfo.Placement, adInfo.NetworkName);
}

void QuorvelBannerAnalytics::OnAdLoadFail(const std::string& adUnit, const ErrorInfo& errorInfo)
{
    // A load failure brings no AdInfo, so there is no placement or network to pass on.
    if (!adUnit.empty())
        QuorvelAnalytics::BannerLoadFail(FailureNetwork, AdErrorTypeFromCode(errorInfo.Code));
}

void QuorvelBannerAnalytics::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo)
{
    if (!adUnit.empty())
        QuorvelAnalytics::BannerShow(adInfo.Placement, adInfo.NetworkName);
}

void QuorvelBannerAnalytics::OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& errorInfo,
                                               const AdInfo& adInfo)
{
    if (!adUnit.empty())
        QuorvelAnalytics::BannerShowFail(adInfo.Placement, adInfo.NetworkName, AdErrorTypeFromCode(errorInfo.Code));
}

} // namespace QuorvelStudios::Suite::Analytics
