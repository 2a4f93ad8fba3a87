/*
 * Answers whether a level's tool list contains a given tool.
 */
#include "game/core/LevelData.h"

#include <algorithm>

bool LevelData::HasTool(ToolType tool) const
{
    return std::find(m_Tools.begin(), m_Tools.end(), tool) != m_Tools.end();
}
