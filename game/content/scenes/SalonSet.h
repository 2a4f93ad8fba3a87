#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"

namespace engine
{
class SpriteRenderer;
class Transform;
} // namespace engine
class SaloonWorldViewRefs;

// The 3D salon around the chair, in game units: the salon room (SalonRoom) with the wall clock on
// its back wall, the customer chair on its pivot, a light for the customer while the room is off,
// and the coloured backdrop the play camera sees behind the customer. The decoration items come
// with the salon's decoration screen.
class SalonSet
{
public:
    struct Parts
    {
        // The environment root the game manager switches on and off.
        engine::GameObject* environment = nullptr;
        // The chair's normal parent, a pivot the lobby turns; the chair and its characters
        // container stand under it.
        engine::Transform* chairParent = nullptr;
        engine::Transform* chairPivot = nullptr;
        engine::Transform* chair = nullptr;
        engine::Transform* charactersContainer = nullptr;
        engine::GameObject* frontTable = nullptr;
        engine::GameObject* frontTableProps = nullptr;
        engine::SpriteRenderer* gameplayBackground = nullptr;
    };

    // Kept clear of the room's walls, where the clock hangs.
    // On the back wall, between the mirror station and the window wall.
    static constexpr engine::Vector3 kClockPosition{19.f, 6.f, 25.6f};

    static Parts Build(engine::Transform* root);
};
