#pragma once
#include "engine/physics/Collider.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnTriggerExit of its object to the subscribers: once, when the overlap ends.
class PhysicsTriggerExit final : public SubscribtionTrigger<engine::Collider&>
{
    ENGINE_COMPONENT(PhysicsTriggerExit)
public:
    void OnTriggerExit(engine::Collider& other) override { FireSubscribtionTriggerEvent(other); }
};
