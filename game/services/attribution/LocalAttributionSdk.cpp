/*
 * Holds an attribution start until consent permits it, then records it once through ServicesFile.
 * Start stores the request in m_Held and tries it at once; if it stays held, an Update hook calls
 * WriteWhenAllowed again on later frames. m_Held and m_Started together tell whether a start is
 * waiting or done, and either one blocks a second start.
 */
#include "game/services/attribution/LocalAttributionSdk.h"

#include "engine/log/Debug.h"
#include "game/services/analytics/ServicesFile.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/settings/ServicesSettings.h"

namespace
{
using QuorvelStudios::Suite::GDPR::QuorvelGDPR;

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
    // A held start counts as well, so a second call cannot replace the waiting config.
    if (m_Started || m_Held)
    {
        engine::Debug::LogWarning("Attribution: already started");
        return;
    }
    m_Held = HeldStart{config, logLevel};
    WriteWhenAllowed();
    // WriteWhenAllowed empties m_Held when it goes through, so no hook is needed then.
    if (!m_Held)
        return;
    engine::Debug::Log("Attribution: the start waits until the player allows adverts");
    m_Hook = engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::Update, [this] { WriteWhenAllowed(); });
}

void LocalAttributionSdk::WriteWhenAllowed()
{
    // A stored choice alone is not enough: the status must have come in this run too. The test for
    // an empty m_Held makes the hook's calls after the start do nothing.
    if (!m_Held || !QuorvelGDPR::IsStatusSetThisRun() || !QuorvelGDPR::AdConsentGranted())
        return;
    // Emptying m_Held while taking the value out ends the wait before anything is written.
    const HeldStart start = *std::exchange(m_Held, std::nullopt);
    // The token is a secret of the build: only its tail is ever written or logged.
    const std::string& token = start.config.AppToken;
    const std::string tail = token.substr(token.size() - 4);
    ServicesFile::Append("attribution", "start",
                         {{"environment", EnvironmentName(start.config.Environment)},
                          {"log_level", LogLevelName(start.logLevel)},
                          {"app_token", tail}});
    m_Started = true;
    engine::Debug::Log(std::string("Attribution: started in ") + EnvironmentName(start.config.Environment) +
                       " with the app token ending " + tail);
}
