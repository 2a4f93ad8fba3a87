#pragma once
#include "engine/physics/Collision.h"
#include "game/core/SubscribtionTrigger.h"

// Relays OnCollisionStay of its object to the subscribers: every physics step while a collision of the object
// lasts.
class PhysicsCollisionStay final : public SubscribtionTrigger<const engine::Collision&>
{
    ENGINE_COMPONENT(PhysicsCollisionStay)
public:
    void OnCollisionStay(const engine::Collision& collision) override
    {
        FireSubscribtionTriggerEvent(collision);
    }
};
