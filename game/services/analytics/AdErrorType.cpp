#include "game/services/analytics/AdErrorType.h"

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
    return "Unknown";
}

} // namespace QuorvelStudios::Suite::Analytics
