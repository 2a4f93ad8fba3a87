#include "game/character/coverage/PixelCounting.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{
static_assert(std::endian::native == std::endian::little,
              "the kernels read RGBA bytes as little-endian words");
constexpr std::uint32_t kAlpha = 0xff000000u; // byte 3 of a little-endian RGBA word
constexpr std::uint32_t kRed = 0x000000ffu;

std::uint32_t Word(const std::uint8_t* bytes, std::size_t pixel)
{
    std::uint32_t word;
    std::memcpy(&word, bytes + pixel * 4, sizeof word);
    return word;
}

// Written so the compiler turns each into a vector loop: one compare per pixel, no branches.
int CountPainted(const std::uint8_t* level, const std::uint8_t* mask, std::size_t from, std::size_t to)
{
    int count = 0;
    for (std::size_t i = from; i < to; ++i)
        count += int((Word(level, i) & kAlpha) != 0) & int((Word(mask, i) & kRed) != 0);
    return count;
}
} // namespace

namespace PixelCounting
{

int Alive(std::span<const std::uint8_t> level)
{
    const std::size_t pixels = level.size() / 4;
    int count = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        count += int((Word(level.data(), i) & kAlpha) != 0);
    return count;
}

int Painted(std::span<const std::uint8_t> level, std::span<const std::uint8_t> mask)
{
    const std::size_t pixels = std::min(level.size(), mask.size()) / 4;
    return CountPainted(level.data(), mask.data(), 0, pixels);
}

void PaintedBySide(std::span<const std::uint8_t> level, std::span<const std::uint8_t> mask, int width,
                   int& left, int& right)
{
    left = right = 0;
    const std::size_t pixels = std::min(level.size(), mask.size()) / 4;
    if (width <= 0)
        return;
    // The last left column: the largest whose number is not above width x 0.5.
    std::size_t split = 0;
    while (float(split + 1) <= float(width) * 0.5f)
        ++split;
    for (std::size_t row = 0; row * std::size_t(width) < pixels; ++row)
    {
        const std::size_t start = row * std::size_t(width);
        const std::size_t middle = std::min(start + split + 1, pixels),
                          end = std::min(start + std::size_t(width), pixels);
        left += CountPainted(level.data(), mask.data(), start, middle);
        right += CountPainted(level.data(), mask.data(), middle, end);
    }
}

void Blend(std::span<const std::uint8_t> base, std::span<const std::uint8_t> painted,
           std::span<std::uint8_t> result, std::size_t begin, std::size_t end)
{
    const std::uint8_t* from = base.data();
    const std::uint8_t* to = painted.data();
    std::uint8_t* out = result.data();
    for (std::size_t i = begin * 4; i < end * 4; ++i)
    {
        const float b = float(from[i]);
        out[i] = std::uint8_t(b + (float(to[i]) - b) * 0.25f);
    }
}
} // namespace PixelCounting
