#pragma once
#include <cstdint>
#include <filesystem>

// What `salon --autoplay N` was asked for.
struct AutoplayOptions
{
    int customers = 0; // served or turned away before the run ends
    std::uint32_t seed = 0;
    bool windowed = false;
    std::filesystem::path shotsFolder; // --shots DIR: a PNG at each milestone
    std::filesystem::path eventsFile;  // the stuck capture goes beside it
};
