/*
 * Start() leads to Init(), which picks a path by reachability: online it stores a copy of the
 * defaults and starts the timeout routine, offline it only raises the event. The stored
 * configuration sits in an engine service, so the static getter works without an instance.
 */
#include "game/services/remoteconfig/RemoteConfigsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "game/services/remoteconfig/RemoteConfigEvent.h"
#include "game/services/remoteconfig/RemoteUtility.h"

namespace BK::SDKs
{
namespace
{
using BKKit::Configurations::RemoteConfigs;

struct LoadedRemoteConfigs : engine::EngineService
{
    std::shared_ptr<const RemoteConfigs> configs;
};

LoadedRemoteConfigs& Loaded()
{
    return engine::Engine::Current().Service<LoadedRemoteConfigs>();
}
} // namespace

std::shared_ptr<const RemoteConfigs> RemoteConfigsManager::RemoteConfigs()
{
    return Loaded().configs;
}

void RemoteConfigsManager::Awake()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void RemoteConfigsManager::Init()
{
    if (!IsInternetAvailable())
    {
        LoadLocalConfigs();
        return;
    }
    LoadRemoteConfigs();
    // Where a remote service would still be answering; the configuration is already in, so the
    // late call finds nothing to do.
    _timeOutSequence = StartRoutine(TimeOut());
}

bool RemoteConfigsManager::IsInternetAvailable() const
{
    return engine::Application::InternetReachable();
}

void RemoteConfigsManager::LoadLocalConfigs()
{
    // Offline the flag stays false, so another call raises the event again; after
    // LoadRemoteConfigs() the call does nothing.
    if (!_isRemoteConfigsReceived)
        RemoteConfigEvent::FireOnUpdateEvent();
}

void RemoteConfigsManager::LoadRemoteConfigs()
{
    // Configuration and flag are set before the event, so a listener calling RemoteConfigs() from
    // its handler gets the new record.
    Loaded().configs = RemoteUtility::CreateDeepCopy(_defaultConfigs);
    _isRemoteConfigsReceived = true;
    RemoteConfigEvent::FireOnUpdateEvent();
}

engine::Routine RemoteConfigsManager::TimeOut()
{
    co_await engine::WaitSeconds(_remoteTimeOut);
    LoadLocalConfigs();
}

} // namespace BK::SDKs
