#pragma once
#include "game/services/mediation/AdFormat.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the local mediation stand-in behaves. Tests change these at run time through
// LocalMediationSdk::Settings().
struct LocalMediationSettings
{
    enum class AutoClose
    {
        HeadlessOnly, // headless runs close the advert at the end of its length; a window waits
        Always,
        Never,
    };

    float init_seconds = 0.5f;   // from Initialize to the initialised event
    bool fail_init = false;      // the event comes, but the SDK stays uninitialised
    float load_seconds = 1.f;    // from a load request to its result
    float fill_rate = 1.f;       // the chance that a load fills
    std::set<AdFormat> no_fill;  // these formats never fill
    bool offline = false;        // every load fails as offline
    std::set<AdFormat> fail_display; // these formats fail to display
    float advert_seconds = 3.f;  // the length of a full-screen advert
    AutoClose auto_close = AutoClose::HeadlessOnly;
    int consent_state = 1;       // the consent-dialog state reported at initialisation
};

// The outside services' settings: advert identifiers, the attribution token, the sister game's
// store link, the privacy links and the advert stand-in's behaviour. Read once per engine from the packed defaults
// "Files/servicesSettings", then "services.json" in the data folder field by field over them, then
// the token from SALON_ATTRIBUTION_TOKEN. Every value is checked: a bad one is logged with its
// field name (never its value, which may be a secret) and the value before it is kept.
class ServicesSettings
{
public:
    static constexpr const char* PackedPath = "Files/servicesSettings";
    static constexpr const char* FileName = "services.json";
    static constexpr const char* TokenVariable = "SALON_ATTRIBUTION_TOKEN";

    std::string sdk_key;
    std::string interstitial_ad_unit;
    std::string rewarded_ad_unit;
    std::string banner_ad_unit;
    std::string app_open_ad_unit;
    std::string attribution_token; // empty: attribution stays off
    std::string store_link;        // empty: the cross-promotion opens nothing
    std::string privacy_policy_link; // empty: the consent dialog's privacy button opens nothing
    // The advert networks' privacy-policy links for the consent dialog: network name and link,
    // in order. Names are 1 to 64 printable characters (spaces allowed), each name once.
    std::vector<std::pair<std::string, std::string>> privacy_links;
    LocalMediationSettings local_mediation;

    // The current engine's settings, read from the sources on first use.
    static const ServicesSettings& Current();

    // The settings from the given sources' texts; a missing source is skipped, a text that is
    // not a JSON object is logged and skipped.
    static ServicesSettings Read(const std::optional<std::string>& packed, const std::optional<std::string>& file,
                                 const char* tokenVariable);
    // From the packed defaults, the data folder's file and the environment.
    static ServicesSettings Load();

    // Printable, no spaces, 1 to 64 characters.
    static bool IsValidIdentifier(std::string_view value);
    // 12 lower-case letters and digits.
    static bool IsValidToken(std::string_view value);
    // "https://", a host (letters, digits, dots and hyphens, an optional port), then anything
    // without spaces or control characters. Every link of the settings is checked so.
    static bool IsValidStoreLink(std::string_view value);
    // 1 to 64 characters, none a control character.
    static bool IsValidNetworkName(std::string_view value);
};
