/*
 * Turns colour text into colours and back. A leading '#' sends the rest of the text to the hex
 * parser; other text is looked up in a fixed table of names. Both directions pass through Color32,
 * so formatting rounds each component to a byte.
 */
#include "engine/math/ColorUtility.h"

#include "engine/math/Color32.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace engine::ColorUtility
{
namespace
{
struct NamedColor
{
    std::string_view name;
    Color32 value;
};

// The count is part of the type: raise it with each added row, but no further, since a spare entry
// would have an empty name that matches empty text. The values differ from the Color constants in
// places: "green" is half intensity here and "yellow" is pure.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ParseHex(std::string_view digits, Color32& out)
{
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return false;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 255, so the 3- and 6-digit forms come out opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel)
    {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i)
        {
            const int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0)
                return false;
            // "F8" gives 15, then 15 * 16 + 8 = 248. In the short form a lone "8" is multiplied by
            // 17 to give 136, which is 0x88.
            value = value * 16 + digit;
        }
        // "#F80" means "#FF8800".
        channels[channel] = static_cast<std::uint8_t>(shortForm ? value * 17 : value);
    }
    // Written only once every digit has parsed, so a bad digit leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string ToHex(const Color& color, bool withAlpha)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c(color);
    std::string text;
    for (std::uint8_t byte : {c.r, c.g, c.b, c.a})
    {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    // The loop has written eight digits; cutting to six drops the alpha pair.
    if (!withAlpha)
        text.resize(6);
    return text;
}
} // namespace

bool TryParseHtmlString(std::string_view text, Color& color)
{
    Color32 parsed;
    // The empty check must come first, because front() on an empty view is undefined.
    if (!text.empty() && text.front() == '#')
    {
        if (!ParseHex(text.substr(1), parsed))
            return false;
        color = parsed;
        return true;
    }
    for (const NamedColor& named : kNamedColors)
    {
        if (EqualsIgnoreCase(text, named.name))
        {
            color = named.value;
            return true;
        }
    }
    return false;
}

std::string ToHtmlStringRGB(const Color& color)
{
    return ToHex(color, false);
}
std::string ToHtmlStringRGBA(const Color& color)
{
    return ToHex(color, true);
}
} // namespace engine::ColorUtility
