#pragma once
#include "engine/events/Event.h"
#include "game/core/ui/BaseUIScreen.h"

class GameDataController;

// The level-select list opened from the lobby. The game manager opens and closes it; the list
// of played and locked levels comes with the menu itself.
class LevelsMenu : public BaseUIScreen
{
    ENGINE_COMPONENT(LevelsMenu)
public:
    void Display() override { BaseUIScreen::Display(); }
    void AddLevelBtns(int count, int level, GameDataController* gameData);
    void HideLevelScreen() { BaseUIScreen::Hide(); }

    engine::Event<> LevelButtonClicked;
    engine::Event<> LevelCloseButtonClicked;
};
