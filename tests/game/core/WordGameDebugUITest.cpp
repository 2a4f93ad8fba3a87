/*
 * Runs the word game's debug panel through a table of starting states, each in a new world. The
 * panel shares two static game settings with the game, so every case sets them first, checks the
 * text, toggles once and then compares settings and text.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameConst.h"
#include "game/core/debug/WordGameDebugUI.h"

#include <gtest/gtest.h>

namespace
{
TEST(WordGameDebugUITest, TheToggleFlipsTheGameAndBringsAnEarlyUnlockLevelToOne)
{
    struct Case
    {
        bool enabled;
        int unlockLevel;
        bool enabledAfter;
        int unlockLevelAfter;
        const char* status;
    };
    // Enabling raises -1 to 1 and keeps 1 and 2 as they are; disabling leaves the level alone, so
    // 5 survives.
    const Case cases[] = {
        {false, -1, true, 1, "Word Game Enables at Level 1"},
        {false, 1, true, 1, "Word Game Enables at Level 1"},
        {false, 2, true, 2, "Word Game Enables at Level 2"},
        {true, 5, false, 5, "Word Game is Disabled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        engine::TestWorld world;
        GameConst::IsWordEnabled = c.enabled;
        GameConst::WordGameUnlockLevel = c.unlockLevel;
        auto* panel = engine::GameObject::Create("WordGame")->AddComponent<WordGameDebugUI>();
        world.Step();
        EXPECT_EQ(panel->statusText, c.enabled ? "Word Game Enables at Level " + std::to_string(c.unlockLevel)
                                               : std::string("Word Game is Disabled"));
        panel->ToggleWordGameStatus();
        EXPECT_EQ(GameConst::IsWordEnabled, c.enabledAfter);
        EXPECT_EQ(GameConst::WordGameUnlockLevel, c.unlockLevelAfter);
        EXPECT_EQ(panel->statusText, c.status);
    }
    // Static values outlive the test worlds, so they are put back for the tests that run after
    // this one.
    GameConst::IsWordEnabled = false;
    GameConst::WordGameUnlockLevel = -1;
}
} // namespace
