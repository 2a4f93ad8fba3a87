/*
 * Checks conversions between float colours, bytes, HSV, HTML codes and linear space, plus
 * blending. Float colours may go outside 0 to 1, and the byte and HTML forms are where they get
 * clamped and rounded. Comparisons use Approximately where the arithmetic rounds and exact
 * equality where the result must be exact.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
namespace
{
TEST(Color, HsvRoundTripsAndHdrValueScalesTheColour)
{
    // The list covers different largest channels, and a grey, which has no hue of its own but must
    // still give one in range and convert back.
    const std::vector<Color> colors = {
        {1, 0, 0},          {0, 1, 0},          {0, 0, 1},          {1, 0.5f, 0.25f},
        {0.2f, 0.3f, 0.9f}, {0.9f, 0.1f, 0.6f}, {0.5f, 0.5f, 0.5f},
    };
    for (const Color& c : colors)
    {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.f);
        // Hue lies in [0, 1), so a full turn reads as 0 and never as 1.
        EXPECT_LT(h, 1.f);
        EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(h, s, v), c)) << c.r << " " << c.g << " " << c.b;
    }

    float h, s, v;
    Color::RGBToHSV({1, 0.5f, 0}, h, s, v);
    // Green is halfway from 0 to the maximum, so the hue is half of the 60 degrees between red and
    // yellow.
    EXPECT_NEAR(h, 30.f / 360.f, 1e-6f);
    EXPECT_EQ(s, 1.f);
    EXPECT_EQ(v, 1.f);

    const Color hdr = Color::HSVToRGB(h, 1.f, 3.f);
    EXPECT_TRUE(Color::Approximately(hdr, {3.f, 1.5f, 0.f}));
    Color::RGBToHSV(hdr, h, s, v);
    EXPECT_NEAR(v, 3.f, 1e-6f);
    // The last argument turns HDR off: the same input gives (3, 1.5, 0), and each channel is then
    // cut to 1.
    EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(h, 1.f, 3.f, false), {1.f, 1.f, 0.f}));
    EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(1.f, 1.f, 1.f), Color::red)) << "hue 1 wraps to red";
}

TEST(Color, ParsesHtmlCodesAndNames)
{
    struct Case
    {
        std::string text;
        std::optional<Color32> expected;
    };
    // In the short forms each digit is doubled, so 8 becomes 0x88 = 136. Alpha defaults to 255
    // when absent. Names ignore case, and a code needs the #, an accepted length and no trailing
    // characters.
    const std::vector<Case> cases = {
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff800080", Color32{255, 128, 0, 128}},
        {"#F80", Color32{255, 136, 0, 255}},
        {"#F808", Color32{255, 136, 0, 136}},
        {"teal", Color32{0, 128, 128, 255}},
        {"darkblue", Color32{0, 0, 160, 255}},
        {"Orange", Color32{255, 165, 0, 255}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF0000 ", std::nullopt},
        {"FF0000", std::nullopt},
        {"rebeccapurple", std::nullopt},
        {"#FF00FF00FF", std::nullopt},
    };
    for (const Case& c : cases)
    {
        // Starts from a known colour so that a failed parse can be shown to leave the output
        // untouched.
        Color color = Color::cyan;
        const bool parsed = ColorUtility::TryParseHtmlString(c.text, color);
        EXPECT_EQ(parsed, c.expected.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(Color32(color), c.expected.value_or(Color32(Color::cyan))) << '"' << c.text << '"';
    }
}

TEST(Color, ConvertsToBytesAndHtmlWithRoundingAndClamping)
{
    // 0.5 * 255 = 127.5 rounds up to 128, while 1.2 and -0.5 clamp to 255 and 0.
    EXPECT_EQ(Color32(Color(1.2f, -0.5f, 0.5f, 128.f / 255.f)), (Color32{255, 0, 128, 128}));
    // NaN and infinities clamp like any value out of range.
    EXPECT_EQ(Color32(Color(std::nanf(""), -INFINITY, INFINITY, 1.f)), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Color(Color32{255, 0, 51, 255}), Color(1.f, 0.f, 0.2f, 1.f));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1.f, 0.5f, 0.f, 0.25f}), "FF8000");
    // Alpha 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1.f, 0.5f, 0.f, 0.25f}), "FF800040");

    Color back;
    std::string code = "#";
    code += ColorUtility::ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.8f});
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(code, back));
    // These channels are whole bytes (51, 102, 153, 204), so the trip through text loses nothing
    // beyond float rounding.
    EXPECT_TRUE(Color::Approximately(back, {0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST(Color, SpaceConversionsAndBlends)
{
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.21404f, 1e-4f);
    EXPECT_TRUE(
        Color::Approximately(Color(0.3f, 0.6f, 0.9f, 0.5f).Linear().Gamma(), {0.3f, 0.6f, 0.9f, 0.5f}));
    // Alpha is coverage, not light, so the conversion leaves it alone.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).Linear().a, 0.3f);
    EXPECT_NEAR(Color::white.Grayscale(), 1.f, 1e-6f);
    EXPECT_NEAR(Color::green.Grayscale(), 0.587f, 1e-6f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.f), Color::white);
    EXPECT_TRUE(Color::Approximately(Color::LerpUnclamped(Color::clear, Color::white, 0.5f),
                                     {0.5f, 0.5f, 0.5f, 0.5f}));
}
} // namespace
} // namespace engine
