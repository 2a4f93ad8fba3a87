/*
 * Forwards each call to the PhysicsWorld of the current engine and keeps no state of its own. The
 * overload that takes a Ray splits it into origin and direction and goes on through the other one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine
{

Vector3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask)
{
    // `hit` is written when something is found and keeps its old contents otherwise.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    return PhysicsWorld::Get().RaycastAll(ray.Origin(), ray.Direction(), maxDistance, layerMask);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

} // namespace engine
