#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    // Only for non-convex mesh colliders: the hit triangle (index into the mesh's triangle list,
    // divided by three), its barycentric weights and the interpolated first UV set.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate{0.f};
    Vector2 textureCoord{0.f};

    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
};

} // namespace engine
