/*
 * Checks that application start-up registers the debug options and hands the analytics asset to
 * AnalyticsCaller, and that a destructive option waits for consent. Invoke either runs an option
 * at once or leaves a pending confirmation, which Cancel drops and Confirm carries out.
 */
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/debug/ApplicationBase.h"
#include "game/core/debug/DebugOptions.h"
#include "game/services/analytics/AnalyticsCaller.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

namespace
{
TEST(SROptionsProxyTest, StartUpRegistersTheOptionsAndHandsOverTheAnalyticsAsset)
{
    engine::TestWorld world;
    auto* app = engine::GameObject::Create("Application")->AddComponent<ApplicationBase>();
    app->AnalyticsSystem = std::make_shared<AnalyticsSystem>();
    app->SROptionsProxy = std::make_shared<SROptionsProxy>();
    // Cleared first, so that a match after the step can only come from the start-up. The pointer
    // is static and is cleared again at the end, or it would keep the asset alive beyond this
    // test.
    AnalyticsCaller::AnalyticsSystem = nullptr;
    world.Step();

    EXPECT_EQ(AnalyticsCaller::AnalyticsSystem, app->AnalyticsSystem);
    const std::vector<const DebugOptions::Option*> options = DebugOptions::Get().OptionsInOrder();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->name, "ClearState");
    EXPECT_EQ(options[0]->category, "Utilities");
    EXPECT_EQ(options[1]->name, "MaxDebugger");
    EXPECT_EQ(options[1]->category, "Default");
    for (const DebugOptions::Option* option : options)
        EXPECT_EQ(option->sortPriority, 0);
    AnalyticsCaller::AnalyticsSystem = nullptr;
}

TEST(SROptionsProxyTest, ClearingThePreferenceStoreWaitsForTheConfirmation)
{
    engine::TestWorld world;
    // The proxy is a temporary and gone after this line, so the options it registers must work
    // without it.
    SROptionsProxy().Initialize();
    DebugOptions& options = DebugOptions::Get();
    PlayerPrefs::SetInt("Cash", 120);

    options.Invoke("ClearState");
    ASSERT_NE(options.PendingConfirmation(), nullptr);
    EXPECT_TRUE(PlayerPrefs::HasKey("Cash")) << "asked, not done";
    options.Cancel();
    EXPECT_EQ(options.PendingConfirmation(), nullptr);
    EXPECT_TRUE(PlayerPrefs::HasKey("Cash"));

    // Asked anew, because the cancelled request left nothing to confirm.
    options.Invoke("ClearState");
    options.Confirm();
    EXPECT_FALSE(PlayerPrefs::HasKey("Cash"));
    EXPECT_EQ(options.PendingConfirmation(), nullptr);

    options.Invoke("MaxDebugger");
    EXPECT_EQ(options.PendingConfirmation(), nullptr) << "harmless options run at once";
}
} // namespace
