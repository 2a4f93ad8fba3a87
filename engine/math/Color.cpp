/*
 * Converts colours between gamma and linear encodings and between RGB and HSV, and blends and
 * compares them. Blending and comparison cover alpha too, while the transfer curves pass it
 * through and the HSV conversions work on r, g and b alone. Nothing here keeps state.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{
namespace
{
float GammaToLinear(float c)
{
    if (c <= 0.04045f)
        return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float c)
{
    // Negative components take this straight segment too; std::pow would give NaN for them with a
    // fractional exponent.
    if (c <= 0.0031308f)
        return c * 12.92f;
    return 1.055f * std::pow(c, 1.f / 2.4f) - 0.055f;
}
} // namespace

float Color::MaxColorComponent() const
{
    return Mathf::Max(Mathf::Max(r, g), b);
}
float Color::Grayscale() const
{
    return 0.299f * r + 0.587f * g + 0.114f * b;
}
Color Color::Linear() const
{
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}
Color Color::Gamma() const
{
    return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a};
}

Color Color::Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Color Color::LerpUnclamped(const Color& a, const Color& b, float t)
{
    return a + (b - a) * t;
}

bool Color::Approximately(const Color& a, const Color& b)
{
    // Squared distance over all four components, so the limit of 1e-10 means a distance of 1e-5.
    const Vector4 d = a.ToVector4() - b.ToVector4();
    return glm::dot(d, d) < 1e-10f;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v)
{
    const float max = rgb.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.f ? delta / max : 0.f;
    if (delta <= 0.f)
    {
        h = 0.f;
        return;
    }
    float sixths;
    // The largest component picks the base hue in sixths of a turn. (1, 0, 0.5) gives -0.5, and
    // -0.5 / 6 wraps to about 0.917.
    if (max == rgb.r)
        sixths = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        sixths = 2.f + (rgb.b - rgb.r) / delta;
    else
        sixths = 4.f + (rgb.r - rgb.g) / delta;
    h = Mathf::Repeat(sixths / 6.f, 1.f);
    // Repeat can return its length itself; 1 is the same hue as 0.
    if (h >= 1.f)
        h = 0.f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr)
{
    Color out = white;
    if (s <= 0.f)
    {
        out.r = out.g = out.b = v;
    }
    else
    {
        const float sector = Mathf::Repeat(h, 1.f) * 6.f;
        // The modulo folds a sector of exactly 6 back to red. For h = 0.25, s = v = 1: sector 1.5,
        // index 1, q = 0.5, giving (0.5, 1, 0).
        const int index = Mathf::FloorToInt(sector) % 6;
        const float f = sector - std::floor(sector);
        const float p = v * (1.f - s);
        const float q = v * (1.f - s * f);
        const float t = v * (1.f - s * (1.f - f));
        switch (index)
        {
        case 0:
            out = {v, t, p};
            break;
        case 1:
            out = {q, v, p};
            break;
        case 2:
            out = {p, v, t};
            break;
        case 3:
            out = {p, q, v};
            break;
        case 4:
            out = {t, p, v};
            break;
        default:
            out = {v, p, q};
            break;
        }
    }
    if (!hdr)
    {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}
} // namespace engine
