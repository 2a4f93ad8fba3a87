#pragma once
#include "game/core/DateTime.h"

#include <string_view>

namespace BK::SDKs
{

// The stored forms the user-info classes share: dates as the decimal text of 100-ns ticks since
// year 1 (local wall time, exact to the microsecond), flags as the integers 1 and 0.
class UserInfoPrefs
{
public:
    static void SaveTime(std::string_view key, const DateTime& time);
    // The default when the key is missing or holds no whole number.
    static DateTime LoadTime(std::string_view key, const DateTime& defaultValue);

    static void SaveBool(std::string_view key, bool value);
    // The default when the key is missing; otherwise true only for a stored 1.
    static bool LoadBool(std::string_view key, bool defaultValue);

protected:
    // Whole days (truncated) from the date stored under `key` (now when missing) to now;
    // negative when the clock was set back.
    static int DaysSince(std::string_view key);
    static void StoreFirstLaunch(std::string_view key);
};

} // namespace BK::SDKs
