/*
 * Builds the settings by laying sources over one another, letting a value in only after its check.
 * Current() keeps the first result of Load() in an engine service; Load() gathers the texts and
 * Read() passes each JSON text to Apply(). There a map pairs field names with a Reader bound to
 * the matching member, and ApplyFields() runs the reader for each known name it meets. A Reader
 * returns null once it has stored the value, or the reason for refusing it, which goes to
 * LogBad(). The token variable bypasses the JSON path and is checked last.
 */
#include "game/services/settings/ServicesSettings.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StoragePaths.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>

namespace
{
// The refusal texts below spell out 64, 12 and 600, so changing a limit means changing its texts
// too.
constexpr size_t kMaxIdentifierLength = 64;
constexpr size_t kTokenLength = 12;
constexpr float kMaxSeconds = 600.f;

struct SettingsService : engine::EngineService
{
    // Empty until the first Current(), which tells "not read yet" apart from settings that were
    // read and left at their defaults.
    std::optional<ServicesSettings> settings;
};

void LogBad(std::string_view source, std::string_view field, std::string_view why)
{
    engine::Debug::LogWarning("Services settings (" + std::string(source) + "): \"" + std::string(field) + "\" " +
                              std::string(why) + "; the earlier value is kept");
}

// Each reader checks one value and stores it, or says why not.
using Reader = std::function<const char*(const engine::Json& value)>;

// The returned reader holds a reference to the target, so it must not outlive the settings object.
// Apply() keeps to this by building its maps anew on each call.
Reader Identifier(std::string& target)
{
    return [&target](const engine::Json& value) -> const char* {
        // The type test has to come first: the text may be taken by reference only from a value
        // that is a string.
        if (!value.is_string() || !ServicesSettings::IsValidIdentifier(value.get_ref<const std::string&>()))
            return "must be 1 to 64 printable characters without spaces";
        target = value.get<std::string>();
        return nullptr;
    };
}

Reader Token(std::string& target)
{
    return [&target](const engine::Json& value) -> const char* {
        if (!value.is_string() || !ServicesSettings::IsValidToken(value.get_ref<const std::string&>()))
            return "must be 12 lower-case letters and digits";
        target = value.get<std::string>();
        return nullptr;
    };
}

Reader Link(std::string& target)
{
    return [&target](const engine::Json& value) -> const char* {
        if (!value.is_string() || !ServicesSettings::IsValidStoreLink(value.get_ref<const std::string&>()))
            return "must be an https link with a host, without spaces or control characters";
        target = value.get<std::string>();
        return nullptr;
    };
}

Reader LinkList(std::vector<std::pair<std::string, std::string>>& target)
{
    return [&target](const engine::Json& value) -> const char* {
        constexpr const char* why = "must be a list of {\"network\": name, \"link\": https link}, each network once";
        if (!value.is_array())
            return why;
        // Entries gather in a local list, so a bad third entry leaves the target untouched instead
        // of half filled with the first two.
        std::vector<std::pair<std::string, std::string>> links;
        for (const engine::Json& item : value)
        {
            // Exactly two members with both names present also rules out an entry carrying an
            // extra key.
            if (!item.is_object() || item.size() != 2 || !item.contains("network") || !item.contains("link"))
                return why;
            const engine::Json& network = item["network"];
            const engine::Json& link = item["link"];
            if (!network.is_string() || !link.is_string() ||
                !ServicesSettings::IsValidNetworkName(network.get_ref<const std::string&>()) ||
                !ServicesSettings::IsValidStoreLink(link.get_ref<const std::string&>()))
                return why;
            // Names are compared exactly, so two spellings that differ only in case count as two
            // networks.
            for (const auto& [name, ignored] : links)
                if (name == network.get_ref<const std::string&>())
                    return why;
            links.emplace_back(network.get<std::string>(), link.get<std::string>());
        }
        // The list replaces the earlier one as a whole and is not merged with it; an empty array
        // therefore clears the links of the source before.
        target = std::move(links);
        return nullptr;
    };
}

Reader Seconds(float& target, bool allowZero)
{
    return [&target, allowZero](const engine::Json& value) -> const char* {
        if (!value.is_number())
            return "must be a number of seconds";
        const double seconds = value.get<double>();
        // The range is checked on the double, before narrowing to float. Both ends count when zero
        // is allowed: 0 and 600 pass, 600.5 does not. An advert's length refuses 0 as well.
        if (seconds < 0.0 || seconds > kMaxSeconds || (!allowZero && seconds == 0.0))
            return allowZero ? "must be from 0 to 600 seconds" : "must be above 0 and at most 600 seconds";
        target = float(seconds);
        return nullptr;
    };
}

Reader Flag(bool& target)
{
    return [&target](const engine::Json& value) -> const char* {
        if (!value.is_boolean())
            return "must be true or false";
        target = value.get<bool>();
        return nullptr;
    };
}

Reader Chance(float& target)
{
    return [&target](const engine::Json& value) -> const char* {
        if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0)
            return "must be a number from 0 to 1";
        target = value.get<float>();
        return nullptr;
    };
}

Reader Formats(std::set<AdFormat>& target)
{
    return [&target](const engine::Json& value) -> const char* {
        constexpr const char* why = "must be a list of \"interstitial\", \"rewarded\", \"app_open\" and \"banner\"";
        if (!value.is_array())
            return why;
        std::set<AdFormat> formats;
        for (const engine::Json& item : value)
        {
            // An entry that is not a string becomes nullopt, so it is refused the same way as an
            // unknown format name.
            const std::optional<AdFormat> format =
                item.is_string() ? AdFormatFromKind(item.get_ref<const std::string&>()) : std::nullopt;
            if (!format)
                return why;
            formats.insert(*format);
        }
        // Repeated names collapse in the set, and an empty array stores an empty set, which lifts
        // the formats an earlier source listed.
        target = std::move(formats);
        return nullptr;
    };
}

Reader AutoCloseMode(LocalMediationSettings::AutoClose& target)
{
    return [&target](const engine::Json& value) -> const char* {
        if (value.is_boolean())
            target = value.get<bool>() ? LocalMediationSettings::AutoClose::Always : LocalMediationSettings::AutoClose::Never;
        else if (value == "headless")
            target = LocalMediationSettings::AutoClose::HeadlessOnly;
        else
            return "must be true, false or \"headless\"";
        return nullptr;
    };
}

Reader WholeNumber(int& target)
{
    return [&target](const engine::Json& value) -> const char* {
        // A number written as 2.0 is stored as floating point and refused, though its value is
        // whole. The range is tested on long long before the int is read, so 3000000000 is refused
        // rather than changed by narrowing.
        if (!value.is_number_integer() || value.get<long long>() < INT32_MIN || value.get<long long>() > INT32_MAX)
            return "must be a whole number";
        target = value.get<int>();
        return nullptr;
    };
}

// Each field stands alone: a refused or unknown one is logged and the loop goes on to the next.
// The prefix makes the logged name a full path, such as "local_mediation.fill_rate".
void ApplyFields(const engine::Json& object, const std::map<std::string, Reader, std::less<>>& readers,
                 std::string_view source, std::string_view prefix)
{
    for (const auto& [name, value] : object.items())
    {
        const std::string field = std::string(prefix) + name;
        const auto reader = readers.find(name);
        if (reader == readers.end())
        {
            // At the top level this name is a nested object that Apply() handles itself, so it is
            // skipped without a warning. Inside the nested object the prefix is not empty and the
            // same name is reported.
            if (!(prefix.empty() && name == "local_mediation"))
                LogBad(source, field, "is not a setting");
            continue;
        }
        if (const char* why = reader->second(value))
            LogBad(source, field, why);
    }
}

// Runs once per source on the same settings object. Only fields present in the text are touched,
// which is what lets a later source override single values of an earlier one.
void Apply(ServicesSettings& settings, const std::string& text, std::string_view source)
{
    const std::optional<engine::Json> json = engine::TryParseJson(text, source);
    if (!json || !json->is_object())
    {
        engine::Debug::LogWarning("Services settings (" + std::string(source) + "): not a JSON object; ignored");
        return;
    }
    const std::map<std::string, Reader, std::less<>> top = {
        {"sdk_key", Identifier(settings.sdk_key)},
        {"interstitial_ad_unit", Identifier(settings.interstitial_ad_unit)},
        {"rewarded_ad_unit", Identifier(settings.rewarded_ad_unit)},
        {"banner_ad_unit", Identifier(settings.banner_ad_unit)},
        {"app_open_ad_unit", Identifier(settings.app_open_ad_unit)},
        {"attribution_token", Token(settings.attribution_token)},
        {"store_link", Link(settings.store_link)},
        {"privacy_policy_link", Link(settings.privacy_policy_link)},
        {"privacy_links", LinkList(settings.privacy_links)},
    };
    ApplyFields(*json, top, source, "");

    const auto local = json->find("local_mediation");
    if (local == json->end())
        return;
    if (!local->is_object())
    {
        LogBad(source, "local_mediation", "must be an object");
        return;
    }
    LocalMediationSettings& m = settings.local_mediation;
    // These readers write straight into the nested settings, so a partial object changes just the
    // fields it names.
    const std::map<std::string, Reader, std::less<>> stand_in = {
        {"init_seconds", Seconds(m.init_seconds, true)},
        {"fail_init", Flag(m.fail_init)},
        {"load_seconds", Seconds(m.load_seconds, true)},
        {"fill_rate", Chance(m.fill_rate)},
        {"no_fill", Formats(m.no_fill)},
        {"offline", Flag(m.offline)},
        {"fail_display", Formats(m.fail_display)},
        {"advert_seconds", Seconds(m.advert_seconds, false)},
        {"auto_close", AutoCloseMode(m.auto_close)},
        {"consent_state", WholeNumber(m.consent_state)},
    };
    ApplyFields(*local, stand_in, source, "local_mediation.");
}
} // namespace

// The sources are read on the first call only; a later change to the file or the variable is not
// seen while this engine's service lives.
const ServicesSettings& ServicesSettings::Current()
{
    SettingsService& service = engine::Engine::Current().Service<SettingsService>();
    if (!service.settings)
        service.settings = Load();
    return *service.settings;
}

// The order of the steps is the precedence. If the packed text sets load_seconds to 2 and the file
// gives 700, the file's value is refused and 2 remains; a file value of 5 would replace it.
ServicesSettings ServicesSettings::Read(const std::optional<std::string>& packed, const std::optional<std::string>& file,
                                        const char* tokenVariable)
{
    ServicesSettings settings;
    if (packed)
        Apply(settings, *packed, PackedPath);
    else
        engine::Debug::LogWarning(std::string("Services settings: the packed defaults \"") + PackedPath +
                                  "\" are missing; adverts run without ad units");
    if (file)
        Apply(settings, *file, FileName);
    // An unset variable and an empty one are treated alike: the token from the JSON sources stays,
    // with no warning.
    if (tokenVariable && *tokenVariable)
    {
        if (IsValidToken(tokenVariable))
            settings.attribution_token = tokenVariable;
        else
            LogBad(TokenVariable, "attribution_token", "must be 12 lower-case letters and digits");
    }
    return settings;
}

ServicesSettings ServicesSettings::Load()
{
    const std::filesystem::path file = engine::StoragePaths::DataFolder() / FileName;
    std::optional<std::string> fileText;
    // Without the file the text stays nullopt, which Read() passes over silently, unlike missing
    // packed defaults, which it warns about.
    if (engine::FileUtil::Exists(file))
        fileText = engine::FileUtil::ReadText(file);
    return Read(engine::Resources::LoadText(PackedPath), fileText, std::getenv(TokenVariable));
}

bool ServicesSettings::IsValidIdentifier(std::string_view value)
{
    if (value.empty() || value.size() > kMaxIdentifierLength)
        return false;
    // The test goes byte by byte, so the bytes of a non-ASCII UTF-8 character, all 0x80 or above,
    // are refused.
    for (unsigned char c : value)
        if (c <= 0x20 || c >= 0x7f)
            return false;
    return true;
}

bool ServicesSettings::IsValidToken(std::string_view value)
{
    if (value.size() != kTokenLength)
        return false;
    // The unsigned type matters: passing a negative char to islower or isdigit is undefined. The
    // 0x80 bound keeps out letters that a locale might count as lower-case.
    for (unsigned char c : value)
        if (!(std::islower(c) || std::isdigit(c)) || c >= 0x80)
            return false;
    return true;
}

bool ServicesSettings::IsValidNetworkName(std::string_view value)
{
    if (value.empty() || value.size() > kMaxIdentifierLength)
        return false;
    // Unlike identifiers, names may hold spaces and non-ASCII bytes. The length limit counts
    // bytes, so 33 two-byte letters make 66 and are too long.
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool ServicesSettings::IsValidStoreLink(std::string_view value)
{
    constexpr std::string_view scheme = "https://";
    // The comparison is case-sensitive, and a value shorter than the scheme simply fails it, since
    // substr stops at the end.
    if (value.substr(0, scheme.size()) != scheme)
        return false;
    for (unsigned char c : value)
        if (c <= 0x20 || c == 0x7f)
            return false;
    const std::string_view rest = value.substr(scheme.size());
    // Path, query and fragment are cut off before the host is examined. From "shop:8443/app" the
    // authority is "shop:8443", the host "shop" and the port "8443". When nothing is found, npos
    // makes substr take the whole remainder.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    // The narrow set also turns away "user@shop" and bracketed IPv6 addresses.
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-') || c >= 0x80)
            return false;
    // The guard is needed because npos + 1 wraps to 0 and would take the whole authority for a
    // port. A bare trailing colon is refused as an empty port, and a second colon fails the digit
    // test.
    if (colon != std::string_view::npos)
    {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5)
            return false;
        for (unsigned char c : port)
            if (!std::isdigit(c))
                return false;
    }
    return true;
}
