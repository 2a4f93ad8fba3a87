#pragma once
#include <string_view>

// The events record's "consent" line: the step ("sdk_flag" when the mediation SDK's consent flag
// was set, "saved" when the player's choices were stored), this run's status, the two answers the
// consent service gives and the SDK's flag (null while unset).
class ConsentRecord
{
public:
    static void Write(std::string_view step);
};
