#pragma once
#include <cstdint>
#include <string>

namespace engine
{

// The "N0" number format of the interface's counters: no decimals, thousands grouped by commas,
// the same in every locale ("1,234,567", "-12"). Halves round away from zero, as the format does.
std::string FormatN0(double value);
std::string FormatN0(std::int64_t value);

} // namespace engine
