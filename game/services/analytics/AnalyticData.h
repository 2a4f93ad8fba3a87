#pragma once
#include <string>

namespace BK::SDKs
{

// One attribution event of the app configuration's analytics lists.
struct AnalyticData
{
    std::string EventId;
    int Value = 0;
    std::string iOSAttributionToken;
    std::string AndroidAttributionToken;

    const std::string& EventAttributionToken() const { return AndroidAttributionToken; }
};

} // namespace BK::SDKs
