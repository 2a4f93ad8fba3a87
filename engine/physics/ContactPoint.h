#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

class Collider;

// One point of a contact, seen from the collider that receives the callback.
struct ContactPoint
{
    Vector3 point{0.f};
    Vector3 normal{0.f}; // unit, pointing from the other collider toward this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.f; // negative while the shapes overlap
};

} // namespace engine
