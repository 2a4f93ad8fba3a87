#pragma once
#include "game/core/SaloonUpgradePriceModel.h"
#include "game/salon/decor/SaloonDecorType.h"

#include <string_view>
#include <vector>

constexpr std::string_view SaloonDecorationGroupName(SaloonDecorationGroupType group)
{
    switch (group)
    {
    case SaloonDecorationGroupType::Station:
        return "Station";
    case SaloonDecorationGroupType::Furniture:
        return "Furniture";
    case SaloonDecorationGroupType::Decor:
        return "Decor";
    }
    return "Unknown";
}

inline constexpr int SaloonDecorationGroupCount = 3;

// One item of a decoration type, the unit an upgrade installs.
struct SaloonDecorationItemIndex
{
    SaloonDecorType decorType = SaloonDecorType::StationTable;
    int itemIndex = 0;
};

// A group's authored upgrade order: level L installs items 0 to L of it.
struct SaloonDecorationGroupUpgradeData
{
    SaloonDecorationGroupType groupType = SaloonDecorationGroupType::Station;
    std::vector<SaloonDecorationItemIndex> upgradeOrder;
};
