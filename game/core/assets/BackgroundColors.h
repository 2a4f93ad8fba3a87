#pragma once
#include "engine/math/Color.h"

#include <vector>

// A list of backdrop colours: the start-up cycles through one, the salon keeps three (background,
// floor and roof).
struct BackgroundColors
{
    std::vector<engine::Color> m_Colors;
};
