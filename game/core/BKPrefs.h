#pragma once
#include "engine/storage/Json.h"
#include "game/core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The preference store with the value kinds it lacks, in fixed text forms that stored values on
// players' machines keep: booleans as the integers 1 and 0, 64-bit integers and decimals as
// decimal text, dates as "MM/dd/yyyy HH:mm:ss" and objects as JSON.
class BKPrefs
{
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    // Empty text when the key is missing and no default is given.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // True only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // The default when the text is missing or is no whole number that fits.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);

    // Decimals are kept as doubles, written as the shortest text that reads back to the same value.
    static double GetDecimal(std::string_view key, double defaultValue);
    static void SetDecimal(std::string_view key, double value);

    // A stored text that is no date of the format throws Utils::FormatError.
    static DateTime GetDate(std::string_view key, const DateTime& defaultValue);
    // The current local time when the key is missing.
    static DateTime GetDate(std::string_view key);
    static void SetDate(std::string_view key, const DateTime& value);
    static std::string DateTimeToString(const DateTime& value);
    // Exact parse of "MM/dd/yyyy HH:mm:ss"; throws Utils::FormatError on anything else.
    static DateTime StringToDateTime(std::string_view text);

    // T converts to and from engine::Json (to_json/from_json).
    template <class T> static void SetObject(std::string_view key, const T& value)
    {
        SetString(key, engine::Json(value).dump());
    }
    // A default-constructed T when nothing is stored; also, with a log line, when the text is no
    // readable T.
    template <class T> static T GetObject(std::string_view key)
    {
        const std::string text = GetString(key);
        if (text.empty())
            return T{};
        const auto json = engine::TryParseJson(text, key);
        if (!json)
            return T{};
        try
        {
            return engine::JsonGet<T>(*json);
        }
        catch (const std::exception& error) // the library's errors and those of T's own reader
        {
            LogUnreadableObject(key, error.what());
            return T{};
        }
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAllData();
    static void Save();

private:
    static void LogUnreadableObject(std::string_view key, std::string_view reason);
};
