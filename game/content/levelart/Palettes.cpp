#include "game/content/levelart/Palettes.h"

#include "engine/math/ColorUtility.h"

#include <string>

namespace
{
// Keep in step with resources/Data/MakeupColors.csv.
const char* const kMakeupCodes[40] = {
    "F7C6D0", "F29BB0", "E8677F", "C73E5C", "8E2443", // pinks to berry
    "F9D7B0", "F2B27A", "E08A4B", "B8632D", "7A3F1C", // peach to brown
    "FFE9A8", "F7CF5E", "E0A93A", "B98222", "7D5712", // champagne to bronze
    "D7F0C8", "A6DB8C", "6DBB5A", "3F8F3A", "1E5A2A", // greens
    "CFEFF2", "8FD6DE", "4FB3C4", "2A7F9C", "15496B", // aqua to teal
    "D6DEFA", "A3B3F0", "6F82DE", "4051B3", "232E75", // blues
    "E8D8F6", "C9A6EA", "A274D6", "7546B0", "47236F", // violets
    "F2F2F2", "C8C5C4", "9A9594", "5E5A5A", "2B2828", // silver to black
};

engine::Color Parse(const char* code)
{
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(std::string("#") + code, color);
    return color;
}
} // namespace

namespace Palettes
{
const std::vector<engine::Color>& MakeupColors()
{
    static const std::vector<engine::Color> colors = []
    {
        std::vector<engine::Color> list;
        for (const char* code : kMakeupCodes)
            list.push_back(Parse(code));
        return list;
    }();
    return colors;
}

const std::vector<MakeUpData>& MakeUpsData()
{
    static const std::vector<MakeUpData> sets = []
    {
        // Indexes into the forty shades.
        const std::vector<std::vector<int>> picks{
            {0, 2, 6, 11},                 // rose and peach
            {26, 28, 31, 33, 36},          // blue and violet
            {11, 12, 13, 14, 8, 9},        // golden browns
            {16, 18, 21, 23, 13, 11, 2},   // garden
            {1, 3, 4, 32, 34, 38, 37, 35}, // night out
            {5, 6, 10, 35, 36},            // nudes
            {22, 24, 27, 29, 17, 19},      // ocean
        };
        std::vector<MakeUpData> list;
        for (const std::vector<int>& pick : picks)
        {
            MakeUpData data;
            for (int index : pick)
                data.m_MakeUpShades.push_back(MakeupColors()[size_t(index)]);
            list.push_back(std::move(data));
        }
        return list;
    }();
    return sets;
}

const std::vector<engine::Color>& VipHairOverlayColors()
{
    static const std::vector<engine::Color> colors{
        engine::Color(0.62f, 0.22f, 0.12f), engine::Color(0.92f, 0.76f, 0.44f),
        engine::Color(0.95f, 0.93f, 0.88f), engine::Color(0.85f, 0.42f, 0.18f),
        engine::Color(0.50f, 0.08f, 0.18f), engine::Color(0.98f, 0.62f, 0.76f),
        engine::Color(0.70f, 0.58f, 0.92f), engine::Color(0.22f, 0.62f, 0.64f),
    };
    return colors;
}

const std::vector<engine::Color>& VipHairSprayColors()
{
    // As many as the most colourable hairs a customer carries (the spray hairs of a normal
    // customer: six).
    static const std::vector<engine::Color> colors{
        engine::Color(0.95f, 0.25f, 0.55f), engine::Color(0.35f, 0.45f, 0.95f),
        engine::Color(0.62f, 0.30f, 0.90f), engine::Color(0.20f, 0.78f, 0.60f),
        engine::Color(0.98f, 0.55f, 0.20f), engine::Color(0.90f, 0.20f, 0.25f),
    };
    return colors;
}
} // namespace Palettes
