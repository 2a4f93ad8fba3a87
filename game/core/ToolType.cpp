/*
 * Turns a tool value into its name through a constant table indexed by that value, range-checked
 * first because casts can produce any integer.
 */
#include "game/core/ToolType.h"

#include <array>

std::string_view ToolTypeName(ToolType tool)
{
    static constexpr std::array<std::string_view, ToolTypeCount> names{
        "Tool1", "Tool2", "Tool3", "Tool4", "Tool5", "Tool6", "Tool7", "Tool8", "Tool9", "Tool10", "Tool11"};
    const int value = static_cast<int>(tool);
    if (value < 0 || value >= ToolTypeCount)
        return "Unknown";
    return names[static_cast<size_t>(value)];
}
