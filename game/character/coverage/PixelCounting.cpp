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

// The loops below are written so the compiler turns them into vector loops (no branches), and
// built twice, for AVX2 and for the baseline; the processor's is picked when the program loads.
#define SALON_WIDE_LOOP __attribute__((target_clones("avx2", "default")))

inline std::uint32_t Word(const std::uint8_t* bytes, std::size_t pixel)
{
    std::uint32_t word;
    std::memcpy(&word, bytes + pixel * 4, sizeof word);
    return word;
}

SALON_WIDE_LOOP int CountAlive(const std::uint8_t* level, std::size_t pixels)
{
    int count = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        count += int((Word(level, i) & kAlpha) != 0);
    return count;
}

SALON_WIDE_LOOP int CountPainted(const std::uint8_t* level, const std::uint8_t* mask, std::size_t from,
                                 std::size_t to)
{
    int count = 0;
    for (std::size_t i = from; i < to; ++i)
        count += int((Word(level, i) & kAlpha) != 0) & int((Word(mask, i) & kRed) != 0);
    return count;
}

// The mean of two bytes rounded down, without leaving byte lanes.
inline std::uint8_t FloorMean(std::uint8_t a, std::uint8_t b) { return std::uint8_t((a & b) + ((a ^ b) >> 1)); }

// b + (p - b) x 0.25 is exact in float for bytes (a whole number of quarters), so truncating it
// gives (3b + p) / 4 rounded down, which is the rounded-down mean of b and the rounded-down mean
// of b and p: the same bytes, all in byte lanes.
SALON_WIDE_LOOP void BlendBytes(const std::uint8_t* from, const std::uint8_t* to, std::uint8_t* out,
                                std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i)
        out[i] = FloorMean(from[i], FloorMean(from[i], to[i]));
}
} // namespace

namespace PixelCounting
{
int Alive(std::span<const std::uint8_t> level)
{
    return CountAlive(level.data(), level.size() / 4);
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
    // Columns up to width x 0.5 are the left: 0 to half, where half = width / 2 rounded down. Each
    // row is counted in its two halves [0, half) and [half, width), which keeps both loops long
    // and even, and the column at `half` is moved over to the left.
    const std::size_t w = std::size_t(width), half = w / 2;
    for (std::size_t start = 0; start < pixels; start += w)
    {
        const std::size_t middle = std::min(start + half, pixels), end = std::min(start + w, pixels);
        const int first = CountPainted(level.data(), mask.data(), start, middle);
        const int second = CountPainted(level.data(), mask.data(), middle, end);
        const int moved = middle < end ? CountPainted(level.data(), mask.data(), middle, middle + 1) : 0;
        left += first + moved;
        right += second - moved;
    }
}

void Blend(std::span<const std::uint8_t> base, std::span<const std::uint8_t> painted,
           std::span<std::uint8_t> result, std::size_t begin, std::size_t end)
{
    BlendBytes(base.data(), painted.data(), result.data(), begin * 4, end * 4);
}
} // namespace PixelCounting
