#pragma once
#include "game/core/LevelData.h"

#include <vector>

// An authored list of first-run levels; no component reads it.
struct OnBoardingLevelsAsset
{
    std::vector<LevelData> m_OnBoardingLevels;
};
