#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{
// A linear RGBA colour, components nominally 0..1 (HDR colours go above 1).
struct Color
{
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    float MaxColorComponent() const;
    // Perceived brightness, Rec. 601 weights.
    float Grayscale() const;
    // sRGB transfer curves; alpha is left as it is.
    Color Linear() const;
    Color Gamma() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // == is exact; this is the tolerant comparison for colours that went through arithmetic.
    static bool Approximately(const Color& a, const Color& b);

    // h, s, v in 0..1 (v above 1 for an HDR colour); alpha is ignored.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // With hdr, v above 1 scales the colour past 1; without it each component is clamped to 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float f) { return *this = *this * f; }
    Color& operator/=(float f) { return *this = *this / f; }
};

constexpr Color operator*(float f, const Color& c)
{
    return c * f;
}

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
// The original engine's yellow is a warm one, not (1, 1, 0).
inline constexpr Color Color::yellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
inline constexpr Color Color::cyan{0.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::magenta{1.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};
} // namespace engine
