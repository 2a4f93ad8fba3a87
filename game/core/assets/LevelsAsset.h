#pragma once
#include "game/core/LevelData.h"

#include <vector>

// An authored list of levels; no component reads it (the levels come from the meta-data table).
struct LevelsAsset
{
    std::vector<LevelData> m_Levels;
};
