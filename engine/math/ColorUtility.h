#pragma once
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine::ColorUtility
{
// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and the colour
// names the original engine knows ("red", "teal", ...). On failure returns false and leaves
// color as it was.
bool TryParseHtmlString(std::string_view text, Color& color);
// Upper-case hex without '#', e.g. "FF8000"; components clamped to 0..1 first.
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);
} // namespace engine::ColorUtility
