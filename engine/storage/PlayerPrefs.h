#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

// The key-value preference store: ints, floats and strings under string keys, kept in
// "<data folder>/prefs.sqlite". Every change is committed before the call returns and survives the
// process being killed (not a power loss); Save() therefore has nothing left to do. Reads come from
// a cache and an unchanged value is not written again. A key read as another type than it holds
// gives the default. Main thread only: no call may run concurrently with another.
class PlayerPrefs
{
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save() {}

    // The store opens at its first use; these close it, and close and open it again at once
    // (from the data folder of that moment).
    static void Close();
    static void Reopen();

    // SQL writes issued since start-up, for tests.
    static std::uint64_t SqlWriteCount();
};

} // namespace engine
