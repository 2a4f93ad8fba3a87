#pragma once
#include "engine/physics/Collision.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnCollisionEnter of its object to the subscribers: once, when a collision of the object begins.
class PhysicsCollisionStarted final : public SubscribtionTrigger<const engine::Collision&>
{
    ENGINE_COMPONENT(PhysicsCollisionStarted)
public:
    void OnCollisionEnter(const engine::Collision& collision) override
    {
        FireSubscribtionTriggerEvent(collision);
    }
};
