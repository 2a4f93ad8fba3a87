#pragma once
#include "game/core/DevicePerformaceType.h"

#include <optional>
#include <string>

namespace Brannock::GamePeformance
{

// Points a device earns from what it reports, and the tier they give.
class DeviceRating
{
public:
    struct Facts
    {
        std::string graphicsDeviceVersion;
        int graphicsMemorySize = 0; // MB
        bool graphicsMultiThreaded = false;
        int graphicsShaderLevel = 0;
        std::string operatingSystem;
        int systemMemorySize = 0; // MB
    };

    // What the engine's system information reports now.
    static Facts FromSystem();

    // Logs each step's label and the score so far, then the tier. `fpsPoints` are those of the
    // frame-rate test, when it has run on this installation.
    static DevicePerformaceType Rate(const Facts& facts, std::optional<int> fpsPoints);

    // The graphics API version in the third word of the version text's first 14 characters;
    // 0 when unreadable.
    static float GraphicsApiVersion(const std::string& deviceVersion);
    // The two characters after "API-" of the system text, as a non-negative number; 0 when unreadable.
    static int PlatformApiLevel(const std::string& operatingSystem);
    static DevicePerformaceType TierForScore(int score);
};

} // namespace Brannock::GamePeformance
