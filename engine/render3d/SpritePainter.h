#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <vector>

namespace engine
{

class PixelBuffer;

// The texels of a texture as floats 0..1, rows from the bottom, each row padded with a copy of
// its first texel before it and of its last after it (texel x at x + 1 of width + 2): all four
// channels, red with alpha (what a one-channel target needs), and the alpha bytes alone (with 16
// bytes to spare after the last row), with the red all texels share when they share one (a white
// brush): then a one-channel target needs only alpha.
struct SpriteTexels
{
    const float* rgba = nullptr;
    const float* redAlpha = nullptr;
    const std::uint8_t* alphaBytes = nullptr;
    bool uniformRed = false;
    float red = 0.f; // when uniformRed
    int width = 0;
    int height = 0;
};

// Where a sprite lands: pixel = origin + s * u + t * v for (s, t) in [0, 1)^2 across `texelRect`.
struct SpriteQuad
{
    Vector2 origin{0.f};
    Vector2 u{0.f};
    Vector2 v{0.f};
    Rect texelRect;
    Vector4 color{1.f}; // 0..1
    bool bilinear = true;
};

// Paints one sprite quad into a pixel buffer: every pixel whose centre lies inside the quad gets
// the filtered texel times the colour, blended over it with straight alpha. Filtering clamps to
// the texel rect. Sprites square to the target (the paint stamps) take a fast path that filters
// each row of the texture once; turned ones are sampled pixel by pixel.
class SpritePainter
{
public:
    struct PixelBox
    {
        int x0, y0, x1, y1; // x1 and y1 excluded
    };

    void Paint(const SpriteQuad& quad, const SpriteTexels& texels, const PixelBox& clip, PixelBuffer& target);

private:
    struct TexelBounds
    {
        int minX, maxX, minY, maxY; // inclusive
    };

    void PaintSquare(const SpriteQuad& quad, const SpriteTexels& texels, const TexelBounds& bounds,
                     const PixelBox& clip, PixelBuffer& target);
    void PaintTurned(const SpriteQuad& quad, const SpriteTexels& texels, const TexelBounds& bounds,
                     const PixelBox& clip, PixelBuffer& target);

    // Scratch kept between sprites: one texture row filtered to the height a pixel row samples,
    // and where each column of pixels samples it.
    std::vector<float> m_Line;
    std::vector<int> m_ColumnIndex;
    std::vector<float> m_ColumnWeight;
    // And which texture rows each row of pixels reads, with the weight between them.
    std::vector<int> m_RowLow;
    std::vector<int> m_RowHigh;
    std::vector<float> m_RowWeight;
    // The byte path's taps (a white brush into a mask): per group of four pixels the texel its
    // 16-byte window starts at and the shuffle that picks each pixel's two texels from it, per
    // pixel its two column weights, and per row the weight between the rows, in fixed point.
    std::vector<int> m_GroupBase;
    std::vector<std::uint8_t> m_GroupShuffle;
    std::vector<std::int16_t> m_PairWeight;
    std::vector<int> m_RowWeightFixed;
};

} // namespace engine
