#pragma once
#include <cstdint>
#include <string_view>

namespace QuorvelStudios::Suite::Analytics
{

// Why an advert failed to load or show. The mediation SDK's error codes are these values.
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
// The SDK's code as an error kind; a code outside 0 to 6 is Unknown, logged with the raw code.
AdErrorType AdErrorTypeFromCode(int code);

} // namespace QuorvelStudios::Suite::Analytics
