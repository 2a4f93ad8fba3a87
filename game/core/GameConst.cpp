/*
 * Defines the day-length table, a lookup into it that accepts out-of-range days, and the salon
 * render layer.
 */
#include "game/core/GameConst.h"

#include "engine/object/Layers.h"

std::vector<int> GameConst::LevelsCountForDayCompleteList = [] {
    std::vector<int> days{2, 3, 4};
    days.insert(days.end(), 61, 5);
    return days;
}();

int GameConst::DayLength(int dayIndex)
{
    const auto& days = LevelsCountForDayCompleteList;
    if (days.empty())
        return 5;
    // Index -3 gives 2, index 1 gives 3, and index 64 or more gives 5.
    if (dayIndex < 0)
        return days.front();
    if (dayIndex >= static_cast<int>(days.size()))
        return days.back();
    return days[static_cast<size_t>(dayIndex)];
}

int GameConst::SalonLayer()
{
    constexpr int layer = 8;
    if (engine::LayerMask::LayerToName(layer) != "Salon")
        engine::LayerMask::SetLayerName(layer, "Salon");
    return layer;
}
