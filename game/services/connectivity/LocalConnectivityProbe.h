#pragma once
#include "engine/core/Engine.h"
#include "engine/core/PhaseHook.h"
#include "game/services/connectivity/ConnectivityProbe.h"

#include <vector>

// The probe of this build: it sends nothing and reports connected one frame after the request.
// Tests set `failWith` to have every later request fail with that error text.
class LocalConnectivityProbe final : public ConnectivityProbe, public engine::EngineService
{
public:
    LocalConnectivityProbe();
    static LocalConnectivityProbe& Current();

    std::shared_ptr<const ConnectivityRequest> Get(const std::string& url) override;

    std::string failWith;

private:
    void OnFrame();

    struct Pending
    {
        std::shared_ptr<ConnectivityRequest> request;
        long long askedOnFrame = 0;
    };
    std::vector<Pending> m_Pending;
    engine::PhaseHook m_Hook;
};
