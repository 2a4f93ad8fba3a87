/*
 * Maps each performance tier to fixed text, which DeviceRating writes to its log.
 */
#include "game/core/DevicePerformaceType.h"

namespace Brannock::GamePeformance
{

std::string_view DevicePerformaceTypeName(DevicePerformaceType type)
{
    switch (type)
    {
    case DevicePerformaceType::Unknown:
        return "Unknown";
    case DevicePerformaceType::VeryLowEnd:
        return "VeryLowEnd";
    case DevicePerformaceType::LowEnd:
        return "LowEnd";
    case DevicePerformaceType::Medium:
        return "Medium";
    case DevicePerformaceType::High:
        return "High";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace Brannock::GamePeformance
