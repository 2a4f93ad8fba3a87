/*
 * Looks the app-open ad unit up in the current settings at each call.
 */
#include "game/services/ads/AdsConstants.h"

#include "game/services/settings/ServicesSettings.h"

const std::string& AdsConstants::AppOpenAdId()
{
    return ServicesSettings::Current().app_open_ad_unit;
}
