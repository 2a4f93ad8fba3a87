#pragma once
#include "engine/core/Engine.h"
#include "game/services/attribution/AttributionSdk.h"

// The attribution SDK of this build: a start appends one line to the services file, naming only
// the token's last four characters. Without a valid token it does not start.
class LocalAttributionSdk final : public AttributionSdk, public engine::EngineService
{
public:
    static LocalAttributionSdk& Current();

    void Start(const AttributionConfig& config, AttributionLogLevel logLevel) override;
    bool IsStarted() const { return m_Started; }

private:
    bool m_Started = false;
};
