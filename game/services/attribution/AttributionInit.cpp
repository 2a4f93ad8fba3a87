/*
 * Awake passes the token from the current services settings to the attribution SDK, even when
 * empty; Start there decides whether it is usable.
 */
#include "game/services/attribution/AttributionInit.h"

#include "game/services/attribution/AttributionSdk.h"
#include "game/services/settings/ServicesSettings.h"

const std::string& AttributionInit::ATTRIBUTION_APP_KEY()
{
    return ServicesSettings::Current().attribution_token;
}

void AttributionInit::Initialize()
{
    const AttributionConfig config{ATTRIBUTION_APP_KEY(), AttributionEnvironment::Production};
    AttributionSdk::Current().Start(config, AttributionLogLevel::Verbose);
}
