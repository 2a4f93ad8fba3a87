/*
 * Creates the game's service objects and fills in the data they start with. BuildServiceObjects
 * runs once through a fixed sequence, taking the advert keys from BuildMediationKeys and the
 * remote-config defaults from a local helper. Where a component needs data before it starts, its
 * object is held inactive until that data is set.
 */
#include "game/content/ServiceObjects.h"

#include "engine/object/GameObject.h"
#include "game/content/ConsentAssets.h"
#include "game/core/debug/ApplicationBase.h"
#include "game/services/adanalytics/QuorvelMediationAnalytics.h"
#include "game/services/ads/AppOpenAd.h"
#include "game/services/ads/MediationAdsInit.h"
#include "game/services/ads/MediationKeys.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/consent/QuorvelMediationGdpr.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"
#include "game/services/remoteconfig/RemoteConfigsManager.h"
#include "game/services/settings/ServicesSettings.h"
#include "game/services/suite/SuiteCore.h"

// Copies the settings into a new key object, so a later change to the settings doesn't reach keys
// already built. Fields not assigned here keep their initial values.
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

namespace
{
// The scaffold's defaults as authored: the interstitial timer at 15 s, every other value 0.
std::shared_ptr<const BKKit::Configurations::RemoteConfigs> DefaultRemoteConfigs()
{
    // Filled through a writable pointer and returned as a pointer to const, so whoever holds the
    // defaults can read but not change them.
    auto configs = std::make_shared<BKKit::Configurations::RemoteConfigs>();
    configs->inter_timer = 15.f;
    return configs;
}
} // namespace

void BuildServiceObjects()
{
    // Comes before the first service object, so the consent assets are there when the consent
    // module is registered and started.
    RegisterConsentAssets();

    auto* application = engine::GameObject::Create("ApplicationBase")->AddComponent<ApplicationBase>();
    application->AnalyticsSystem = std::make_shared<AnalyticsSystem>();
    // The logger hangs on the analytics object, so that object has to be made first.
    application->AnalyticsSystem->QVLogger = std::make_shared<AnalyticsQVLogger>();
    application->SROptionsProxy = std::make_shared<SROptionsProxy>();

    // Made inactive, so the modules are registered before the host starts them.
    engine::GameObject* suite = engine::GameObject::Create("SuiteCore");
    suite->SetActive(false);
    auto* core = suite->AddComponent<QuorvelStudios::Suite::SuiteCore>();
    core->Register(std::make_shared<QuorvelStudios::Suite::Analytics::QuorvelMediationAnalytics>());
    core->Register(std::make_shared<QuorvelStudios::Suite::GDPR::QuorvelMediationGdpr>());
    // Both modules must be registered above this line; one added below it would come after the
    // suite's activation.
    suite->SetActive(true);

    // Made inactive, so the keys are in place before the start-up runs.
    engine::GameObject* ads = engine::GameObject::Create("MediationAdsInit");
    ads->SetActive(false);
    // The keys are read from the current settings at this moment, so those settings must be ready
    // before this function is called.
    ads->AddComponent<MediationAdsInit>()->MediationKeys = BuildMediationKeys(ServicesSettings::Current());
    ads->SetActive(true);

    auto* appOpen = engine::GameObject::Create("AppOpenAd")->AddComponent<AppOpenAd>();
    // These two values are set on an object that is already active, so code run inside
    // AddComponent still sees the component's own initial values.
    appOpen->TimeToShowAd = 20.f;
    appOpen->AnyAdShownTime = 2.f;

    engine::GameObject::Create("AttributionInit")->AddComponent<AttributionInit>();
    engine::GameObject::Create("MediationCrossPromoManager")->AddComponent<MediationCrossPromoManager>();

    auto* remote = engine::GameObject::Create("RemoteConfigsManager")->AddComponent<BK::SDKs::RemoteConfigsManager>();
    remote->_defaultConfigs = DefaultRemoteConfigs();
}
