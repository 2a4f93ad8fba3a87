#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "game/salon/lobby/EnviornmentUnlocks.h"

#include <vector>

namespace engine
{
class SpriteRenderer;
class Transform;
} // namespace engine
class SaloonDecorationObjectsForType;

// The 3D salon around the chair, in game units: the decorated salon room (SalonDecoration),
// the salon chairs on their pivot, the front table with its props, a light for the customer
// while the room is off, and the coloured backdrop the play camera sees behind the customer.
// The chairs, the front table and the backdrop stand outside the room's root, because play
// switches the room off.
class SalonSet
{
public:
    struct Parts
    {
        // The environment root the game manager switches on and off.
        engine::GameObject* environment = nullptr;
        // The chair pivot the lobby turns: the chairs' normal parent, beside the customer's
        // container on the seat.
        engine::Transform* chairParent = nullptr;
        engine::Transform* chairPivot = nullptr;
        engine::Transform* charactersContainer = nullptr;
        SaloonDecorationObjectsForType* chairs = nullptr;
        // The seat of the starting chair.
        engine::Transform* chair = nullptr;
        engine::GameObject* frontTable = nullptr;
        engine::GameObject* frontTableProps = nullptr;
        engine::SpriteRenderer* gameplayBackground = nullptr;
        EnviornmentUnlocks shopLevelObjects;
        // The customer's shadow on the floor as she walks in, in a space of its own under her
        // container (see the lobby's walk-in).
        engine::Transform* customerShadow = nullptr;
    };

    static Parts Build(engine::Transform* root);
};
