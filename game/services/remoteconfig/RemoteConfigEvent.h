#pragma once
#include "engine/events/Event.h"

namespace BK::SDKs
{

// Raised when the remote configuration is in (or known to be absent). Nothing listens yet. The
// event belongs to the current engine.
class RemoteConfigEvent
{
public:
    static engine::Event<>& OnRemoteConfigsUpdate();
    static void FireOnUpdateEvent() { OnRemoteConfigsUpdate().Invoke(); }
};

} // namespace BK::SDKs
