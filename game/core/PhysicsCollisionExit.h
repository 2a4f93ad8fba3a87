#pragma once
#include "engine/physics/Collision.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnCollisionExit of its object to the subscribers: once, when a collision of the object ends.
class PhysicsCollisionExit final : public SubscribtionTrigger<const engine::Collision&>
{
    ENGINE_COMPONENT(PhysicsCollisionExit)
public:
    void OnCollisionExit(const engine::Collision& collision) override
    {
        FireSubscribtionTriggerEvent(collision);
    }
};
