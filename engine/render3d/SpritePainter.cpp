#include "engine/render3d/SpritePainter.h"

#include "engine/render3d/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine
{
namespace
{
constexpr float kByteToFloat = 1.f / 255.f;

// Without SSE4.1 std::floor is a library call; this one is for the per-pixel work.
inline int FastFloor(float value)
{
    const int truncated = int(value);
    return truncated - int(value < float(truncated));
}

// Colours are 0..1 and blends are convex, so every result is in 0..1: no clamp needed.
inline std::uint8_t ToByte(float value)
{
    return std::uint8_t(value * 255.f + 0.5f);
}

// The two texel rows around a height and the weight between them (point sampling: one row).
struct RowPair
{
    int low, high;
    float weight;
};

inline RowPair RowsAt(float texelY, int minY, int maxY, bool bilinear)
{
    if (!bilinear)
    {
        const int row = std::clamp(FastFloor(texelY), minY, maxY);
        return {row, row, 0.f};
    }
    const float y = texelY - 0.5f;
    const int below = FastFloor(y);
    return {std::clamp(below, minY, maxY), std::clamp(below + 1, minY, maxY), y - float(below)};
}

// Entries first..last of the filtered line of one height: entry k holds texel minX + k - 1 with
// `Channels` floats, and the entries just outside minX..maxX repeat the edge texels, so sampling
// never needs to clamp. `line` must hold (maxX - minX + 3) entries.
template <int Channels>
void FilterRow(const float* texels, int width, int minX, int maxX, const RowPair& rows, int first, int last,
               std::vector<float>& line)
{
    const int count = maxX - minX + 1;
    const int from = std::max(first, 1), to = std::min(last, count);
    const size_t stride = size_t(width + 2); // rows are padded, texel x at x + 1
    const float* __restrict low = texels + (size_t(rows.low) * stride + size_t(minX + from)) * Channels;
    const float* __restrict high = texels + (size_t(rows.high) * stride + size_t(minX + from)) * Channels;
    float* __restrict out = line.data() + size_t(from) * Channels;
    const int values = (to - from + 1) * Channels;
    for (int j = 0; j < values; ++j)
        out[j] = low[j] + (high[j] - low[j]) * rows.weight;
    if (first == 0)
        std::copy_n(line.data() + Channels, Channels, line.data());
    if (last == count + 1)
        std::copy_n(line.data() + size_t(count) * Channels, Channels,
                    line.data() + size_t(count + 1) * Channels);
}

#if defined(__x86_64__)
// The machine's wider lanes, where it has them: the same sums in the same order as the four-lane
// loop below (no fused multiply-add), so either gives the same bytes.
const bool kHasAvx2 = __builtin_cpu_supports("avx2");

// Pixel k's (red, alpha) pairs in the low half, pixel k + 4's in the high half, between the rows.
__attribute__((target("avx2"))) inline __m256 EightTaps(const float* low, const float* high, __m256 across,
                                                        const int* index, int k)
{
    const __m256 below =
        _mm256_set_m128(_mm_loadu_ps(low + size_t(index[k + 4]) * 2), _mm_loadu_ps(low + size_t(index[k]) * 2));
    const __m256 above =
        _mm256_set_m128(_mm_loadu_ps(high + size_t(index[k + 4]) * 2), _mm_loadu_ps(high + size_t(index[k]) * 2));
    return _mm256_add_ps(below, _mm256_mul_ps(_mm256_sub_ps(above, below), across));
}

// Eight pixels' red and alpha blended over their bytes at `row` with straight alpha, as BlendRow's
// four-lane loop does four.
__attribute__((target("avx2"))) inline void BlendEight(__m256 red, __m256 alpha, std::uint8_t* row)
{
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
    const __m256 target = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes));
    const __m256 out = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(red, alpha), _mm256_mul_ps(target, _mm256_sub_ps(_mm256_set1_ps(1.f), alpha))),
        _mm256_set1_ps(0.5f));
    const __m256i whole = _mm256_cvttps_epi32(out);
    const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(whole), _mm256_extracti128_si256(whole, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(words, words));
}

// How many whole steps of eight pixels fit both the sprite's row and the target's.
inline int StepsOfEight(int count, int first, int rowWidth)
{
    int steps = 0;
    while (steps * 8 < count && first + steps * 8 + 8 <= rowWidth)
        ++steps;
    return steps;
}

// The rows of a one-channel square sprite read straight from the padded texture rows, eight
// pixels a step, as BlendRow's four-lane loop does four: row r blends texture rows rowLow[r] and
// rowHigh[r] by rowWeight[r]. Returns how many pixels of each row it did (whole steps that fit in
// the target's row); the rest is BlendRow's.
__attribute__((target("avx2"))) int BlendRowsEight(const float* texels, size_t stride, const int* rowLow,
                                                   const int* rowHigh, const float* rowWeight, int rows,
                                                   const int* index, const float* weight, int count, int first,
                                                   int rowWidth, float red, float alpha, std::uint8_t* pixels,
                                                   size_t rowBytes)
{
    const __m256 redScale = _mm256_set1_ps(red), alphaScale = _mm256_set1_ps(alpha);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int steps = StepsOfEight(count, first, rowWidth);
    // Step by step down the rows: what depends on the columns alone is worked out once a step.
    for (int step = 0; step < steps; ++step)
    {
        const int i = step * 8;
        const __m256 w = _mm256_loadu_ps(weight + i);
        const __m256 inside = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes));
        std::uint8_t* row = pixels + i;
        for (int r = 0; r < rows; ++r, row += rowBytes)
        {
            const float* low = texels + size_t(rowLow[r]) * stride;
            const float* high = texels + size_t(rowHigh[r]) * stride;
            const __m256 across = _mm256_set1_ps(rowWeight[r]);
            const __m256 p0 = EightTaps(low, high, across, index, i);
            const __m256 p1 = EightTaps(low, high, across, index, i + 1);
            const __m256 p2 = EightTaps(low, high, across, index, i + 2);
            const __m256 p3 = EightTaps(low, high, across, index, i + 3);
            const __m256 t0 = _mm256_unpacklo_ps(p0, p1), t1 = _mm256_unpacklo_ps(p2, p3);
            const __m256 t2 = _mm256_unpackhi_ps(p0, p1), t3 = _mm256_unpackhi_ps(p2, p3);
            const __m256 leftRed = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 rightRed = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 leftAlpha = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 rightAlpha = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 red8 =
                _mm256_mul_ps(_mm256_add_ps(leftRed, _mm256_mul_ps(_mm256_sub_ps(rightRed, leftRed), w)), redScale);
            const __m256 a0 = _mm256_add_ps(leftAlpha, _mm256_mul_ps(_mm256_sub_ps(rightAlpha, leftAlpha), w));
            BlendEight(red8, _mm256_and_ps(_mm256_mul_ps(a0, alphaScale), inside), row);
        }
    }
    return steps * 8;
}

// The 16 bytes of a row at `left` in the low half and at `right` in the high half.
__attribute__((target("avx2"))) inline __m256i Windows(const std::uint8_t* row, size_t left, size_t right)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + left));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + right));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// Where a square sprite's pixel columns and rows sample its texels, as PaintSquare works it
// out: column x reads line entry (sAtZero + sPerX * x) * width + shift, and row y texture row
// y0 + (tAtZero + tPerY * y) * height - rowShift.
struct SquareTaps
{
    float sAtZero, sPerX, width, shift, keepWeight;
    int texelCount;
    float tAtZero, tPerY, y0, height, rowShift, keepRowWeight;
    int nextRow, minY, maxY;
};

// Scratch for PaintBrushBytes, enough for every step of eight columns and of eight rows.
struct BrushScratch
{
    int* groupBase;          // per group of four columns: the texel its window starts at
    std::uint8_t* shuffle;   // per group: 16 bytes picking each pixel's two texels from the window
    std::int16_t* pairWeight; // per column: the weights of its two texels, summing to 2^14
    int* rowLow;             // per row: the offsets of its two texture rows
    int* rowHigh;
    int* rowWeight;          // and the weight of the upper one, 2^15 = 1
};

// A texel's alpha in the byte path's fixed point: bytes times 2^7 after the blend between the rows,
// times 2^14 after the one across.
constexpr float kFixedAlphaUnit = 255.f * 128.f * 16384.f;

// A one-channel square sprite of a brush whose texels share one red (a white brush), drawn from its
// alpha bytes eight pixels a step: the taps are worked out as PaintSquare's loops do, eight at a
// time; each pixel's two texels of a row are picked by a shuffle from the 16 bytes at its group
// of four's window, blended between the rows in 16 bits and across in 32, then scaled down to a
// float alpha and blended as BlendRow does: within a few millionths of the float path's alpha
// (opaque and clear texels exactly), so a byte differs from its by one at most. `red` is the brush's red times the colour's, scaled
// to bytes; `pixels` points at the sprite's first pixel of its bottom row, and whole steps of
// eight must fit in the target's row. False, with nothing drawn, when a group of four pixels
// spans more texels than a window holds (a stamp far smaller than its texture).
__attribute__((target("avx2"))) bool PaintBrushBytes(const SquareTaps& taps, const std::uint8_t* alpha,
                                                     int stride, int first, int count, int bottom, int rows,
                                                     float red, float alphaScale, std::uint8_t* pixels,
                                                     size_t rowBytes, const BrushScratch& scratch)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.f), half = _mm256_set1_ps(0.5f);
    const int steps = (count + 7) / 8;
    {
        const __m256 atZero = _mm256_set1_ps(taps.sAtZero), perX = _mm256_set1_ps(taps.sPerX);
        const __m256 width = _mm256_set1_ps(taps.width), shift = _mm256_set1_ps(taps.shift);
        const __m256 keep = _mm256_set1_ps(taps.keepWeight), fixedOne = _mm256_set1_ps(16384.f);
        const __m256i lastColumn = _mm256_set1_epi32(first + count - 1), top = _mm256_set1_epi32(taps.texelCount);
        for (int step = 0; step < steps; ++step)
        {
            // Lanes past the sprite repeat its last column, so they never widen a window.
            const __m256i x = _mm256_min_epi32(_mm256_add_epi32(_mm256_set1_epi32(first + step * 8), lanes), lastColumn);
            const __m256 at =
                _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(atZero, _mm256_mul_ps(perX, _mm256_cvtepi32_ps(x))), width),
                              shift);
            const __m256i index =
                _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(at), _mm256_setzero_si256()), top);
            const __m256 across = _mm256_mul_ps(
                _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_sub_ps(at, _mm256_cvtepi32_ps(index)))), keep);
            const __m256i next = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(across, fixedOne), half));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scratch.pairWeight + step * 16),
                                _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(16384), next),
                                                _mm256_slli_epi32(next, 16)));
            // Each group's lowest and highest texel, in all its lanes.
            __m256i low = _mm256_min_epi32(index, _mm256_shuffle_epi32(index, _MM_SHUFFLE(2, 3, 0, 1)));
            low = _mm256_min_epi32(low, _mm256_shuffle_epi32(low, _MM_SHUFFLE(1, 0, 3, 2)));
            __m256i high = _mm256_max_epi32(index, _mm256_shuffle_epi32(index, _MM_SHUFFLE(2, 3, 0, 1)));
            high = _mm256_max_epi32(high, _mm256_shuffle_epi32(high, _MM_SHUFFLE(1, 0, 3, 2)));
            // A pixel reads its texel and the next: both must lie in the 16 bytes of the window.
            if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(_mm256_sub_epi32(high, low), _mm256_set1_epi32(14))) != 0)
                return false;
            // Bytes (k, zero, k + 1, zero) for a pixel whose texel is k bytes into the window.
            const __m256i k = _mm256_sub_epi32(index, low);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scratch.shuffle + step * 32),
                                _mm256_add_epi32(_mm256_add_epi32(k, _mm256_slli_epi32(k, 16)),
                                                 _mm256_set1_epi32(std::int32_t(0x80018000u))));
            scratch.groupBase[step * 2] = _mm256_cvtsi256_si32(low);
            scratch.groupBase[step * 2 + 1] = _mm256_extract_epi32(low, 4);
        }
    }
    {
        const __m256 y0 = _mm256_set1_ps(taps.y0), atZero = _mm256_set1_ps(taps.tAtZero);
        const __m256 perY = _mm256_set1_ps(taps.tPerY), height = _mm256_set1_ps(taps.height);
        const __m256 rowShift = _mm256_set1_ps(taps.rowShift), keep = _mm256_set1_ps(taps.keepRowWeight);
        const __m256 fixedOne = _mm256_set1_ps(32768.f), most = _mm256_set1_ps(32767.f);
        const __m256i minY = _mm256_set1_epi32(taps.minY), maxY = _mm256_set1_epi32(taps.maxY);
        const __m256i next = _mm256_set1_epi32(taps.nextRow), rowStride = _mm256_set1_epi32(stride);
        for (int r = 0; r < rows; r += 8)
        {
            const __m256 row = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(bottom + r), lanes));
            const __m256 y = _mm256_sub_ps(
                _mm256_add_ps(y0, _mm256_mul_ps(_mm256_add_ps(atZero, _mm256_mul_ps(perY, row)), height)), rowShift);
            const __m256 below = _mm256_floor_ps(y);
            const __m256i belowRow = _mm256_cvttps_epi32(below);
            const __m256i lowRow = _mm256_min_epi32(_mm256_max_epi32(belowRow, minY), maxY);
            const __m256i highRow = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(belowRow, next), minY), maxY);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scratch.rowLow + r), _mm256_mullo_epi32(lowRow, rowStride));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scratch.rowHigh + r),
                                _mm256_mullo_epi32(highRow, rowStride));
            const __m256 weight = _mm256_mul_ps(_mm256_sub_ps(y, below), keep);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scratch.rowWeight + r),
                                _mm256_cvttps_epi32(_mm256_min_ps(_mm256_add_ps(_mm256_mul_ps(weight, fixedOne), half), most)));
        }
    }
    const __m256 redScale = _mm256_set1_ps(red), scale = _mm256_set1_ps(alphaScale);
    const __m256 perUnit = _mm256_set1_ps(1.f / kFixedAlphaUnit);
    for (int step = 0; step < steps; ++step)
    {
        const int i = step * 8;
        const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(scratch.shuffle + step * 32));
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(scratch.pairWeight + step * 16));
        const __m256 inside = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes));
        const size_t left = size_t(scratch.groupBase[step * 2]), right = size_t(scratch.groupBase[step * 2 + 1]);
        std::uint8_t* row = pixels + i;
        for (int r = 0; r < rows; ++r, row += rowBytes)
        {
            const __m256i low = _mm256_slli_epi16(
                _mm256_shuffle_epi8(Windows(alpha + scratch.rowLow[r], left, right), pick), 7);
            const __m256i high = _mm256_slli_epi16(
                _mm256_shuffle_epi8(Windows(alpha + scratch.rowHigh[r], left, right), pick), 7);
            const __m256i between = _mm256_add_epi16(
                low, _mm256_mulhrs_epi16(_mm256_sub_epi16(high, low), _mm256_set1_epi16(std::int16_t(scratch.rowWeight[r]))));
            const __m256 texel = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_madd_epi16(between, weights)), perUnit);
            BlendEight(redScale, _mm256_and_ps(_mm256_mul_ps(texel, scale), inside), row);
        }
    }
    return true;
}
#endif

// One row of pixels of a square sprite: pixel `first + i` blends entries index[i] and the one
// after of two padded lines of texels, `low` and `high`, weighing them by weight[i] across and by
// `lowToHigh` between the lines (Vertical: otherwise the low line alone counts).
template <bool OneChannel, bool Vertical>
void BlendRow(const float* low, const float* high, float lowToHigh, const int* index, const float* weight,
              int count, int first, int rowWidth, const Vector4& color, std::uint8_t* row, int start = 0)
{
    constexpr int channels = OneChannel ? 2 : 4;
    int i = start;
    if constexpr (OneChannel)
    {
        std::uint8_t* pixels = row + first;
        const float red = color.x * 255.f;
#if defined(__SSE2__)
        // Four pixels at a time: a pixel's two (red, alpha) pairs of a line are one 16-byte load.
        const __m128 redScale = _mm_set1_ps(red), alphaScale = _mm_set1_ps(color.w);
        const __m128 one = _mm_set1_ps(1.f), half = _mm_set1_ps(0.5f), across = _mm_set1_ps(lowToHigh);
        const __m128i zero = _mm_setzero_si128();
        auto taps = [&](int k)
        {
            const __m128 below = _mm_loadu_ps(low + size_t(index[k]) * 2);
            if constexpr (!Vertical)
                return below;
            const __m128 above = _mm_loadu_ps(high + size_t(index[k]) * 2);
            return _mm_add_ps(below, _mm_mul_ps(_mm_sub_ps(above, below), across));
        };
        // The last group may run past the sprite (index and weight are padded for it): those lanes
        // get no alpha, so their pixels are written back unchanged. Not past the row's end, though.
        const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
        // Four pixels' red and alpha, zero alpha in the lanes past the sprite.
        auto sample = [&](int at, __m128& r, __m128& a)
        {
            __m128 p0 = taps(at), p1 = taps(at + 1), p2 = taps(at + 2), p3 = taps(at + 3);
            _MM_TRANSPOSE4_PS(p0, p1, p2, p3); // left red, left alpha, right red, right alpha
            const __m128 w = _mm_loadu_ps(weight + at);
            const __m128 inside = _mm_castsi128_ps(_mm_cmplt_epi32(lanes, _mm_set1_epi32(count - at)));
            r = _mm_mul_ps(_mm_add_ps(p0, _mm_mul_ps(_mm_sub_ps(p2, p0), w)), redScale);
            a = _mm_and_ps(_mm_mul_ps(_mm_add_ps(p1, _mm_mul_ps(_mm_sub_ps(p3, p1), w)), alphaScale), inside);
        };
        auto blend = [&](__m128i targetWords, __m128 r, __m128 a)
        {
            const __m128 target = _mm_cvtepi32_ps(targetWords);
            const __m128 out =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, a), _mm_mul_ps(target, _mm_sub_ps(one, a))), half);
            return _mm_cvttps_epi32(out);
        };
        for (; i < count && first + i + 4 <= rowWidth; i += 4)
        {
            __m128 r, a;
            sample(i, r, a);
            std::int32_t packed;
            std::memcpy(&packed, pixels + i, 4);
            const __m128i bytes =
                _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(packed), zero), zero);
            const __m128i words = _mm_packs_epi32(blend(bytes, r, a), zero);
            packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, zero));
            std::memcpy(pixels + i, &packed, 4);
        }
#endif
        for (; i < count; ++i)
        {
            float t[4];
            const float* below = low + size_t(index[i]) * channels;
            const float* above = Vertical ? high + size_t(index[i]) * channels : below;
            for (int c = 0; c < 4; ++c)
                t[c] = below[c] + (above[c] - below[c]) * lowToHigh;
            const float w = weight[i];
            const float alpha = (t[1] + (t[3] - t[1]) * w) * color.w;
            pixels[i] = std::uint8_t((t[0] + (t[2] - t[0]) * w) * red * alpha +
                                     float(pixels[i]) * (1.f - alpha) + 0.5f);
        }
    }
    else
    {
        std::uint8_t* pixels = row + size_t(first) * 4;
        for (; i < count; ++i)
        {
            float t[8];
            const float* below = low + size_t(index[i]) * channels;
            const float* above = Vertical ? high + size_t(index[i]) * channels : below;
            for (int c = 0; c < 8; ++c)
                t[c] = below[c] + (above[c] - below[c]) * lowToHigh;
            const float w = weight[i];
            const float alpha = (t[3] + (t[7] - t[3]) * w) * color.w;
            const float keep = (1.f - alpha) * kByteToFloat;
            std::uint8_t* pixel = pixels + size_t(i) * 4;
            for (int c = 0; c < 3; ++c)
                pixel[c] = ToByte((t[c] + (t[c + 4] - t[c]) * w) * color[c] * alpha + float(pixel[c]) * keep);
            pixel[3] = ToByte(alpha + float(pixel[3]) * keep);
        }
    }
}

// The pixels first..last (already clipped) whose centres give a parameter in [0, 1), the
// parameter being linear in the pixel index.
void Inside(float atZero, float perPixel, int& first, int& last)
{
    auto in = [&](int i)
    {
        const float p = atZero + perPixel * float(i);
        return p >= 0.f && p < 1.f;
    };
    if (std::fabs(perPixel) > 1e-20f)
    {
        float low = -atZero / perPixel, high = (1.f - atZero) / perPixel;
        if (low > high)
            std::swap(low, high);
        first = std::max(first, FastFloor(low) - 1);
        last = std::min(last, FastFloor(high) + 1);
    }
    while (first <= last && !in(first))
        ++first;
    while (last >= first && !in(last))
        --last;
}

Vector4 TexelAt(const float* rgba, int width, int x, int y)
{
    const float* t = rgba + (size_t(y) * size_t(width + 2) + size_t(x + 1)) * 4;
    return {t[0], t[1], t[2], t[3]};
}
} // namespace

void SpritePainter::Paint(const SpriteQuad& quad, const SpriteTexels& texels, const PixelBox& clip,
                          PixelBuffer& target)
{
    const Rect& rect = quad.texelRect;
    if (!texels.rgba || rect.width <= 0.f || rect.height <= 0.f || quad.color.w <= 0.f)
        return;
    const TexelBounds bounds{std::clamp(FastFloor(rect.XMin()), 0, texels.width - 1),
                             std::clamp(int(std::ceil(rect.XMax())) - 1, 0, texels.width - 1),
                             std::clamp(FastFloor(rect.YMin()), 0, texels.height - 1),
                             std::clamp(int(std::ceil(rect.YMax())) - 1, 0, texels.height - 1)};
    const float size = std::fabs(quad.u.x) + std::fabs(quad.v.y) + std::fabs(quad.u.y) + std::fabs(quad.v.x);
    if (std::fabs(quad.u.y) <= 1e-6f * size && std::fabs(quad.v.x) <= 1e-6f * size)
        PaintSquare(quad, texels, bounds, clip, target);
    else
        PaintTurned(quad, texels, bounds, clip, target);
}

void SpritePainter::PaintSquare(const SpriteQuad& quad, const SpriteTexels& texels, const TexelBounds& bounds,
                                const PixelBox& clip, PixelBuffer& target)
{
    if (std::fabs(quad.u.x) < 1e-12f || std::fabs(quad.v.y) < 1e-12f)
        return;
    // s depends on the column alone and t on the row alone.
    const float sPerX = 1.f / quad.u.x, tPerY = 1.f / quad.v.y;
    const float sAtZero = (0.5f - quad.origin.x) * sPerX, tAtZero = (0.5f - quad.origin.y) * tPerY;
    int first = clip.x0, last = clip.x1 - 1, bottom = clip.y0, top = clip.y1 - 1;
    Inside(sAtZero, sPerX, first, last);
    Inside(tAtZero, tPerY, bottom, top);
    if (first > last || bottom > top)
        return;

    const Rect& rect = quad.texelRect;
    const int count = last - first + 1;
    const int texelCount = bounds.maxX - bounds.minX + 1;
    // Line index k holds texel minX + k - 1 (index 0 is the padding). Below 0 the index clamps
    // to 0 whichever way it rounds, so truncating serves as the floor and the loop has no branch.
    const float shift = rect.x - float(bounds.minX) + (quad.bilinear ? 0.5f : 1.f);
    const float keepWeight = quad.bilinear ? 1.f : 0.f;
    // As RowsAt, for a whole row of pixels at once.
    const float rowShift = quad.bilinear ? 0.5f : 0.f, keepRowWeight = quad.bilinear ? 1.f : 0.f;
    const int nextRow = quad.bilinear ? 1 : 0;
    const int rowCount = top - bottom + 1;
    const bool oneChannel = target.Format() != TextureFormat::RGBA32;
    // A sprite as wide as its texture reads the padded texture rows directly; one cut from an
    // atlas filters its rows first, so that sampling clamps to its rect.
    const bool fullWidth = bounds.minX == 0 && bounds.maxX == texels.width - 1;
    const size_t rowBytes = size_t(target.Width()) * size_t(BytesPerPixel(target.Format()));
    std::uint8_t* bytes = target.Bytes().data();
#if defined(__x86_64__)
    // The paint stamps: a white brush into a mask, away from the mask's right edge.
    if (kHasAvx2 && oneChannel && fullWidth && texels.uniformRed && first + (count + 7) / 8 * 8 <= target.Width())
    {
        const int steps = (count + 7) / 8, rowSteps = (rowCount + 7) / 8;
        m_GroupBase.resize(size_t(steps) * 2);
        m_GroupShuffle.resize(size_t(steps) * 32);
        m_PairWeight.resize(size_t(steps) * 16);
        m_RowLow.resize(size_t(rowSteps) * 8);
        m_RowHigh.resize(size_t(rowSteps) * 8);
        m_RowWeightFixed.resize(size_t(rowSteps) * 8);
        const SquareTaps taps{sAtZero,      sPerX,         rect.width, shift,       keepWeight,  texelCount,
                              tAtZero,      tPerY,         rect.y,     rect.height, rowShift,    keepRowWeight,
                              nextRow,      bounds.minY,   bounds.maxY};
        const BrushScratch scratch{m_GroupBase.data(), m_GroupShuffle.data(), m_PairWeight.data(),
                                   m_RowLow.data(),    m_RowHigh.data(),     m_RowWeightFixed.data()};
        if (PaintBrushBytes(taps, texels.alphaBytes, texels.width + 2, first, count, bottom, rowCount,
                            texels.red * (quad.color.x * 255.f), quad.color.w,
                            bytes + size_t(bottom) * rowBytes + size_t(first), rowBytes, scratch))
            return;
    }
#endif
    // Seven more than needed: a row's last group of eight may read past its last pixel.
    m_ColumnIndex.resize(size_t(count) + 7);
    m_ColumnWeight.resize(size_t(count) + 7);
    int* columnIndex = m_ColumnIndex.data();
    float* columnWeight = m_ColumnWeight.data();
    int i = 0;
#if defined(__SSE2__)
    // Four columns a step, the same sums as the loop below (max(0, x) and min(1, x) as std::max
    // and std::min pick them).
    {
        const __m128 atZero = _mm_set1_ps(sAtZero), perX = _mm_set1_ps(sPerX), width = _mm_set1_ps(rect.width);
        const __m128 shift4 = _mm_set1_ps(shift), keep = _mm_set1_ps(keepWeight);
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.f);
        const __m128i last4 = _mm_set1_epi32(texelCount), lanes = _mm_set_epi32(3, 2, 1, 0);
        for (; i + 4 <= count; i += 4)
        {
            const __m128 column = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(first + i), lanes));
            const __m128 at = _mm_add_ps(_mm_mul_ps(_mm_add_ps(atZero, _mm_mul_ps(perX, column)), width), shift4);
            __m128i index = _mm_cvttps_epi32(at);
            index = _mm_and_si128(index, _mm_cmpgt_epi32(index, _mm_setzero_si128()));
            const __m128i over = _mm_cmpgt_epi32(index, last4);
            index = _mm_or_si128(_mm_andnot_si128(over, index), _mm_and_si128(over, last4));
            const __m128 across = _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(at, _mm_cvtepi32_ps(index))));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(columnIndex + i), index);
            _mm_storeu_ps(columnWeight + i, _mm_mul_ps(across, keep));
        }
    }
#endif
    for (; i < count; ++i)
    {
        const float at = (sAtZero + sPerX * float(first + i)) * rect.width + shift;
        const int index = std::min(std::max(int(at), 0), texelCount);
        columnIndex[i] = index;
        columnWeight[i] = std::min(std::max(at - float(index), 0.f), 1.f) * keepWeight;
    }
    std::fill(m_ColumnIndex.begin() + count, m_ColumnIndex.end(), m_ColumnIndex[size_t(count - 1)]);
    std::fill(m_ColumnWeight.begin() + count, m_ColumnWeight.end(), 0.f);
    m_Line.resize(size_t(texelCount + 2) * (oneChannel ? 2 : 4));

    // The texture rows each pixel row reads and the weight between them, worked out without
    // branches. Clear texels blend to the pixel's own value exactly, so every row is blended
    // whole, with no branch on what the texels hold.
    m_RowLow.resize(size_t(rowCount));
    m_RowHigh.resize(size_t(rowCount));
    m_RowWeight.resize(size_t(rowCount));
    int* rowLow = m_RowLow.data();
    int* rowHigh = m_RowHigh.data();
    float* rowWeight = m_RowWeight.data();
    for (int r = 0; r < rowCount; ++r)
    {
        const float y = rect.y + (tAtZero + tPerY * float(bottom + r)) * rect.height - rowShift;
        const int below = FastFloor(y);
        rowLow[r] = std::min(std::max(below, bounds.minY), bounds.maxY);
        rowHigh[r] = std::min(std::max(below + nextRow, bounds.minY), bounds.maxY);
        rowWeight[r] = (y - float(below)) * keepRowWeight;
    }
    const int* index = m_ColumnIndex.data();
    const float* weight = m_ColumnWeight.data();
    const int channels = oneChannel ? 2 : 4;
    const float* cache = oneChannel ? texels.redAlpha : texels.rgba;
    // The padded texture rows are the lines themselves.
    const size_t stride = size_t(texels.width + 2) * size_t(channels);
    int done = 0; // leading pixels of every row already blended
#if defined(__x86_64__)
    if (kHasAvx2 && oneChannel && fullWidth)
        done = BlendRowsEight(cache, stride, rowLow, rowHigh, rowWeight, rowCount, index, weight, count, first,
                              target.Width(), quad.color.x * 255.f, quad.color.w,
                              bytes + size_t(bottom) * rowBytes + size_t(first), rowBytes);
#endif
    if (done >= count)
        return;
    for (int r = 0; r < rowCount; ++r)
    {
        std::uint8_t* row = bytes + size_t(bottom + r) * rowBytes;
        if (fullWidth)
        {
            const float* low = cache + size_t(m_RowLow[size_t(r)]) * stride;
            const float* high = cache + size_t(m_RowHigh[size_t(r)]) * stride;
            const float across = m_RowWeight[size_t(r)];
            if (oneChannel)
                BlendRow<true, true>(low, high, across, index, weight, count, first, target.Width(), quad.color, row,
                                     done);
            else
                BlendRow<false, true>(low, high, across, index, weight, count, first, target.Width(), quad.color,
                                      row);
            continue;
        }
        const RowPair rows{m_RowLow[size_t(r)], m_RowHigh[size_t(r)], m_RowWeight[size_t(r)]};
        const int entryLow = std::min(index[0], index[count - 1]);
        const int entryHigh = std::max(index[0], index[count - 1]) + 1;
        const float* line = m_Line.data();
        if (oneChannel)
        {
            FilterRow<2>(cache, texels.width, bounds.minX, bounds.maxX, rows, entryLow, entryHigh, m_Line);
            BlendRow<true, false>(line, line, 0.f, index, weight, count, first, target.Width(), quad.color, row);
        }
        else
        {
            FilterRow<4>(cache, texels.width, bounds.minX, bounds.maxX, rows, entryLow, entryHigh, m_Line);
            BlendRow<false, false>(line, line, 0.f, index, weight, count, first, target.Width(), quad.color, row);
        }
    }
}

void SpritePainter::PaintTurned(const SpriteQuad& quad, const SpriteTexels& texels, const TexelBounds& bounds,
                                const PixelBox& clip, PixelBuffer& target)
{
    const Vector2 &o = quad.origin, &u = quad.u, &v = quad.v;
    const float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12f)
        return;
    const int rowFirst = std::max(clip.y0, FastFloor(o.y + std::min(0.f, u.y) + std::min(0.f, v.y)));
    const int rowLast = std::min(clip.y1 - 1, int(std::ceil(o.y + std::max(0.f, u.y) + std::max(0.f, v.y))));
    const int colFirst = std::max(clip.x0, FastFloor(o.x + std::min(0.f, u.x) + std::min(0.f, v.x)));
    const int colLast = std::min(clip.x1 - 1, int(std::ceil(o.x + std::max(0.f, u.x) + std::max(0.f, v.x))));
    const float sPerX = v.y / det, tPerX = -u.y / det;
    const Rect& rect = quad.texelRect;
    const int bytesPerPixel = BytesPerPixel(target.Format());
    for (int y = rowFirst; y <= rowLast; ++y)
    {
        const float dy = float(y) + 0.5f - o.y;
        // s and t at the centre of column 0 of this row.
        const float s0 = ((0.5f - o.x) * v.y - dy * v.x) / det;
        const float t0 = (dy * u.x - (0.5f - o.x) * u.y) / det;
        int first = colFirst, last = colLast;
        Inside(s0, sPerX, first, last);
        Inside(t0, tPerX, first, last);
        std::uint8_t* row =
            target.Bytes().data() + size_t(y) * size_t(target.Width()) * size_t(bytesPerPixel);
        for (int x = first; x <= last; ++x)
        {
            const float s = s0 + sPerX * float(x), t = t0 + tPerX * float(x);
            if (s < 0.f || s >= 1.f || t < 0.f || t >= 1.f)
                continue; // the two ranges need not overlap on every column
            float tx = rect.x + s * rect.width, ty = rect.y + t * rect.height;
            Vector4 texel;
            if (!quad.bilinear)
                texel =
                    TexelAt(texels.rgba, texels.width, std::clamp(FastFloor(tx), bounds.minX, bounds.maxX),
                            std::clamp(FastFloor(ty), bounds.minY, bounds.maxY));
            else
            {
                tx -= 0.5f;
                const int fx = FastFloor(tx);
                const float wx = tx - float(fx);
                const int x0 = std::clamp(fx, bounds.minX, bounds.maxX),
                          x1 = std::clamp(fx + 1, bounds.minX, bounds.maxX);
                const RowPair rows = RowsAt(ty, bounds.minY, bounds.maxY, true);
                const Vector4 a = TexelAt(texels.rgba, texels.width, x0, rows.low);
                const Vector4 b = TexelAt(texels.rgba, texels.width, x1, rows.low);
                const Vector4 c = TexelAt(texels.rgba, texels.width, x0, rows.high);
                const Vector4 d = TexelAt(texels.rgba, texels.width, x1, rows.high);
                const Vector4 lower = a + (b - a) * wx, upper = c + (d - c) * wx;
                texel = lower + (upper - lower) * rows.weight;
            }
            const Vector4 source = texel * quad.color;
            const float keep = (1.f - source.w) * kByteToFloat;
            std::uint8_t* pixel = row + size_t(x) * size_t(bytesPerPixel);
            if (bytesPerPixel == 1)
                pixel[0] = ToByte(source.x * source.w + float(pixel[0]) * keep);
            else
            {
                for (int c = 0; c < 3; ++c)
                    pixel[c] = ToByte(source[c] * source.w + float(pixel[c]) * keep);
                pixel[3] = ToByte(source.w + float(pixel[3]) * keep);
            }
        }
    }
}

} // namespace engine
