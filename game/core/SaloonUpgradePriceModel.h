#pragma once
#include <vector>

enum class SaloonDecorationGroupType : int
{
    Station = 0,
    Furniture = 1,
    Decor = 2,
};

// The price of each successive upgrade of one decoration group; groups may differ in length.
struct SaloonUpgradePriceModel
{
    SaloonDecorationGroupType groupType = SaloonDecorationGroupType::Station;
    std::vector<int> prices;
};
