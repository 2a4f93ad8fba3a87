#pragma once
#include <cstdint>
#include <string_view>

namespace QuorvelStudios::Suite::Analytics
{

// Why an advert failed to load or show. The mediation SDK's error codes are these values, so the
// advert analytics pass a code on unchanged.
enum class AdErrorType : std::int32_t
{
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6,
};

std::string_view AdErrorTypeName(AdErrorType type);

} // namespace QuorvelStudios::Suite::Analytics
