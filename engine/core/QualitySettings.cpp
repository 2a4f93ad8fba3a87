/*
 * Clamps the level to the list of names, so CurrentName can index it directly: 7 becomes 2, -1
 * becomes 0.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

namespace engine
{

const std::vector<std::string>& QualitySettings::Names()
{
    static const std::vector<std::string> names{"High", "Medium", "Low"};
    return names;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/)
{
    s_Level = std::clamp(index, 0, int(Names().size()) - 1);
}

} // namespace engine
