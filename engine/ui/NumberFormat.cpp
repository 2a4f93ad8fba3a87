#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <limits>

namespace engine
{

std::string FormatN0(std::int64_t value)
{
    // Work on the magnitude as unsigned so the most negative value has a magnitude too.
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative)
        out += '-';
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatN0(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    const double rounded = std::round(value); // halves away from zero
    constexpr double kLimit = 9.2e18;         // inside int64, well past any counter
    if (std::fabs(rounded) >= kLimit)
        return FormatN0(rounded < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max());
    if (rounded == 0.0)
        return "0"; // -0.4 shows as 0, not -0
    return FormatN0(std::int64_t(rounded));
}

} // namespace engine
