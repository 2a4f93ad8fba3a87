#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// Reads RIFF/WAVE data: integer PCM of 8, 16, 24 or 32 bits and float of 32 or 64 bits,
// plain or in the extensible format header, into interleaved floats.
class WavDecoder
{
public:
    struct Result
    {
        std::vector<float> samples;
        int channels = 0;
        int frequency = 0;
        std::string error;                 // set when nothing could be decoded
        std::vector<std::string> warnings; // decoded, with something left out
    };

    static Result Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine
