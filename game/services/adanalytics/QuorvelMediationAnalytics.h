#pragma once
#include "game/services/adanalytics/BaseQuorvelMediationAnalytics.h"
#include "game/services/suite/IQuorvelSdk.h"

#include <utility>

namespace QuorvelStudios::Suite::Analytics
{

// The suite module of advert analytics: its Initialize makes the interstitial, rewarded and
// banner listeners (only the banner's reports anything). Its privacy links are the services
// settings' "privacy_links", network by network in the order given.
class QuorvelMediationAnalytics : public IQuorvelSdk
{
public:
    QuorvelMediationAnalytics();

    const std::optional<std::string>& Name() const override { return m_Name; }
    std::shared_ptr<IQuorvelSettingsInfo> GetSettings() override;
    void ApplySettings(std::shared_ptr<IQuorvelSettingsInfo> newSettings) override;

    bool IsInitialized() const override;
    int Priority() const override { return 1; }
    // The links alone, without their network names.
    std::vector<std::string> GetPrivacyLinks() const override;

    void OnPreInitialize(QuorvelCoreContext&) override {}
    // Done at once. A second call keeps the listeners made by the first.
    QuorvelTask Initialize(QuorvelCoreContext& ctx) override;
    void OnPostInitialize(QuorvelCoreContext&) override {}

    std::unique_ptr<BaseQuorvelMediationAnalytics> _interstitialAnalytics;
    std::unique_ptr<BaseQuorvelMediationAnalytics> _rewardedAnalytics;
    std::unique_ptr<BaseQuorvelMediationAnalytics> _bannerAnalytics;
    std::vector<std::pair<std::string, std::string>> _privacyLinks; // network name, link

private:
    std::optional<std::string> m_Name;
};

} // namespace QuorvelStudios::Suite::Analytics
