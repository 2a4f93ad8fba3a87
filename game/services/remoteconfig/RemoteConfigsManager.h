#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "game/core/config/RemoteConfigs.h"

#include <memory>

namespace BK::SDKs
{

// The remote-configuration scaffold, kept across scene loads. There is no remote service: when
// the device is online the defaults are taken as the received configuration at once; offline the
// configuration stays none. Either way one update event is raised. Nothing reads the result: the
// remote values the game uses come through the game configuration.
class RemoteConfigsManager : public engine::Behaviour
{
    ENGINE_COMPONENT(RemoteConfigsManager)
public:
    static constexpr const char* RemoteConfigsKey = "RemoteConfigsKey";

    // The loaded configuration of the current engine; none until loaded.
    static std::shared_ptr<const BKKit::Configurations::RemoteConfigs> RemoteConfigs();

    void Awake() override;
    void Start() override { Init(); }

    void Init();
    bool IsInternetAvailable() const;
    // Raises the update when nothing was received; the configuration stays as it is.
    void LoadLocalConfigs();
    // Takes a copy of the defaults as the received configuration and raises the update.
    void LoadRemoteConfigs();

    float _remoteTimeOut = 7.5f;
    std::shared_ptr<const BKKit::Configurations::RemoteConfigs> _defaultConfigs;
    bool _isRemoteConfigsReceived = false;
    engine::RoutineHandle _timeOutSequence;

private:
    engine::Routine TimeOut();
};

} // namespace BK::SDKs
