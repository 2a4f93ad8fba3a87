/*
 * Turns a texture into a square grid of luminance values, its side being the texture's width. A
 * square texture is read pixel for pixel; another one is sampled at the nearest pixel or blended
 * from four, depending on its filter mode.
 */
#include "game/character/beard/HeightmapFromTexture.h"

#include <algorithm>
#include <cmath>

using engine::Color;

namespace
{
float Luminance(const Color& color)
{
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

Color Lerp(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
} // namespace

HeightMap HeightmapFromTexture::GenerateHeightmap(const engine::Texture2D& heightmap)
{
    const int width = heightmap.Width(), height = heightmap.Height();
    const int s = width;
    HeightMap map;
    map.rows = map.columns = s;
    map.values.resize(size_t(s) * size_t(s));
    const std::vector<Color> pixels = heightmap.GetPixels();
    auto pixel = [&](int row, int column)
    {
        // Clamping lets the blend below ask for the row or column after the last one and get the
        // edge pixel again.
        row = std::clamp(row, 0, height - 1);
        column = std::clamp(column, 0, width - 1);
        return pixels[size_t(row * width + column)];
    };
    const bool point = heightmap.GetFilterMode() == engine::FilterMode::Point;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
        {
            Color color;
            // The grid's side is the width, so the height alone tells whether resampling is
            // needed.
            if (height == s)
                color = pixels[size_t(y * width + x)];
            else if (point)
                color = pixel(int(std::floor(float(y) * float(height) / float(s))),
                              int(std::floor(float(x) * float(width) / float(s))));
            else
            {
                // For a texture 4 wide and 3 high, grid row 3 gives 3 * 2 / 4 = 1.5, an even mix
                // of pixel rows 1 and 2. Point filtering would give 3 * 3 / 4 = 2.25, so row 2.
                const float fy = float(y) * float(height - 1) / float(s),
                            fx = float(x) * float(width - 1) / float(s);
                const int y0 = int(std::floor(fy)), x0 = int(std::floor(fx));
                const float ty = std::clamp(fy - float(y0), 0.f, 1.f),
                            tx = std::clamp(fx - float(x0), 0.f, 1.f);
                color = Lerp(Lerp(pixel(y0, x0), pixel(y0, x0 + 1), tx),
                             Lerp(pixel(y0 + 1, x0), pixel(y0 + 1, x0 + 1), tx), ty);
            }
            map.values[size_t(y * s + x)] = Luminance(color);
        }
    return map;
}
