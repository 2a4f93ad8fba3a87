/*
 * Maps a device tier to its fixed settings, written in the field order of the struct.
 */
#include "game/core/PerformaceSettings.h"

namespace Brannock::GamePeformance
{

PerformaceSettings PerformaceSettings::ForTier(DevicePerformaceType type)
{
    switch (type)
    {
    case DevicePerformaceType::VeryLowEnd:
        return {type, false, false, false, 2, 512, false};
    case DevicePerformaceType::LowEnd:
        return {type, false, false, false, 2, 1024, false};
    case DevicePerformaceType::Medium:
        return {type, false, false, true, 1, 1024, true};
    case DevicePerformaceType::High:
        return {type, true, true, true, 0, 1024, true};
    case DevicePerformaceType::Unknown:
        // Leaves the switch to share the result below, where everything is off and the picture
        // size is 0, with values outside the enumeration.
        break;
    }
    return {DevicePerformaceType::Unknown, false, false, false, 0, 0, false};
}

} // namespace Brannock::GamePeformance
