#pragma once
#include <string_view>

// The level's treatments. The values index the procedure array, tool menus, icons and progress,
// and the member names are part of stored preference keys, so neither may change.
enum class ToolType : int
{
    Tool1 = 0, // eyebrow trimmer and tweezer (beard trimmer for men)
    Tool2,     // eye shadow
    Tool3,     // eyeliner
    Tool4,     // face mask
    Tool5,     // wax strip
    Tool6,     // blackheads
    Tool7,     // face-shape fix
    Tool8,     // lipstick
    Tool9,     // hair colour
    Tool10,    // lip botox
    Tool11,    // ear piercing
};

inline constexpr int ToolTypeCount = 11;

// "Tool1" .. "Tool11"; "Unknown" for a value outside the enumeration.
std::string_view ToolTypeName(ToolType tool);
