#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace
{
template <class T> bool ParseNumber(std::string_view text, T& value)
{
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size();
}
} // namespace

bool AppOptions::Parse(int argc, char** argv, AppOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--headless")
        {
            options.headless = true;
            continue;
        }
        if (arg == "--dev")
        {
            options.developer = true;
            continue;
        }
        const bool takesValue = arg == "--renderer" || arg == "--frames" || arg == "--seed" || arg == "--data-dir" || arg == "--events" ||
                                arg == "--capture";
        if (!takesValue)
        {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc)
        {
            error = std::string(arg) + " needs a value";
            return false;
        }
        const std::string_view value = argv[++i];
        if (arg == "--renderer")
        {
            if (value != "gl" && value != "null")
            {
                error = "--renderer is gl or null, not " + std::string(value);
                return false;
            }
            options.nullRenderer = value == "null";
        }
        else if (arg == "--frames")
        {
            if (!ParseNumber(value, options.frames) || options.frames < 0)
            {
                error = "--frames needs a count of frames, not " + std::string(value);
                return false;
            }
        }
        else if (arg == "--seed")
        {
            std::uint32_t seed = 0;
            if (!ParseNumber(value, seed))
            {
                error = "--seed needs a whole number, not " + std::string(value);
                return false;
            }
            options.seed = seed;
        }
        else if (value.empty())
        {
            error = std::string(arg) + " needs a path";
            return false;
        }
        else if (arg == "--data-dir")
            options.dataDir = value;
        else if (arg == "--events")
            options.eventsFile = value;
        else
            options.captureFile = value;
    }
    return true;
}
