#pragma once
#include "game/core/DevicePerformaceType.h"

namespace Brannock::GamePeformance
{

// What a device tier switches on and off.
struct PerformaceSettings
{
    DevicePerformaceType DeviceType = DevicePerformaceType::Unknown;
    bool PostProccesing = false;
    bool FXAAEffect = false;
    bool LightShadows = false;
    int QualityLevel = 0;        // index into the engine's quality levels
    int LevelEndPictureSize = 0; // side of the square level-end photographs, in pixels
    bool IsBlurSupported = false;

    // The fixed settings of each tier.
    static PerformaceSettings ForTier(DevicePerformaceType type);

    bool operator==(const PerformaceSettings&) const = default;
};

} // namespace Brannock::GamePeformance
