/*
 * Converts dates and flags to and from PlayerPrefs values, falling back to the caller's default.
 */
#include "game/services/userinfo/UserInfoPrefs.h"

#include "engine/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace BK::SDKs
{
namespace
{
constexpr double kSecondsPerDay = 86400.0;
}

void UserInfoPrefs::SaveTime(std::string_view key, const DateTime& time)
{
    engine::PlayerPrefs::SetString(key, std::to_string(time.Ticks()));
}

DateTime UserInfoPrefs::LoadTime(std::string_view key, const DateTime& defaultValue)
{
    if (!engine::PlayerPrefs::HasKey(key))
        return defaultValue;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Parsing stops at the first character that is no digit, so "123x" yields 123 but leaves the
    // end short and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return defaultValue;
    return DateTime::FromTicks(ticks);
}

void UserInfoPrefs::SaveBool(std::string_view key, bool value)
{
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool UserInfoPrefs::LoadBool(std::string_view key, bool defaultValue)
{
    if (!engine::PlayerPrefs::HasKey(key))
        return defaultValue;
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

int UserInfoPrefs::DaysSince(std::string_view key)
{
    // One clock reading is both end and default, so a missing date gives exactly 0. 129600 seconds
    // make 1.5 days, cut to 1.
    const DateTime now = DateTime::Now();
    return int(std::trunc(now.SecondsSince(LoadTime(key, now)) / kSecondsPerDay));
}

void UserInfoPrefs::StoreFirstLaunch(std::string_view key)
{
    // Only the key's presence counts, so later launches keep the first date.
    if (!engine::PlayerPrefs::HasKey(key))
        SaveTime(key, DateTime::Now());
}

} // namespace BK::SDKs
