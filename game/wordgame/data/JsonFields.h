#pragma once
#include "engine/storage/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading the word game's JSON files leniently: a member of the wrong JSON type, or a number
// outside 32 bits, reads as missing.
namespace Lexicrest::JsonFields
{

// The member, or none when `object` is not an object or has no such member.
inline const engine::Json* Member(const engine::Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A whole number that fits 32 bits (a number written with a fraction counts when it is whole).
inline std::optional<std::int64_t> Integer(const engine::Json* value, std::int64_t min = INT32_MIN,
                                           std::int64_t max = INT32_MAX)
{
    if (!value)
        return std::nullopt;
    std::int64_t number = 0;
    if (value->is_number_integer() && !value->is_number_unsigned())
        number = value->get<std::int64_t>();
    else if (value->is_number_unsigned())
    {
        const std::uint64_t unsignedNumber = value->get<std::uint64_t>();
        if (unsignedNumber > std::uint64_t(INT64_MAX))
            return std::nullopt;
        number = std::int64_t(unsignedNumber);
    }
    else if (value->is_number_float())
    {
        const double real = value->get<double>();
        if (!(real >= double(INT32_MIN) && real <= double(INT32_MAX)) || real != double(std::int64_t(real)))
            return std::nullopt;
        number = std::int64_t(real);
    }
    else
        return std::nullopt;
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

inline int IntOr(const engine::Json& object, std::string_view key, int fallback = 0)
{
    const auto number = Integer(Member(object, key));
    return number ? int(*number) : fallback;
}

inline bool BoolOr(const engine::Json& object, std::string_view key, bool fallback = false)
{
    const engine::Json* value = Member(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

inline std::string TextOr(const engine::Json& object, std::string_view key, std::string fallback = {})
{
    const engine::Json* value = Member(object, key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

// The member when it is an array (or an object), else none.
inline const engine::Json* ArrayOf(const engine::Json& object, std::string_view key)
{
    const engine::Json* value = Member(object, key);
    return value && value->is_array() ? value : nullptr;
}

inline const engine::Json* ObjectOf(const engine::Json& object, std::string_view key)
{
    const engine::Json* value = Member(object, key);
    return value && value->is_object() ? value : nullptr;
}

} // namespace Lexicrest::JsonFields
