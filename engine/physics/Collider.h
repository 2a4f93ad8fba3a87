#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Component.h"
#include "engine/render3d/ParticleTriggerVolume.h"

#include <memory>

class btCollisionShape;

namespace engine
{

class Rigidbody;
struct ColliderBody;

// A shape in the physics world. Without a rigidbody on its object or an ancestor it is static;
// with one it moves with that body. A trigger reports overlaps instead of colliding.
class Collider : public Component, public ParticleTriggerVolume
{
public:
    ~Collider() override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    // The rigidbody this collider moves with; null for a static collider or one not in the world.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape; empty while the collider is not in the world.
    Bounds GetBounds() const;
    // Inside the shape (the box and the sphere exactly, other shapes by their bounds); nothing
    // is inside a disabled collider or one not in the world.
    bool ContainsWorldPoint(const Vector3& point) const override;

protected:
    Collider() = default;
    // A copy has the settings, not the place in the world.
    Collider(const Collider& other);

    // Subclasses call this when their shape parameters change.
    void ShapeChanged();

    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;

private:
    friend class PhysicsWorld;
    // The shape at the given world scale, in the collider's own frame offset by ShapeCenter().
    // Null when there is nothing to collide with (a mesh collider without a mesh). A body moved
    // by forces needs a convex shape.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const = 0;
    virtual Vector3 ShapeCenter() const { return Vector3(0.f); }
    void Leave(bool sendExits = true);

    ColliderBody* m_Body = nullptr;
    bool m_Enabled = true;
    bool m_IsTrigger = false;
};

} // namespace engine
