/*
 * Checks that the buttons of DebugUI store their preset values and reload the game scene, and that
 * its volume slider reaches the sound code. Button actions go through the queue of DeveloperGui
 * and run during the next world step, while SetSoundVolume is called directly and acts at once.
 * The fixture registers a scene whose loader merely counts, so a reload can be observed without
 * building the game.
 */
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/content/SoundAssets.h"
#include "game/core/SoundsController.h"
#include "game/core/debug/DebugUI.h"
#include "game/core/debug/DeveloperGui.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::PlayerPrefs;

namespace
{
class DebugUITest : public ::testing::Test
{
protected:
    DebugUITest()
    {
        engine::SceneManager::Get().RegisterScene(1, "Game", [this](engine::Scene&) { ++gameLoads; });
        panel = engine::GameObject::Create("Debug")->AddComponent<DebugUI>();
    }
    // The multiplier is static and outlives the world, so it is put back to 5 for later tests.
    ~DebugUITest() override { SoundsController::k_VolumeMultiplier = 5.f; }
    engine::TestWorld world;
    DebugUI* panel = nullptr;
    int gameLoads = 0;
};

TEST_F(DebugUITest, ResetAndCashStoreTheirValuesAndReloadTheGameAtTheEndOfTheFrame)
{
    struct Case
    {
        // A pointer to the button's method lets both buttons run through the same checks.
        void (DebugUI::*button)();
        std::vector<std::pair<const char*, int>> stored;
    };
    const Case cases[] = {
        {&DebugUI::OnResetButtonPress, {{"GameLevelNumber", 1}, {"WordGameUnlocked", 0}, {"WordGameSkipped", 0}}},
        {&DebugUI::OnCashBtnPress, {{"Cash", 500000}, {"UserDiamondsKey", 1000}}},
    };
    for (const Case& c : cases)
    {
        // Starts from wrong values, such as 500007 for Cash, so the check below cannot pass on
        // something already stored.
        for (const auto& [key, value] : c.stored)
            PlayerPrefs::SetInt(key, value + 7);
        // The reload of the previous round destroyed the old panel, so each round needs its own.
        panel = engine::GameObject::Create("Debug")->AddComponent<DebugUI>();
        // The Ref turns false once its object is destroyed, which the raw pointer could not show.
        const engine::Ref<DebugUI> watched = panel;
        const int loadsBefore = gameLoads;
        DeveloperGui::Get().Defer(panel, c.button);
        EXPECT_EQ(gameLoads, loadsBefore) << "not while the panels draw";
        world.Step();
        EXPECT_EQ(gameLoads, loadsBefore + 1);
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
        world.Step();
        EXPECT_FALSE(watched) << "the reload replaced the scene that held the panel";
    }
}

TEST_F(DebugUITest, TheVolumeSliderSetsTheMultiplierAndShowsItWithOneToThreeDecimals)
{
    // 1.23456 is rounded at the third decimal to 1.235, while whole numbers keep one decimal.
    const std::pair<float, const char*> cases[] = {{2.f, "2.0"}, {0.25f, "0.25"}, {1.23456f, "1.235"}, {0.f, "0.0"}};
    for (const auto& [value, shown] : cases)
    {
        panel->SetSoundVolume(value);
        EXPECT_EQ(SoundsController::k_VolumeMultiplier, value);
        EXPECT_EQ(panel->m_SoundVolumeText, shown);
    }
}

TEST_F(DebugUITest, TheVolumeSliderIsHeardInTheMusicAtOnce)
{
    SoundAssets::Register();
    SoundsController* sounds = engine::GameObject::Create("Sounds")->AddComponent<SoundsController>();
    SoundsController::OnGameStart();
    world.StepSeconds(1.f);
    ASSERT_FLOAT_EQ(sounds->MusicSource()->Volume(), 5.f * SoundsController::k_BackgroundVolume);
    // No frame passes before the next check, so the new multiplier must reach the playing source
    // within this call.
    panel->SetSoundVolume(2.f);
    EXPECT_FLOAT_EQ(sounds->MusicSource()->Volume(), 2.f * SoundsController::k_BackgroundVolume);
}

} // namespace
