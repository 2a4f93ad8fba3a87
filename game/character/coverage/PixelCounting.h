#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The counting kernels of the coverage measures, over RGBA32 pixel bytes (red first, alpha
// last). A level pixel is alive when its alpha is not 0; a mask pixel is painted when its red is
// not 0. Each reads both views over the shorter one's whole pixels.
namespace PixelCounting
{
// Level pixels that are alive.
int Alive(std::span<const std::uint8_t> level);
// Alive level pixels whose mask pixel is painted.
int Painted(std::span<const std::uint8_t> level, std::span<const std::uint8_t> mask);
// The same, split by column (pixel i's column is i mod width): a column above width x 0.5 is
// on the right, the rest on the left.
void PaintedBySide(std::span<const std::uint8_t> level, std::span<const std::uint8_t> mask, int width,
                   int& left, int& right);
// result = base + (painted - base) x 0.25 per channel, in float, truncated to a byte; over the
// pixels [begin, end) of the three views.
void Blend(std::span<const std::uint8_t> base, std::span<const std::uint8_t> painted,
           std::span<std::uint8_t> result, std::size_t begin, std::size_t end);
} // namespace PixelCounting
