/*
 * Turns what a device reports about itself into points, and their sum into a performance tier.
 * FromSystem gathers the facts; Rate parses the two text ones, adds one or two points at most for
 * each fact, then the optional frame-rate points, and hands the total to TierForScore. Unreadable
 * text earns no points and does not stop the rating.
 */
#include "game/core/DeviceRating.h"

#include "engine/core/SystemInfo.h"
#include "engine/log/Debug.h"

#include <charconv>
#include <cstdlib>

namespace Brannock::GamePeformance
{
namespace
{
// Both thresholds are inclusive: with 768 and 1536, a value of 767 earns 0, 768 earns 1 and 1536
// earns 2.
int Points(int value, int oneFrom, int twoFrom)
{
    return value >= twoFrom ? 2 : value >= oneFrom ? 1 : 0;
}

void LogStep(const char* label, int score)
{
    engine::Debug::Log(label + std::to_string(score));
}
} // namespace

DeviceRating::Facts DeviceRating::FromSystem()
{
    using engine::SystemInfo;
    // The braces fill Facts by position, so this order must follow the order of its members.
    return {SystemInfo::GraphicsDeviceVersion(), SystemInfo::GraphicsMemorySize(),
            SystemInfo::GraphicsMultiThreaded(), SystemInfo::GraphicsShaderLevel(),
            SystemInfo::OperatingSystem(),       SystemInfo::SystemMemorySize()};
}

float DeviceRating::GraphicsApiVersion(const std::string& deviceVersion)
{
    if (deviceVersion.size() < 14)
        return 0.f;
    const std::string_view head = std::string_view(deviceVersion).substr(0, 14);
    size_t start = 0;
    // Steps over two words: "OpenGL ES 3.2 build" is cut to "OpenGL ES 3.2 ", and the third word
    // is "3.2".
    for (int word = 0; word < 2; ++word)
    {
        const size_t space = head.find(' ', start);
        if (space == std::string_view::npos)
            return 0.f;
        start = space + 1;
    }
    const std::string_view third = head.substr(start, head.find(' ', start) - start);
    float version = 0.f;
    const auto [end, error] = std::from_chars(third.data(), third.data() + third.size(), version);
    // The whole word must be a number, so "3.2x" counts as unreadable.
    return error == std::errc() && end == third.data() + third.size() ? version : 0.f;
}

int DeviceRating::PlatformApiLevel(const std::string& operatingSystem)
{
    const size_t at = operatingSystem.find("API-");
    // Both characters after the marker must exist; a text ending in "API-9" gives 0.
    if (at == std::string::npos || at + 6 > operatingSystem.size())
        return 0;
    const std::string_view digits = std::string_view(operatingSystem).substr(at + 4, 2);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // from_chars accepts a minus sign, so "-5" reads as -5 and becomes 5.
    return error == std::errc() && end == digits.data() + digits.size() ? std::abs(level) : 0;
}

DevicePerformaceType DeviceRating::TierForScore(int score)
{
    // The facts alone reach at most 11 points, so Medium, which starts at 13, also takes
    // frame-rate points.
    if (score <= 8)
        return DevicePerformaceType::VeryLowEnd;
    if (score <= 12)
        return DevicePerformaceType::LowEnd;
    return DevicePerformaceType::Medium;
}

DevicePerformaceType DeviceRating::Rate(const Facts& facts, std::optional<int> fpsPoints)
{
    int score = 0;
    const float api = GraphicsApiVersion(facts.graphicsDeviceVersion);
    score += api >= 3.2f ? 2 : api >= 3.0f ? 1 : 0;
    LogStep("SystemInfo.graphicsDeviceVersion = ", score);
    score += Points(facts.graphicsMemorySize, 768, 1536);
    LogStep("SystemInfo.graphicsMemorySize = ", score);
    score += facts.graphicsMultiThreaded ? 1 : 0;
    LogStep("SystemInfo.graphicsMultiThreaded = ", score);
    score += Points(facts.graphicsShaderLevel, 40, 50);
    LogStep("SystemInfo.graphicsShaderLevel = ", score);
    score += Points(PlatformApiLevel(facts.operatingSystem), 25, 27);
    LogStep("SystemInfo.operatingSystem = ", score);
    score += Points(facts.systemMemorySize, 2500, 3500);
    LogStep("SystemInfo.systemMemorySize = ", score);
    if (fpsPoints)
    {
        score += *fpsPoints;
        LogStep("FPS Points = ", score);
    }
    const DevicePerformaceType tier = TierForScore(score);
    engine::Debug::Log("Selected type = " + std::string(DevicePerformaceTypeName(tier)));
    return tier;
}

} // namespace Brannock::GamePeformance
