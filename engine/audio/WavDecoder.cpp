/*
 * Walks the chunks of a RIFF file, remembers the format values and the sample bytes, and converts
 * the samples to floats once both are known. The values are checked after the walk, so the order
 * of the two chunks does not matter. DecodeSample relies on those checks and does none of its own.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian. The top byte is widened to unsigned before its shift, because as
// an int it could reach the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Float samples can hold anything: clips promise [-1, 1], and a double past the float range
// cannot even be converted, so they are clamped first (NaN is silence).
float ClampSample(double value)
{
    return std::isnan(value) ? 0.f : float(std::clamp(value, -1.0, 1.0));
}

float DecodeSample(const std::uint8_t* p, int format, int bits)
{
    if (format == kFormatFloat)
    {
        if (bits == 32)
        {
            float value;
            std::uint32_t raw = ReadU32(p);
            std::memcpy(&value, &raw, 4);
            return ClampSample(value);
        }
        // Supported lets through only 32 and 64 bits for floats, so this is the 64-bit case.
        std::uint64_t raw = ReadU32(p) | (std::uint64_t(ReadU32(p + 4)) << 32);
        double value;
        std::memcpy(&value, &raw, 8);
        return ClampSample(value);
    }
    switch (bits)
    {
    case 8: return (float(p[0]) - 128.f) / 128.f; // 8-bit WAV is unsigned
    case 16: return float(std::int16_t(ReadU16(p))) / 32768.f;
    case 24:
    {
        // The 24 bits are sign-extended by hand: FF FF FF reads as 16777215, has the top bit set,
        // and becomes -1 after subtracting 0x1000000.
        std::int32_t v = std::int32_t(p[0] | (p[1] << 8) | (p[2] << 16));
        if (v & 0x800000)
            v -= 0x1000000;
        return float(v) / 8388608.f;
    }
    // Divided as a double, since a float cannot hold every 32-bit integer exactly.
    default: return float(double(std::int32_t(ReadU32(p))) / 2147483648.0);
    }
}

bool Supported(int format, int bits)
{
    if (format == kFormatPcm)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (format == kFormatFloat)
        return bits == 32 || bits == 64;
    return false;
}
} // namespace

WavDecoder::Result WavDecoder::Decode(std::span<const std::uint8_t> bytes)
{
    Result result;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    {
        result.error = "not a RIFF/WAVE file";
        return result;
    }

    int format = 0, channels = 0, frequency = 0, bits = 0, blockAlign = 0;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;

    size_t pos = 12;
    while (pos + 8 <= bytes.size())
    {
        const std::uint8_t* chunk = bytes.data() + pos;
        const size_t declared = ReadU32(chunk + 4);
        const size_t available = bytes.size() - pos - 8;
        // A chunk that claims more than the file holds is cut to what is there, so later reads
        // stay inside `bytes`.
        const size_t size = std::min(declared, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16)
        {
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            // A rate too large for an int turns negative here and is refused by the frequency
            // check below.
            frequency = int(ReadU32(chunk + 12));
            blockAlign = ReadU16(chunk + 20);
            bits = ReadU16(chunk + 22);
            if (format == kFormatExtensible && size >= 26)
                format = ReadU16(chunk + 32); // first two bytes of the sub-format GUID
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0)
        {
            if (declared > available)
                result.warnings.push_back("the data chunk is cut short; the samples present are kept");
            data = bytes.subspan(pos + 8, size);
            haveData = true;
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14. The padding may step past the end, which
        // ends the loop.
        pos += 8 + size + (size & 1); // chunks are padded to an even length
    }

    // The first problem found is the one reported. The blockAlign test also keeps the division
    // below from being by zero and each frame's samples within its block.
    if (!haveFormat)
        result.error = "no format chunk";
    else if (!haveData)
        result.error = "no data chunk";
    else if (!Supported(format, bits))
        result.error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    else if (channels < 1 || frequency < 1 || blockAlign < channels * (bits / 8))
        result.error = "bad format values";
    if (!result.error.empty())
        return result;

    const int bytesPerSample = bits / 8;
    // Rounds down, so a partial frame at the end is dropped: 10 bytes with a blockAlign of 4 give
    // 2 frames.
    const size_t frames = data.size() / size_t(blockAlign);
    result.channels = channels;
    result.frequency = frequency;
    result.samples.resize(frames * size_t(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            result.samples[f * size_t(channels) + size_t(c)] =
                DecodeSample(data.data() + f * size_t(blockAlign) + size_t(c * bytesPerSample), format, bits);
    return result;
}

} // namespace engine
