/*
 * Writes and reads the JSON record that names the version and the path of the economy table.
 * Decode is all or nothing, unlike the cross-promotion one.
 */
#include "game/core/config/EconomyDataConfigs.h"

#include "engine/log/Debug.h"
#include "game/core/config/RemoteValueText.h"

namespace BKKit::Configurations
{

std::string EconomyDataConfigs::Encode() const
{
    return "{\"version_id\":" + QuoteUnlessQuoted(m_VersionID) + ", \"version\":" + std::to_string(m_Version) +
           ",\"file_path\":" + QuoteText(m_RemoteFilePath) + "}";
}

EconomyDataConfigs EconomyDataConfigs::Decode(const std::string& data)
{
    LogRemoteValue(data);
    EconomyDataConfigs result;
    try
    {
        const engine::Json json = ParseRemoteValue(data);
        result.m_Version = engine::JsonGet<int>(json.at("version"));
        result.m_VersionID = ValueText(json.at("version_id"));
        result.m_RemoteFilePath = ValueText(json.at("file_path"));
    }
    catch (const std::exception& error)
    {
        // Drops the fields read so far: a record with version 7 but no file_path yields version
        // -1, so a new version is not paired with a default path.
        result = Default();
        engine::Debug::Log(std::string("Exception:\n") + error.what());
    }
    return result;
}

} // namespace BKKit::Configurations
