#include "game/services/attribution/LocalAttributionSdk.h"

#include "engine/log/Debug.h"
#include "game/services/analytics/ServicesFile.h"
#include "game/services/settings/ServicesSettings.h"

namespace
{
const char* EnvironmentName(AttributionEnvironment environment)
{
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

const char* LogLevelName(AttributionLogLevel level)
{
    switch (level)
    {
    case AttributionLogLevel::Verbose: return "verbose";
    case AttributionLogLevel::Debug: return "debug";
    case AttributionLogLevel::Info: return "info";
    case AttributionLogLevel::Warn: return "warn";
    case AttributionLogLevel::Error: return "error";
    case AttributionLogLevel::Suppress: return "suppress";
    }
    return "info";
}
} // namespace

AttributionSdk& AttributionSdk::Current()
{
    return LocalAttributionSdk::Current();
}

LocalAttributionSdk& LocalAttributionSdk::Current()
{
    return engine::Engine::Current().Service<LocalAttributionSdk>();
}

void LocalAttributionSdk::Start(const AttributionConfig& config, AttributionLogLevel logLevel)
{
    if (!ServicesSettings::IsValidToken(config.AppToken))
    {
        engine::Debug::Log("Attribution: no app token set");
        return;
    }
    if (m_Started)
    {
        engine::Debug::LogWarning("Attribution: already started");
        return;
    }
    // The token is a secret of the build: only its tail is ever written or logged.
    const std::string tail = config.AppToken.substr(config.AppToken.size() - 4);
    ServicesFile::Append("attribution", "start",
                         {{"environment", EnvironmentName(config.Environment)},
                          {"log_level", LogLevelName(logLevel)},
                          {"app_token", tail}});
    m_Started = true;
    engine::Debug::Log(std::string("Attribution: started in ") + EnvironmentName(config.Environment) +
                       " with the app token ending " + tail);
}
