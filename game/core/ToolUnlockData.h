#pragma once
#include "game/core/ToolType.h"

#include <string>

// The tool counts as available for levels numbered above unlockAtLevel.
struct ToolUnlockData
{
    ToolType toolType = ToolType::Tool1;
    std::string toolName;
    int unlockAtLevel = 0;
};
