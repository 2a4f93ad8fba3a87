#pragma once
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "game/wordgame/data/PackInfo.h"

#include <memory>

namespace Lexicrest
{

// The level on the game screen, with its pack, category and in-progress state.
struct ActiveLevel
{
    std::shared_ptr<PackInfo> packInfo;
    std::shared_ptr<CategoryInfo> categoryInfo;
    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<LevelSaveData> levelSaveData;
};

} // namespace Lexicrest
