#pragma once
#include "engine/core/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace engine
{

class Collider;
class Rigidbody;
struct ColliderBody;
struct RigidbodyState;

// The engine's Bullet world: it holds the enabled colliders and active rigidbodies, runs one
// simulation step in every fixed step (after the behaviours' FixedUpdate) and then delivers the
// contact callbacks. Components keep it informed; game code uses Physics and the components.
class PhysicsWorld : public EngineService
{
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    // Null when the current engine has no physics yet (or there is no engine).
    static PhysicsWorld* Find();

    void Add(Collider& collider);
    // Takes the collider out and ends its contacts, with their exit callbacks now when asked.
    void Remove(Collider& collider, bool sendExits = true);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Rebuild(Rigidbody& rigidbody);

    void Step(float deltaTime);
    // Brings moved transforms into the world; queries do it once per frame and fixed step.
    void SyncTransforms();

    Vector3 Gravity() const { return m_Gravity; }
    void SetGravity(const Vector3& gravity);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask);

    Bounds ColliderBounds(const Collider& collider);
    Rigidbody* AttachedRigidbody(const Collider& collider);
    Vector3 BodyVelocity(const Rigidbody& rigidbody) const;
    Vector3 BodyAngularVelocity(const Rigidbody& rigidbody) const;
    void SetBodyVelocity(const Rigidbody& rigidbody, const Vector3& linear, const Vector3& angular);

    int ColliderCount() const;

    struct Impl;

private:
    void Flush();
    void SyncForQuery();
    void RebuildNow(ColliderBody& body);
    void RebuildNow(RigidbodyState& state);
    void RemoveObject(ColliderBody& body);
    void RemoveBody(RigidbodyState& state);
    void Detach(ColliderBody& body);
    void SyncCollider(ColliderBody& body);
    void SyncBody(RigidbodyState& state);
    std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                 bool all);
    void WriteBack(RigidbodyState& state);
    void ForgetStaleContacts();

    std::unique_ptr<Impl> m_Impl;
    Vector3 m_Gravity{0.f, -9.81f, 0.f};
    PhaseHook m_Hook;
    long long m_SyncedFrame = -1;
    float m_SyncedFixedTime = -1.f;
};

} // namespace engine
