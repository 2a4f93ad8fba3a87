#include "game/salon/menus/LevelsMenu.h"

#include "engine/log/Debug.h"

void LevelsMenu::AddLevelBtns(int count, int level, GameDataController* /*gameData*/)
{
    engine::Debug::LogWarning("LevelsMenu: the level buttons are not built yet (" + std::to_string(level - 1) +
                              " played, " + std::to_string(count) + " locked)");
}
