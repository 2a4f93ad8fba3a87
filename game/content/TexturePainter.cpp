/*
 * Paints square canvases of colours in main memory and turns them into textures. Paint, Blend and
 * Over share one box walk, ForEachTexel, and differ in how a new colour meets the old one;
 * SoftEllipse and Stroke work out a box and a coverage function and go through Blend. The pixels
 * leave at once through ToTexture, or through Later, which keeps the painting callback until the
 * texture wants them. ValueNoise needs no canvas and depends on its arguments alone.
 */
#include "game/content/TexturePainter.h"

#include "engine/math/Mathf.h"
#include "game/content/ContentMath.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vector2;

TexturePainter::TexturePainter(int size, const Color& fill) : m_Size(size), m_Pixels(size_t(size * size), fill) {}

void TexturePainter::Fill(const std::function<Color(float, float)>& shade)
{
    // Sampling at texel centres means a canvas of size 4 asks for 0.125, 0.375, 0.625 and 0.875,
    // so `shade` never gets exactly 0 or 1.
    for (int y = 0; y < m_Size; ++y)
        for (int x = 0; x < m_Size; ++x)
            At(x, y) = shade((float(x) + 0.5f) / float(m_Size), (float(y) + 0.5f) / float(m_Size));
}

void TexturePainter::ForEachTexel(Vector2 from, Vector2 to, const std::function<void(int, int, float, float)>& texel) const
{
    const float size = float(m_Size);
    // The box is rounded outwards and then cut to the canvas: at size 10, 0.26 to 0.51 becomes 2.6
    // to 5.1 and visits columns 2 to 5. A box wholly off the canvas leaves an empty range.
    const int x0 = std::max(0, int(std::floor(from.x * size))), x1 = std::min(m_Size, int(std::ceil(to.x * size)));
    const int y0 = std::max(0, int(std::floor(from.y * size))), y1 = std::min(m_Size, int(std::ceil(to.y * size)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            texel(x, y, (float(x) + 0.5f) / size, (float(y) + 0.5f) / size);
}

void TexturePainter::Blend(const Color& color, const std::function<float(float, float)>& coverage, Vector2 from, Vector2 to)
{
    ForEachTexel(from, to, [&](int x, int y, float u, float v) {
        const float a = color.a * engine::Mathf::Clamp01(coverage(u, v));
        if (a <= 0.f)
            return;
        Color& texel = At(x, y);
        // Alpha takes the larger of the two values, so blending never makes a texel more
        // transparent. Half-covered white over opaque black gives mid grey, still opaque.
        texel = Color(texel.r + (color.r - texel.r) * a, texel.g + (color.g - texel.g) * a, texel.b + (color.b - texel.b) * a,
                      std::max(texel.a, a));
    });
}

void TexturePainter::Paint(Vector2 from, Vector2 to, const std::function<Color(float, float)>& shade)
{
    ForEachTexel(from, to, [&](int x, int y, float u, float v) {
        // The colour replaces the texel outright, alpha included; a half-transparent shade is
        // stored as such and not mixed.
        const Color color = shade(u, v);
        if (color.a > 0.f)
            At(x, y) = color;
    });
}

void TexturePainter::Over(const Color& color, const std::function<float(float, float)>& coverage, Vector2 from, Vector2 to)
{
    ForEachTexel(from, to, [&](int x, int y, float u, float v) {
        const float a = color.a * engine::Mathf::Clamp01(coverage(u, v));
        if (a <= 0.f)
            return;
        Color& texel = At(x, y);
        // `keep` is the old colour's share of the result. Two layers of alpha 0.5 give 0.75 and
        // keep a third of the old colour. The early return above ensures that `alpha` is greater
        // than 0 before the division.
        const float alpha = a + texel.a * (1.f - a);
        const float keep = texel.a * (1.f - a) / alpha;
        texel = Color(color.r + (texel.r - color.r) * keep, color.g + (texel.g - color.g) * keep,
                      color.b + (texel.b - color.b) * keep, alpha);
    });
}

void TexturePainter::SoftEllipse(Vector2 centre, Vector2 radii, const Color& color, float inner)
{
    Blend(color, [=](float u, float v) {
        // Distance is measured in radii, so 1 is the rim; neither radius may be 0.
        const float dx = (u - centre.x) / radii.x, dy = (v - centre.y) / radii.y;
        const float r = std::sqrt(dx * dx + dy * dy);
        return 1.f - SmoothEdge(inner, 1.f, r);
    }, centre - radii, centre + radii);
}

void TexturePainter::Stroke(const std::vector<Vector2>& points, float width, const Color& color, bool closed)
{
    if (points.size() < 2)
        return;
    const float half = width * 0.5f;
    Vector2 low = points.front(), high = points.front();
    for (const Vector2& p : points)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Taking the nearest segment and blending once per texel keeps a translucent stroke even where
    // segments meet or cross.
    Blend(color, [&](float u, float v) {
        const Vector2 p(u, v);
        float nearest = 1e9f;
        // Closing adds the segment from the last point to the first through the modulo below:
        // three points make two segments open and three closed.
        const size_t count = closed ? points.size() : points.size() - 1;
        for (size_t i = 0; i < count; ++i)
            nearest = std::min(nearest, DistanceToSegment(p, points[i], points[(i + 1) % points.size()]));
        return 1.f - SmoothEdge(half * 0.6f, half, nearest);
    }, low - Vector2(half), high + Vector2(half));
}

std::shared_ptr<engine::Texture2D> TexturePainter::ToTexture(std::string name) const
{
    auto texture = std::make_shared<engine::Texture2D>(m_Size, m_Size);
    texture->SetName(std::move(name));
    texture->SetPixels(m_Pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> TexturePainter::Later(std::string name, int size,
                                                         std::function<TexturePainter()> paint)
{
    // The texture holds on to the callback, so whatever it captures must still be valid when it
    // runs. The canvas it returns must have the same `size`.
    auto texture = engine::Texture2D::Painted(size, size, engine::TextureFormat::RGBA32,
                                              [paint = std::move(paint)](engine::Texture2D& target)
                                              { target.SetPixels(paint().m_Pixels); });
    texture->SetName(std::move(name));
    texture->Apply();
    return texture;
}

float ValueNoise(float x, float y, int period, unsigned seed)
{
    auto hash = [period, seed](int i, int j) {
        // The remainder of a negative number is negative, hence the second step: with period 4,
        // cell -1 becomes 3, the left neighbour of cell 0. The period must be above 0.
        i = ((i % period) + period) % period;
        j = ((j % period) + period) % period;
        unsigned h = unsigned(i) * 374761393u + unsigned(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xffffu) / 65535.f;
    };
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const float fx = x - float(xi), fy = y - float(yi);
    // Easing the fraction flattens the slope at cell borders, which hides the grid: 0.25 becomes
    // about 0.156.
    const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
    const float top = hash(xi, yi) + (hash(xi + 1, yi) - hash(xi, yi)) * sx;
    const float bottom = hash(xi, yi + 1) + (hash(xi + 1, yi + 1) - hash(xi, yi + 1)) * sx;
    return top + (bottom - top) * sy;
}
