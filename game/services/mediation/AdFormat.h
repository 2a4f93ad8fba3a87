#pragma once
#include <optional>
#include <string_view>

// The advert formats of the mediation SDK.
enum class AdFormat
{
    Interstitial,
    Rewarded,
    AppOpen,
    Banner,
};

inline constexpr AdFormat kAdFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                                          AdFormat::Banner};

// "interstitial", "rewarded", "app_open", "banner": the kind in the events record and the
// settings file.
std::string_view AdFormatKind(AdFormat format);
std::optional<AdFormat> AdFormatFromKind(std::string_view kind);
// What the advert screen calls it: "Interstitial", "Rewarded video", "App-open advert", "Banner".
std::string_view AdFormatTitle(AdFormat format);
