#include "AdsFixture.h"

#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ads/AppOpenAd.h"
#include "game/services/ads/MediationAdsInit.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"

namespace
{
using ServiceObjectsTest = AdsFixture;

TEST_F(ServiceObjectsTest, SceneZerosObjectsStartTheAdvertsAndKeepTheAppOpenRuleAcrossLoads)
{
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
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MediationCrossPromoManager::SessionCountKey), 1);

    const AppOpenAd* appOpen = engine::FindObjectOfType<AppOpenAd>();
    ASSERT_NE(appOpen, nullptr);
    EXPECT_FLOAT_EQ(appOpen->TimeToShowAd, 20.f);
    EXPECT_FLOAT_EQ(appOpen->AnyAdShownTime, 2.f);
    engine::SceneManager::Get().LoadScene(1);
    world.Step();
    EXPECT_NE(engine::FindObjectOfType<AppOpenAd>(), nullptr) << "kept across loads";
    EXPECT_EQ(engine::FindObjectOfType<MediationCrossPromoManager>(), nullptr);
}
} // namespace
