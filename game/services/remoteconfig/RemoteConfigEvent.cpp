/*
 * Keeps the update event in a service looked up on the current engine, so raisers and listeners
 * under one engine meet.
 */
#include "game/services/remoteconfig/RemoteConfigEvent.h"

#include "engine/core/Engine.h"

namespace BK::SDKs
{
namespace
{
struct RemoteConfigEvents : engine::EngineService
{
    engine::Event<> onUpdate;
};
} // namespace

engine::Event<>& RemoteConfigEvent::OnRemoteConfigsUpdate()
{
    return engine::Engine::Current().Service<RemoteConfigEvents>().onUpdate;
}

} // namespace BK::SDKs
