#pragma once
#include "game/services/suite/IQuorvelSettingsInfo.h"

#include <string>

namespace QuorvelStudios::Suite
{

// The mediation module's identifiers as the suite would configure them. Nothing makes or reads
// one: the ads wrapper takes its keys from the services settings.
class QuorvelMediationSettings : public IQuorvelSettingsInfo
{
public:
    std::string sdkKey;
    std::string rewardedAdUnitIdAndroid;
    std::string rewardedAdUnitIdIos;
    std::string interstitialAdUnitIdAndroid;
    std::string interstitialAdUnitIdIos;
    std::string bannerAdUnitIdAndroid;
    std::string bannerAdUnitIdIos;
    std::string crossPromoAdUnitIdAndroid;
    std::string crossPromoAdUnitIdIos;

    const std::string& InterstitialAdUnit() const { return interstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return rewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return bannerAdUnitIdAndroid; }
    const std::string& CrossPromoAdUnit() const { return crossPromoAdUnitIdAndroid; }
};

} // namespace QuorvelStudios::Suite
