/*
 * Loads a scene whose builder calls BuildServiceObjects, checks that the services come up with the
 * packed settings, then loads an empty scene to see which objects live on. The setup runs through
 * the real scene manager, because survival across loads is the point. Objects are looked up afresh
 * after the second load instead of reusing the earlier pointers.
 */
#include "AdsFixture.h"

#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ads/AppOpenAd.h"
#include "game/services/ads/MediationAdsInit.h"
#include "game/core/debug/ApplicationBase.h"
#include "game/core/debug/DebugOptions.h"
#include "game/services/adanalytics/QuorvelMediationAnalytics.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/consent/QuorvelMediationGdpr.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"
#include "game/services/remoteconfig/RemoteConfigsManager.h"
#include "game/services/suite/SuiteCore.h"

namespace
{
using ServiceObjectsTest = AdsFixture;

TEST_F(ServiceObjectsTest, SceneZerosObjectsStartTheServicesAndKeepTheirHostsAcrossLoads)
{
    // A token set in the shell running the tests would override the settings, and the "no app
    // token set" line expected below would be missing.
    unsetenv(ServicesSettings::TokenVariable);
    engine::SceneManager::Get().RegisterScene(0, "Loading", [](engine::Scene&) { BuildServiceObjects(); });
    engine::SceneManager::Get().RegisterScene(1, "Game", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene(0);
    world.Step();

    const MediationAdsInit* init = MediationAdsInit::Instance();
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(init->MediationKeys);
    EXPECT_EQ(init->MediationKeys->RewardedKey, "local-rewarded");
    EXPECT_EQ(init->MediationKeys->MediationSdkKey, "") << "the packed settings hold no key";
    EXPECT_TRUE(init->MediationKeys->RewardedKeyIOS.empty());
    ASSERT_TRUE(StepUntil([] { return Ads::IsRewardedAdReady(); }));
    EXPECT_TRUE(world.Log().Contains("Attribution: no app token set"));
    // One start of scene 0 counts as one session.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MediationCrossPromoManager::SessionCountKey), 1);

    const AppOpenAd* appOpen = engine::FindObjectOfType<AppOpenAd>();
    ASSERT_NE(appOpen, nullptr);
    EXPECT_FLOAT_EQ(appOpen->TimeToShowAd, 20.f);
    EXPECT_FLOAT_EQ(appOpen->AnyAdShownTime, 2.f);
    // The application component hands its analytics asset over in every build.
    ASSERT_NE(AnalyticsCaller::AnalyticsSystem, nullptr);
    EXPECT_NE(AnalyticsCaller::AnalyticsSystem->QVLogger, nullptr);
    EXPECT_NE(DebugOptions::Get().Find("ClearState"), nullptr);
    const auto* suite = engine::FindObjectOfType<QuorvelStudios::Suite::SuiteCore>();
    ASSERT_NE(suite, nullptr);
    EXPECT_TRUE(suite->IsInitialized());
    // Asserted, because the next lines index both modules; their order is part of the check.
    ASSERT_EQ(suite->Modules().size(), 2u);
    EXPECT_TRUE(dynamic_cast<const QuorvelStudios::Suite::Analytics::QuorvelMediationAnalytics*>(suite->Modules()[0].get()));
    EXPECT_TRUE(dynamic_cast<const QuorvelStudios::Suite::GDPR::QuorvelMediationGdpr*>(suite->Modules()[1].get()));
    EXPECT_EQ(QuorvelStudios::Suite::GDPR::QuorvelGDPR::Status(), QuorvelStudios::Suite::GDPR::UserStatus::Applies)
        << "the packed settings report that consent applies";

    // Scene 1 builds nothing, so whatever is found after this load was carried over from scene 0.
    // The cross-promotion manager and the application component are expected to go, while the
    // analytics asset stays reachable through its static pointer.
    engine::SceneManager::Get().LoadScene(1);
    world.Step();
    EXPECT_NE(engine::FindObjectOfType<AppOpenAd>(), nullptr) << "kept across loads";
    EXPECT_NE(engine::FindObjectOfType<QuorvelStudios::Suite::SuiteCore>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<BK::SDKs::RemoteConfigsManager>(), nullptr);
    EXPECT_NE(QuorvelStudios::Suite::GDPR::QuorvelGDPR::Dialog(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<MediationCrossPromoManager>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<ApplicationBase>(), nullptr) << "it leaves with scene 0; the asset stays";
    EXPECT_NE(AnalyticsCaller::AnalyticsSystem, nullptr);
}
} // namespace
