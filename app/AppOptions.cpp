#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace
{
template <class T> bool ParseNumber(std::string_view text, T& value)
{
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size();
}

template <size_t N> bool OneOf(std::string_view value, const char* const (&names)[N])
{
    return std::find(std::begin(names), std::end(names), value) != std::end(names);
}

// The options that shape the review aid's scene; each takes a value.
constexpr const char* kReviewOptions[] = {"--customer", "--level", "--face", "--guide", "--sheet"};

bool ParseReviewOption(std::string_view arg, std::string_view value, ReviewOptions& review, std::string& error)
{
    const std::string given(value);
    if (arg == "--customer")
    {
        const size_t colon = value.find(':');
        const std::string_view kind = value.substr(0, colon);
        if (colon == std::string_view::npos || (kind != "normal" && kind != "vip") ||
            !ParseNumber(value.substr(colon + 1), review.customer) || review.customer < 0)
        {
            error = "--customer needs normal:K or vip:K, not " + given;
            return false;
        }
        review.vipCustomer = kind == "vip";
    }
    else if (arg == "--level")
    {
        if (!ParseNumber(value, review.level) || review.level < 1)
        {
            error = "--level needs a level number from 1, not " + given;
            return false;
        }
    }
    else if (arg == "--face")
    {
        if (!OneOf(value, ReviewOptions::kFaces))
        {
            error = "--face does not know " + given;
            return false;
        }
        review.face = given;
    }
    else if (arg == "--guide")
    {
        const size_t colon = value.find(':');
        const std::string_view guide = value.substr(0, colon);
        const bool shaped = guide == "eyemakeup";
        if (!OneOf(guide, ReviewOptions::kGuides) || (shaped != (colon != std::string_view::npos)) ||
            (shaped && (!ParseNumber(value.substr(colon + 1), review.guideShape) || review.guideShape < 0)))
        {
            error = "--guide needs eyemakeup:I, eyeliner, waxstrip, nosestrip or lipbotox, not " + given;
            return false;
        }
        review.guide = std::string(guide);
    }
    else
    {
        if (!OneOf(value, ReviewOptions::kSheets))
        {
            error = "--sheet does not know " + given;
            return false;
        }
        review.sheet = given;
    }
    return true;
}
} // namespace

bool AppOptions::Parse(int argc, char** argv, AppOptions& options, std::string& error)
{
    std::string reviewShaped; // the last review option given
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
        if (arg == "--review")
        {
            options.review = true;
            continue;
        }
        if (OneOf(arg, kReviewOptions))
        {
            if (i + 1 >= argc)
            {
                error = std::string(arg) + " needs a value";
                return false;
            }
            if (!ParseReviewOption(arg, argv[++i], options.reviewOptions, error))
                return false;
            reviewShaped = std::string(arg);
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
    if (!reviewShaped.empty() && !options.review)
    {
        error = reviewShaped + " shapes the review aid: it needs --review";
        return false;
    }
    return true;
}
