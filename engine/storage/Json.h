#pragma once
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine
{

using Json = nlohmann::json;

// Deeper JSON is refused when parsed: writing or comparing a value recurses once per level, so a
// text of nested brackets would overflow the stack. No file of the game comes near it.
inline constexpr int kMaxJsonDepth = 64;

// Parses without throwing: bad input, or input nested deeper than kMaxJsonDepth, gives nothing
// and a log line with the reason; `source` names the input in that line.
std::optional<Json> TryParseJson(std::string_view text, std::string_view source = "text");
// The deepest nesting of arrays and objects in a JSON text (strings skipped), without parsing it.
int JsonNestingDepth(std::string_view text);
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// Atomic like FileUtil's writes; indent < 0 writes one compact line. Invalid UTF-8 in strings is
// written as U+FFFD rather than failing.
bool WriteJsonFileAtomic(const std::filesystem::path& file, const Json& json, int indent = -1);

// A JSON number as T: nothing when the value is no number, has a fraction while T is a whole
// number, or lies outside T's range. The library's own conversion is undefined behaviour there.
template <class T> std::optional<T> JsonNumber(const Json& value)
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned())
    {
        const auto number = value.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>)
            return std::in_range<T>(number) ? std::optional<T>(T(number)) : std::nullopt;
        else
            return T(number);
    }
    if (value.is_number_integer())
    {
        const auto number = value.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>)
            return std::in_range<T>(number) ? std::optional<T>(T(number)) : std::nullopt;
        else
            return T(number);
    }
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    if constexpr (std::is_integral_v<T>)
    {
        // max() + 1 is a power of two, so exact as a double even where max() is not.
        const double above = double(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
        if (std::trunc(number) != number || number < double(std::numeric_limits<T>::lowest()) || number >= above)
            return std::nullopt;
        return T(number);
    }
    else
    {
        if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<T>::max()))
            return std::nullopt;
        return T(number);
    }
}

// The value as T through the library, but numbers (and enumerations, by their number) checked as
// JsonNumber does: std::invalid_argument for one that does not fit, the library's type error for
// a value of another kind.
template <class T> T JsonGet(const Json& value)
{
    if constexpr (std::is_enum_v<T>)
        return T(JsonGet<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    {
        if (!value.is_number())
            return value.get<T>(); // the library's type error names the kind
        const std::optional<T> number = JsonNumber<T>(value);
        if (!number)
            throw std::invalid_argument("the number " + value.dump() + " does not fit");
        return *number;
    }
    else
        return value.get<T>();
}

} // namespace engine
