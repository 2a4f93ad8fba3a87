/*
 * Takes a collider in and out of the physics world as it is enabled, activated, deactivated or
 * destroyed. A non-null m_Body stands for being in the world: a changed setting rebuilds the shape
 * only then, and leaving does nothing without it.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine
{

// m_Body is not copied and stays null, so the copy has to enter the world on its own.
Collider::Collider(const Collider& other) : Component(other), m_Enabled(other.m_Enabled), m_IsTrigger(other.m_IsTrigger) {}

// Callbacks from here could reach the half-destroyed collider; the lifecycle paths have
// normally taken it out already, with its exits.
Collider::~Collider() { Leave(false); }

void Collider::Leave(bool sendExits)
{
    if (m_Body)
        if (PhysicsWorld* world = PhysicsWorld::Find())
            world->Remove(*this, sendExits);
}

// Enabling a collider on an inactive object only records the flag; InternalActivate reads it and
// adds the collider later.
void Collider::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    if (!enabled)
        Leave();
    else if (GetGameObject() && GetGameObject()->ActiveInHierarchy() && IsAlive())
        PhysicsWorld::Get().Add(*this);
}

void Collider::SetIsTrigger(bool trigger)
{
    if (m_IsTrigger == trigger)
        return;
    m_IsTrigger = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged()
{
    if (m_Body)
        PhysicsWorld::Get().Rebuild(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // Find can give null, so a query without a world gets an empty answer.
    PhysicsWorld* world = m_Body ? PhysicsWorld::Find() : nullptr;
    return world ? world->AttachedRigidbody(*this) : nullptr;
}

Bounds Collider::GetBounds() const
{
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->ColliderBounds(*this) : Bounds();
}

void Collider::InternalActivate()
{
    if (m_Enabled && IsAlive())
        PhysicsWorld::Get().Add(*this);
}

void Collider::InternalDeactivate() { Leave(); }

void Collider::InternalDestroy() { Leave(); }

bool Collider::ContainsWorldPoint(const Vector3& point) const
{
    return IsEnabled() && GetBounds().Contains(point);
}

} // namespace engine
