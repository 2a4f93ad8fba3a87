#pragma once
#include "engine/math/Color.h"

#include <vector>

// Nail polish colours; no component reads them.
struct NailColors
{
    std::vector<engine::Color> m_Colors;
};
