/*
 * Checks the text FormatN0 gives for doubles and 64-bit integers: grouping, rounding, a sign lost
 * in rounding and values too large for 64 bits.
 */
#include "engine/ui/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

using engine::FormatN0;

TEST(NumberFormatTest, GroupsThousandsWithCommasAndRoundsHalvesAwayFromZero)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},           {1000, "1,000"},
        {87654.4, "87,654"}, {2.5, "3"},         {-2.5, "-3"},          {-0.4, "0"},
        {-1234567, "-1,234,567"}, {100000, "100,000"}, {1e20, "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
    // The smallest value has no positive counterpart in 64 bits, so negating it first would
    // overflow.
    EXPECT_EQ(FormatN0(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatN0(std::int64_t(120)), "120");
}
