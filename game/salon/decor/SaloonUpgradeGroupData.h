#pragma once
#include "game/core/DateTime.h"
#include "game/core/SaloonUpgradePriceModel.h"

// One decoration group's progress: its level (-1 when nothing is bought; L means items 0 to L
// are installed), the end of its video-upgrade window and the paid upgrades since its last
// video upgrade or day end.
struct SaloonUpgradeGroupData
{
    int currentLevel = -1;
    SaloonDecorationGroupType type = SaloonDecorationGroupType::Station;
    DateTime timeForAdButton;
    int upgradesBeforeAdsButton = 0;
};
