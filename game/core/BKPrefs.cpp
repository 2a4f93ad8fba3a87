/*
 * Gives typed access to the key-value store of PlayerPrefs. Ints, floats and strings pass straight
 * through, a bool is kept as an int, and 64-bit integers, decimals and dates are kept as text that
 * the helpers here write and parse. The two sides must agree: whatever a setter writes, its getter
 * has to accept. A number that cannot be read gives the caller's default, while a malformed date
 * throws. Setters do not call Save themselves.
 */
#include "game/core/BKPrefs.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Utils.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

using engine::PlayerPrefs;

namespace
{
std::string_view Trim(std::string_view text)
{
    // The cast matters: std::isspace is undefined for negative values, which bytes above 127
    // become where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// White space around the number and a leading '+' are allowed, as players' stored texts may
// have been written by hand-edited saves or older builds.
std::string_view StripPlus(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus, so one plus is dropped here. "+5" becomes
    // "5", while "+-5" is left as it is and then fails to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    text = StripPlus(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12abc" is refused rather than read as 12. A number too
    // large for 64 bits arrives here as an error as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Digits with at most one decimal point; no exponent, as a decimal's text never has one.
std::optional<double> ParseDecimal(std::string_view text)
{
    text = StripPlus(text);
    // Checked by hand first because std::from_chars alone would also accept "1e5", "inf" and
    // "nan". Texts such as ".5" and "5." pass, but "-." fails for having no digit.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    int points = 0;
    int count = 0;
    for (char c : digits)
    {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++count;
        else
            return std::nullopt;
    }
    if (count == 0 || points > 1)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// `width` digits at `at`, or -1.
int Digits(std::string_view text, size_t at, size_t width)
{
    // The caller must make sure that `text` reaches at + width, as the index is not checked;
    // StringToDateTime compares the length first.
    int value = 0;
    for (size_t i = at; i < at + width; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
} // namespace

int BKPrefs::GetInt(std::string_view key, int defaultValue)
{
    return PlayerPrefs::GetInt(key, defaultValue);
}
void BKPrefs::SetInt(std::string_view key, int value)
{
    PlayerPrefs::SetInt(key, value);
}
float BKPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void BKPrefs::SetFloat(std::string_view key, float value)
{
    PlayerPrefs::SetFloat(key, value);
}
std::string BKPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return PlayerPrefs::GetString(key, defaultValue);
}
void BKPrefs::SetString(std::string_view key, std::string_view value)
{
    PlayerPrefs::SetString(key, value);
}

bool BKPrefs::GetBool(std::string_view key, bool defaultValue)
{
    // Only a stored 1 counts as true; any other number, such as 2, reads as false.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void BKPrefs::SetBool(std::string_view key, bool value)
{
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::int64_t BKPrefs::GetLong(std::string_view key, std::int64_t defaultValue)
{
    return ParseLong(GetString(key)).value_or(defaultValue);
}
void BKPrefs::SetLong(std::string_view key, std::int64_t value)
{
    // Stored as text because an int entry cannot hold the full 64-bit range.
    SetString(key, std::to_string(value));
}

double BKPrefs::GetDecimal(std::string_view key, double defaultValue)
{
    return ParseDecimal(GetString(key)).value_or(defaultValue);
}
void BKPrefs::SetDecimal(std::string_view key, double value)
{
    // Room for any double in fixed notation (1e308 has 309 digits), so no value is written as 0.
    char buffer[512];
    // Fixed notation is required, since ParseDecimal refuses exponents. With no precision given,
    // to_chars writes enough digits for the same double to be read back. Infinity and NaN come out
    // as words, for which GetDecimal returns its default.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    SetString(key,
              error == std::errc() ? std::string_view(buffer, size_t(end - buffer)) : std::string_view("0"));
}

DateTime BKPrefs::GetDate(std::string_view key, const DateTime& defaultValue)
{
    // The default covers only a missing key. An entry that exists but is malformed makes
    // StringToDateTime throw, and that error passes on to the caller.
    if (!HasKey(key))
        return defaultValue;
    return StringToDateTime(GetString(key));
}
DateTime BKPrefs::GetDate(std::string_view key)
{
    return GetDate(key, DateTime::Now());
}
void BKPrefs::SetDate(std::string_view key, const DateTime& value)
{
    SetString(key, DateTimeToString(value));
}

std::string BKPrefs::DateTimeToString(const DateTime& value)
{
    // Month first, zero-padded and on a 24-hour clock: 9:05 in the evening of the seventh of March
    // starts with 03/07 and ends with 21:05:00. StringToDateTime reads exactly this layout, so
    // change both together. Anything finer than a second is not stored.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", value.Month(), value.Day(),
                  value.Year(), value.Hour(), value.Minute(), value.Second());
    return buffer;
}

DateTime BKPrefs::StringToDateTime(std::string_view text)
{
    constexpr std::string_view layout = "00/00/0000 00:00:00";
    // Never returns, as it always throws; the declared return type just lets the checks below
    // write `return fail()`.
    const auto fail = [text]() -> DateTime {
        throw Utils::FormatError("String '" + std::string(text) +
                                 "' was not recognized as a valid DateTime.");
    };
    if (text.size() != layout.size())
        return fail();
    // Checks only the separators. Positions marked '0' are left to Digits, which gives -1 for
    // anything that is not a digit.
    for (size_t i = 0; i < layout.size(); ++i)
        if (layout[i] != '0' && text[i] != layout[i])
            return fail();
    const int month = Digits(text, 0, 2);
    const int day = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // ok() refuses days the month does not have, such as 02/30, or 02/29 outside a leap year. A -1
    // from Digits is caught by the range tests that follow.
    const std::chrono::year_month_day date{std::chrono::year{year} / month / day};
    if (month < 0 || day < 0 || year < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return fail();
    return DateTime(year, month, day, hour, minute, second);
}

bool BKPrefs::HasKey(std::string_view key)
{
    return PlayerPrefs::HasKey(key);
}
void BKPrefs::DeleteKey(std::string_view key)
{
    PlayerPrefs::DeleteKey(key);
}
void BKPrefs::DeleteAllData()
{
    PlayerPrefs::DeleteAll();
}
void BKPrefs::Save()
{
    PlayerPrefs::Save();
}

void BKPrefs::LogUnreadableObject(std::string_view key, std::string_view reason)
{
    // Only logs and returns, so the caller must itself choose the value to go on with.
    engine::Debug::LogError("Stored object under \"" + std::string(key) +
                            "\" could not be read: " + std::string(reason));
}
