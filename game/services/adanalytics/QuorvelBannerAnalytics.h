#pragma once
#include "game/services/adanalytics/BaseQuorvelMediationAnalytics.h"

namespace QuorvelStudios::Suite::Analytics
{

// Reports banner loads and load failures. A failure's network is always "no_network"; an event
// without an ad unit reports nothing. The SDK's banner raises no display events, so the two show
// reports are never subscribed.
class QuorvelBannerAnalytics : public BaseQuorvelMediationAnalytics
{
public:
    static constexpr const char* FailureNetwork = "no_network";

    void InitializeEvents() override;
    void OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) override;
    void OnAdLoadFail(const std::string& adUnit, const ErrorInfo& errorInfo) override;
    void OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) override;
    void OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo) override;
};

} // namespace QuorvelStudios::Suite::Analytics
