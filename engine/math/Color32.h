#pragma once
#include "engine/math/Color.h"

#include <cmath>
#include <cstdint>

namespace engine
{
// An RGBA colour in bytes, as textures and HTML codes store it.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // Clamped to 0..1 and rounded to the nearest byte (halves to even, NaN to 0). Inline: texture
    // fills convert every pixel through it.
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    static Color32 Lerp(const Color32& a, const Color32& b, float t);

    constexpr bool operator==(const Color32&) const = default;

private:
    static std::uint8_t ToByte(float unit)
    {
        const float scaled = unit * 255.f;
        if (!(scaled > 0.f)) // also NaN
            return 0;
        if (scaled >= 255.f)
            return 255;
        return static_cast<std::uint8_t>(std::lrint(scaled));
    }
};
} // namespace engine
