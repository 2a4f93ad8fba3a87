#pragma once
// Shared by the fuzz targets: a quiet headless engine with its own data folder, made once.
#include "engine/testing/TestWorld.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline engine::TestWorld& FuzzWorld()
{
    // Never destroyed: at exit, statics its destructor would clear may already be gone. Only its
    // data folder is removed.
    static engine::TestWorld* const world = [] {
        auto* made = new engine::TestWorld;
        static const std::filesystem::path folder = made->DataFolder();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return made;
    }();
    world->Log().Clear(); // the capture would grow with every input
    return *world;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input split at `separator`, into at most `most` parts, for targets that take several texts.
inline std::vector<std::string> SplitAt(std::string_view text, char separator, std::size_t most)
{
    std::vector<std::string> parts;
    while (parts.size() + 1 < most)
    {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

// A broken promise of the code under test: reported as a crash, with the input kept.
#define FUZZ_CHECK(condition)                                                                              \
    do                                                                                                     \
    {                                                                                                      \
        if (!(condition))                                                                                  \
        {                                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);       \
            std::abort();                                                                                  \
        }                                                                                                  \
    } while (false)
