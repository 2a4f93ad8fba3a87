/*
 * Maps advert formats to record names and screen titles; the reverse lookup compares against
 * AdFormatKind, so the record spellings stand in one place.
 */
#include "game/services/mediation/AdFormat.h"

std::string_view AdFormatKind(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Banner: return "banner";
    }
    return "banner";
}

std::optional<AdFormat> AdFormatFromKind(std::string_view kind)
{
    // The match is exact: "rewarded" gives Rewarded, while "Rewarded" or an empty text gives
    // nullopt.
    for (AdFormat format : kAdFormats)
        if (AdFormatKind(format) == kind)
            return format;
    return std::nullopt;
}

std::string_view AdFormatTitle(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App-open advert";
    case AdFormat::Banner: return "Banner";
    }
    return "Banner";
}
