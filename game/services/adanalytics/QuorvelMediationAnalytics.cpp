/*
 * Creates the three advert listeners on the first initialisation and answers for the privacy
 * links, which are copied from the services settings at construction, so later changes to those
 * settings do not reach this module.
 */
#include "game/services/adanalytics/QuorvelMediationAnalytics.h"

#include "game/services/adanalytics/QuorvelBannerAnalytics.h"
#include "game/services/adanalytics/QuorvelFullScreenAdAnalytics.h"
#include "game/services/settings/ServicesSettings.h"

namespace QuorvelStudios::Suite::Analytics
{
QuorvelMediationAnalytics::QuorvelMediationAnalytics() : _privacyLinks(ServicesSettings::Current().privacy_links) {}

std::vector<std::string> QuorvelMediationAnalytics::GetPrivacyLinks() const
{
    std::vector<std::string> links;
    links.reserve(_privacyLinks.size());
    for (const auto& [network, link] : _privacyLinks)
        links.push_back(link);
    return links;
}

QuorvelTask QuorvelMediationAnalytics::Initialize(QuorvelCoreContext&)
{
    // The banner listener is made last, so its presence means all three exist. Replacing them
    // would leave the SDK calling destroyed listeners.
    if (!_bannerAnalytics)
    {
        _interstitialAnalytics = BaseQuorvelMediationAnalytics::Create<QuorvelInterstitialAnalytics>();
        _rewardedAnalytics = BaseQuorvelMediationAnalytics::Create<QuorvelRewardedAdAnalytics>();
        _bannerAnalytics = BaseQuorvelMediationAnalytics::Create<QuorvelBannerAnalytics>();
    }
    return QuorvelTask::CompletedTask();
}

} // namespace QuorvelStudios::Suite::Analytics
