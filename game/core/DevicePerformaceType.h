/*
 * Defines the device performance tiers, rising from VeryLowEnd to High, and declares their text
 * names.
 */
#pragma once
#include <string_view>

namespace Brannock::GamePeformance
{

enum class DevicePerformaceType : int
{
    Unknown = 0,
    VeryLowEnd = 1,
    LowEnd = 2,
    Medium = 3,
    High = 4,
};

std::string_view DevicePerformaceTypeName(DevicePerformaceType type);

} // namespace Brannock::GamePeformance
