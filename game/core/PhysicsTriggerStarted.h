#pragma once
#include "engine/physics/Collider.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnTriggerEnter of its object to the subscribers: once, when another collider starts to overlap the
// object's through a trigger.
class PhysicsTriggerStarted final : public SubscribtionTrigger<engine::Collider&>
{
    ENGINE_COMPONENT(PhysicsTriggerStarted)
public:
    void OnTriggerEnter(engine::Collider& other) override { FireSubscribtionTriggerEvent(other); }
};
