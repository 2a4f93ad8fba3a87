/*
 * Supplies make-up shades for a level, either from a stored set or drawn at random from the
 * MakeupColors palette. GetMakeUpData falls back to GenerateMakeupShades when the index is
 * unusable or the set is empty. LoadColorFromCSV replaces the palette that those draws use.
 */
#include "game/core/assets/EyebrowLevelsRefs.h"

#include "engine/log/Debug.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/storage/Resources.h"

#include <sstream>
#include <string>

std::vector<engine::Color> EyebrowLevelsRefs::GetMakeUpData(int index) const
{
    const int count = int(MakeUpsData.size());
    // Indices past the end wrap around, so 7 among 3 sets becomes 1. Negative ones do not wrap and
    // take the error path below.
    if (index >= count && count > 0)
        index %= count;
    if (index < 0 || index >= count)
    {
        engine::Debug::LogError("EyebrowLevelsRefs: no make-up set " + std::to_string(index) + " among " +
                                std::to_string(count) + "; generating shades");
        return GenerateMakeupShades();
    }
    const MakeUpData& entry = MakeUpsData[size_t(index)];
    return entry.m_MakeUpShades.empty() ? GenerateMakeupShades() : entry.m_MakeUpShades;
}

std::vector<engine::Color> EyebrowLevelsRefs::GenerateMakeupShades() const
{
    const int n = engine::Mathf::RoundToInt(engine::Random::Range(4.f, 8.f));
    if (MakeupColors.empty())
    {
        engine::Debug::LogError("EyebrowLevelsRefs: no make-up colours to draw shades from");
        return {};
    }
    // The palette is cut into n equal buckets with one pick from each, which spreads the shades
    // over its order. With 20 colours and n = 6 a bucket holds 3, and the last pick comes from
    // indices 15 to 17.
    const int bucket = int(MakeupColors.size()) / n;
    std::vector<engine::Color> shades;
    shades.reserve(size_t(n));
    for (int k = 0; k < n; ++k)
    {
        const int r = bucket > 0 ? engine::Random::Range(0, bucket) : 0;
        shades.push_back(MakeupColors[size_t(r + bucket * k)]);
    }
    return shades;
}

void EyebrowLevelsRefs::LoadColorFromCSV(std::string_view path)
{
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text)
    {
        engine::Debug::Log("No File Found");
        return;
    }
    std::vector<engine::Color> colors;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string cell = line.substr(0, line.find(','));
        engine::Color color;
        // Lines whose first cell is not a colour, such as a heading, are skipped.
        if (engine::ColorUtility::TryParseHtmlString("#" + cell, color))
            colors.push_back(color);
    }
    MakeupColors = std::move(colors);
}
