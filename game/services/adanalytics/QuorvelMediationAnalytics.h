#pragma once
#include "game/services/adanalytics/BaseQuorvelMediationAnalytics.h"
#include "game/services/suite/MediationModule.h"

#include <utility>

namespace QuorvelStudios::Suite::Analytics
{

// The suite module of advert analytics: its Initialize makes the interstitial, rewarded and
// banner listeners (only the banner's reports anything). Its privacy links are the services
// settings' "privacy_links", network by network in the order given.
class QuorvelMediationAnalytics : public MediationModule<QuorvelMediationAnalytics>
{
public:
    static constexpr const char* ModuleName = "QuorvelMediationAnalytics";

    QuorvelMediationAnalytics();

    // The links alone, without their network names.
    std::vector<std::string> GetPrivacyLinks() const override;
    // Done at once. A second call keeps the listeners made by the first.
    QuorvelTask Initialize(QuorvelCoreContext& ctx) override;

    std::unique_ptr<BaseQuorvelMediationAnalytics> _interstitialAnalytics;
    std::unique_ptr<BaseQuorvelMediationAnalytics> _rewardedAnalytics;
    std::unique_ptr<BaseQuorvelMediationAnalytics> _bannerAnalytics;
    std::vector<std::pair<std::string, std::string>> _privacyLinks; // network name, link
};

} // namespace QuorvelStudios::Suite::Analytics
