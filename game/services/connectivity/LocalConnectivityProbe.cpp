/*
 * Answers connectivity requests from a queue: Get adds a request, and a hook in the Input phase
 * completes it on a later frame. Caller and queue share the request object, so the caller sees the
 * result by watching isDone.
 */
#include "game/services/connectivity/LocalConnectivityProbe.h"

#include "engine/time/Time.h"

#include <algorithm>

ConnectivityProbe& ConnectivityProbe::Current()
{
    return LocalConnectivityProbe::Current();
}

LocalConnectivityProbe& LocalConnectivityProbe::Current()
{
    return engine::Engine::Current().Service<LocalConnectivityProbe>();
}

LocalConnectivityProbe::LocalConnectivityProbe()
    : m_Hook(engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::Input, [this] { OnFrame(); }))
{
}

std::shared_ptr<const ConnectivityRequest> LocalConnectivityProbe::Get(const std::string& /*url*/)
{
    auto request = std::make_shared<ConnectivityRequest>();
    m_Pending.push_back({request, engine::Time::FrameCount()});
    return request;
}

void LocalConnectivityProbe::OnFrame()
{
    const long long frame = engine::Time::FrameCount();
    std::erase_if(m_Pending, [&](const Pending& pending) {
        // A request made on frame 10 stays queued through frame 10 and is answered on frame 11;
        // failWith is read then, not in Get.
        if (pending.askedOnFrame >= frame)
            return false;
        pending.request->failed = !failWith.empty();
        pending.request->error = failWith;
        pending.request->isDone = true;
        return true;
    });
}
