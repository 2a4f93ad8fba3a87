#pragma once
#include <string>

// The advert identifiers of one build, as text: the ad units of each format and the SDK key,
// then the other mobile platform's ad units, which are carried and never read. The content
// builds it from the services settings; no identifier lives in the code.
class MediationKeys
{
public:
    std::string InterKey;
    std::string RewardedKey;
    std::string BannerKey;
    std::string AppOpenKey;
    std::string MediationSdkKey;
    std::string InterKeyIOS;
    std::string RewardedKeyIOS;
    std::string BannerKeyIOS;
    std::string AppOpenKeyIOS;

    const std::string& GetMediationSdkKey() const { return MediationSdkKey; }
    const std::string& GetRewardedKey() const { return RewardedKey; }
    const std::string& GetInterKey() const { return InterKey; }
    const std::string& GetBannerKey() const { return BannerKey; }
    const std::string& GetAppOpenKey() const { return AppOpenKey; }
};
