#pragma once
#include "game/services/adanalytics/BaseQuorvelMediationAnalytics.h"

namespace QuorvelStudios::Suite::Analytics
{

// A full-screen advert's listener: it hears all six events of its format and reports none of
// them, holding the places where a game would add its own reports.
class QuorvelFullScreenAdAnalytics : public BaseQuorvelMediationAnalytics
{
public:
    explicit QuorvelFullScreenAdAnalytics(AdFormat format) : m_Format(format) {}

    void InitializeEvents() override;
    void OnAdLoaded(const std::string&, const AdInfo&) override {}
    void OnAdLoadFail(const std::string&, const ErrorInfo&) override {}
    void OnAdDisplayed(const std::string&, const AdInfo&) override {}
    void OnAdDisplayFailed(const std::string&, const ErrorInfo&, const AdInfo&) override {}
    virtual void OnAdHidden(const std::string&, const AdInfo&) {}
    virtual void OnAdClicked(const std::string&, const AdInfo&) {}

private:
    AdFormat m_Format;
};

class QuorvelInterstitialAnalytics : public QuorvelFullScreenAdAnalytics
{
public:
    QuorvelInterstitialAnalytics() : QuorvelFullScreenAdAnalytics(AdFormat::Interstitial) {}
};

class QuorvelRewardedAdAnalytics : public QuorvelFullScreenAdAnalytics
{
public:
    QuorvelRewardedAdAnalytics() : QuorvelFullScreenAdAnalytics(AdFormat::Rewarded) {}
};

} // namespace QuorvelStudios::Suite::Analytics
