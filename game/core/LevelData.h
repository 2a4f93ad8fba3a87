#pragma once
#include "game/core/ToolType.h"

#include <memory>
#include <vector>

// One customer level. Variant numbers count from 1; 0 or less means none.
class LevelData
{
public:
    int m_LevelNumber = 0;
    int rawEyebrow = 0;
    int finalEyebrow = 0;
    int tweezerEyebrows = 0;
    int eyeMakeup = 0;
    int diyEyeMakeup = 0;
    int eyeLiner = 0;
    int faceHair = 0;
    int pimple = 0;
    int facemask = 0;
    int nails = 0;
    int faceIndexes = 0;
    std::vector<ToolType> m_Tools;
    bool m_IsDayComplete = false;
    int m_ToolsUnlock = 0;
    int m_GiftPack = 0;
    int lipstick = 0;

    bool HasTool(ToolType tool) const;
};

// The chosen level is the authored row itself (a replay reuses and rewrites it), so rows are shared.
using LevelDataPtr = std::shared_ptr<LevelData>;
