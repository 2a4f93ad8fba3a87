/*
 * Turns advert error kinds into fixed names and raw SDK codes into kinds. Neither direction fails:
 * input outside the known range ends up as Unknown.
 */
#include "game/services/analytics/AdErrorType.h"

#include "engine/log/Debug.h"

#include <string>

namespace QuorvelStudios::Suite::Analytics
{

std::string_view AdErrorTypeName(AdErrorType type)
{
    switch (type)
    {
    case AdErrorType::Undefined: return "Undefined";
    case AdErrorType::Unknown: return "Unknown";
    case AdErrorType::Offline: return "Offline";
    case AdErrorType::NoFill: return "NoFill";
    case AdErrorType::InternalError: return "InternalError";
    case AdErrorType::InvalidRequest: return "InvalidRequest";
    case AdErrorType::UnableToPrecache: return "UnableToPrecache";
    }
    // Reached only by a value cast from a number that matches no enumerator, such as
    // AdErrorType(9).
    return "Unknown";
}

AdErrorType AdErrorTypeFromCode(int code)
{
    // Both ends are inclusive, so 0 and 6 convert while -1 and 7 are logged.
    if (code >= int(AdErrorType::Undefined) && code <= int(AdErrorType::UnableToPrecache))
        return AdErrorType(code);
    engine::Debug::LogWarning("Advert error code " + std::to_string(code) + " is no known kind; reported as Unknown");
    return AdErrorType::Unknown;
}

} // namespace QuorvelStudios::Suite::Analytics
