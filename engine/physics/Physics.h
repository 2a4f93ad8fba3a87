#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine
{

// Queries and settings of the current engine's physics world. Rays hit triggers and the front
// faces of mesh colliders; they see transforms as of the last fixed step or the first query of
// the frame (SyncTransforms brings later moves in).
class Physics
{
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest hit within maxDistance on the layers of layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);

    static void SyncTransforms();
};

} // namespace engine
