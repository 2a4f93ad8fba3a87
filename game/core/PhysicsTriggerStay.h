#pragma once
#include "engine/physics/Collider.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnTriggerStay of its object to the subscribers: every physics step while the overlap lasts.
class PhysicsTriggerStay final : public SubscribtionTrigger<engine::Collider&>
{
    ENGINE_COMPONENT(PhysicsTriggerStay)
public:
    void OnTriggerStay(engine::Collider& other) override { FireSubscribtionTriggerEvent(other); }
};
