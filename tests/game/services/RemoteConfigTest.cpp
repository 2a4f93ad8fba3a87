/*
 * Checks that RemoteConfigsManager announces exactly one update, whether or not the internet is
 * reachable. Start sets the reachability, adds a listener and runs the manager's first frame; the
 * tests then step 8 s, past the 7.5 s time-out, to catch a second announcement.
 */
#include "engine/core/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/services/remoteconfig/RemoteConfigEvent.h"
#include "game/services/remoteconfig/RemoteConfigsManager.h"

#include <gtest/gtest.h>

namespace
{
using BK::SDKs::RemoteConfigEvent;
using BK::SDKs::RemoteConfigsManager;
using BKKit::Configurations::RemoteConfigs;

class RemoteConfigTest : public ::testing::Test
{
protected:
    RemoteConfigsManager* Start(bool online)
    {
        engine::Application::SetInternetReachable(online);
        // Added before the manager exists, so that an update in its very first frame is counted.
        RemoteConfigEvent::OnRemoteConfigsUpdate().Add([this] { ++updates; });
        defaults = std::make_shared<RemoteConfigs>();
        defaults->inter_timer = 15.f;
        auto* manager = engine::GameObject::Create("RemoteConfigsManager")->AddComponent<RemoteConfigsManager>();
        // Has to be set before the step below, since the online update arrives within that frame
        // and copies these defaults.
        manager->_defaultConfigs = defaults;
        world.Step();
        return manager;
    }

    engine::TestWorld world;
    std::shared_ptr<RemoteConfigs> defaults;
    int updates = 0;
};

TEST_F(RemoteConfigTest, OfflineOneUpdateAndTheConfigurationStaysNone)
{
    const RemoteConfigsManager* manager = Start(false);
    world.StepSeconds(8.f);
    EXPECT_EQ(updates, 1);
    // Listeners are told even though there is no configuration, so they have to cope with null.
    EXPECT_EQ(RemoteConfigsManager::RemoteConfigs(), nullptr);
    EXPECT_FALSE(manager->_isRemoteConfigsReceived);
}

TEST_F(RemoteConfigTest, OnlineOneUpdateWithAnIndependentCopyAndNothingMoreAfterTheTimeOut)
{
    const RemoteConfigsManager* manager = Start(true);
    EXPECT_EQ(updates, 1);
    const auto loaded = RemoteConfigsManager::RemoteConfigs();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded.get(), defaults.get());
    EXPECT_FLOAT_EQ(loaded->inter_timer, 15.f);
    // A shared object would now read 30; the copy keeps 15.
    defaults->inter_timer = 30.f;
    EXPECT_FLOAT_EQ(loaded->inter_timer, 15.f) << "changing the defaults leaves the copy";
    world.StepSeconds(8.f);
    EXPECT_EQ(updates, 1) << "the late call after 7.5 s does nothing";
    EXPECT_TRUE(manager->_isRemoteConfigsReceived);
    EXPECT_EQ(manager->GetGameObject()->GetScene(), &engine::SceneManager::Get().DontDestroyOnLoadScene());
}
} // namespace
