#pragma once
#include "engine/math/Color.h"
#include "game/core/assets/EyebrowLevelsRefs.h"

#include <vector>

// The colour tables of the level art.
namespace Palettes
{
// The forty eye make-up shades, as resources/Data/MakeupColors.csv also lists them.
const std::vector<engine::Color>& MakeupColors();
// Seven shade sets of 4 to 8 shades from MakeupColors, one per DIY make-up number.
const std::vector<MakeUpData>& MakeUpsData();
// The hair colours a VIP's hair may take, and the spray's colour for each colourable hair index.
const std::vector<engine::Color>& VipHairOverlayColors();
const std::vector<engine::Color>& VipHairSprayColors();
} // namespace Palettes
