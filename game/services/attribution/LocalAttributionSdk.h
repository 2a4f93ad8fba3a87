#pragma once
#include "engine/core/Engine.h"
#include "game/services/attribution/AttributionSdk.h"

#include <optional>

// The attribution SDK of this build: a start appends one line to the services file, naming only
// the token's last four characters. Without a valid token it does not start. The line waits
// until the player allows adverts in this run (the consent service has this run's status and
// grants advert consent); then it is written once.
class LocalAttributionSdk final : public AttributionSdk, public engine::EngineService
{
public:
    static LocalAttributionSdk& Current();

    void Start(const AttributionConfig& config, AttributionLogLevel logLevel) override;
    // True once the start line is written.
    bool IsStarted() const { return m_Started; }
    // True while a start waits for the player's consent.
    bool IsHeld() const { return m_Held.has_value(); }

private:
    struct HeldStart
    {
        AttributionConfig config;
        AttributionLogLevel logLevel;
    };

    void WriteWhenAllowed();

    bool m_Started = false;
    std::optional<HeldStart> m_Held;
    engine::PhaseHook m_Hook;
};
