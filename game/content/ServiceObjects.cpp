#include "game/content/ServiceObjects.h"

#include "engine/object/GameObject.h"
#include "game/services/ads/AppOpenAd.h"
#include "game/services/ads/MediationAdsInit.h"
#include "game/services/ads/MediationKeys.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"
#include "game/services/settings/ServicesSettings.h"

std::shared_ptr<MediationKeys> BuildMediationKeys(const ServicesSettings& settings)
{
    auto keys = std::make_shared<MediationKeys>();
    keys->InterKey = settings.interstitial_ad_unit;
    keys->RewardedKey = settings.rewarded_ad_unit;
    keys->BannerKey = settings.banner_ad_unit;
    keys->AppOpenKey = settings.app_open_ad_unit;
    keys->MediationSdkKey = settings.sdk_key;
    return keys;
}

void BuildServiceObjects()
{
    // Made inactive, so the keys are in place before the start-up runs.
    engine::GameObject* ads = engine::GameObject::Create("MediationAdsInit");
    ads->SetActive(false);
    ads->AddComponent<MediationAdsInit>()->MediationKeys = BuildMediationKeys(ServicesSettings::Current());
    ads->SetActive(true);

    auto* appOpen = engine::GameObject::Create("AppOpenAd")->AddComponent<AppOpenAd>();
    appOpen->TimeToShowAd = 20.f;
    appOpen->AnyAdShownTime = 2.f;

    engine::GameObject::Create("AttributionInit")->AddComponent<AttributionInit>();
    engine::GameObject::Create("MediationCrossPromoManager")->AddComponent<MediationCrossPromoManager>();
}
