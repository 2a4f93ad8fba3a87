#pragma once
#include <string>

namespace BKKit::Configurations
{

// Where the remote economy table lives and which version it is.
struct EconomyDataConfigs
{
    std::string m_VersionID = "0.0.1";
    int m_Version = -1;
    std::string m_RemoteFilePath;

    static EconomyDataConfigs Default() { return {}; }
    std::string Encode() const;
    static EconomyDataConfigs Decode(const std::string& data);

    bool operator==(const EconomyDataConfigs&) const = default;
};

} // namespace BKKit::Configurations
