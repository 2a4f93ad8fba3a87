// The services' settings file in the data folder, read over the packed defaults: whatever it
// holds, every value taken passes its own check.
#include "FuzzSupport.h"

#include "engine/storage/Resources.h"
#include "game/services/settings/ServicesSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    static const std::optional<std::string> packed = engine::Resources::LoadText(ServicesSettings::PackedPath);
    const ServicesSettings settings =
        ServicesSettings::Read(packed, std::string(AsText(data, size)), "SALON_FUZZ_UNSET_TOKEN");
    for (const std::string* identifier : {&settings.sdk_key, &settings.interstitial_ad_unit, &settings.rewarded_ad_unit,
                                          &settings.banner_ad_unit, &settings.app_open_ad_unit})
        FUZZ_CHECK(identifier->empty() || ServicesSettings::IsValidIdentifier(*identifier));
    FUZZ_CHECK(settings.attribution_token.empty() || ServicesSettings::IsValidToken(settings.attribution_token));
    FUZZ_CHECK(settings.store_link.empty() || ServicesSettings::IsValidStoreLink(settings.store_link));
    return 0;
}
