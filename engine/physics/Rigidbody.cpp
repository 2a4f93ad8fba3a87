/*
 * Holds a body's settings and motion in the component and passes changes on to the physics world
 * while m_State is set. With m_State null, the setters only store their values, and the velocity
 * getters return the stored fields. Activation adds the body to the world, while deactivation,
 * destruction and the destructor share one way out. Moves and forces are only recorded here and do
 * not touch the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine
{

// A copy keeps the settings and the motion, not the place in the world or pending moves.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), m_Mass(other.m_Mass), m_Drag(other.m_Drag), m_AngularDrag(other.m_AngularDrag),
      m_UseGravity(other.m_UseGravity), m_IsKinematic(other.m_IsKinematic), m_Constraints(other.m_Constraints),
      m_Velocity(other.Velocity()), m_AngularVelocity(other.AngularVelocity())
{
}

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::Leave()
{
    // Find() can return null, so a body outliving the engine's physics skips the removal.
    if (m_State)
        if (PhysicsWorld* world = PhysicsWorld::Find())
            world->Remove(*this);
}

void Rigidbody::Changed()
{
    if (m_State)
        PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetMass(float mass)
{
    // Zero or a negative mass becomes 1e-7, so the stored mass stays above zero.
    m_Mass = std::max(mass, 1e-7f);
    Changed();
}

void Rigidbody::SetDrag(float drag)
{
    m_Drag = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag)
{
    m_AngularDrag = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetUseGravity(bool use)
{
    m_UseGravity = use;
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    if (m_IsKinematic == kinematic)
        return;
    // Saves the live motion before the switch and rebuild; otherwise the fields could still hold
    // older values.
    m_Velocity = Velocity();
    m_AngularVelocity = AngularVelocity();
    m_IsKinematic = kinematic;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints)
{
    m_Constraints = constraints;
    Changed();
}

Vector3 Rigidbody::Velocity() const
{
    const PhysicsWorld* world = m_State ? PhysicsWorld::Find() : nullptr;
    return world ? world->BodyVelocity(*this) : m_Velocity;
}

Vector3 Rigidbody::AngularVelocity() const
{
    const PhysicsWorld* world = m_State ? PhysicsWorld::Find() : nullptr;
    return world ? world->BodyAngularVelocity(*this) : m_AngularVelocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity)
{
    m_Velocity = velocity;
    // The world takes both velocities together, so the current spin is read back first, or a stale
    // one would overwrite it.
    m_AngularVelocity = AngularVelocity();
    if (PhysicsWorld* world = m_State ? PhysicsWorld::Find() : nullptr)
        world->SetBodyVelocity(*this, m_Velocity, m_AngularVelocity);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity)
{
    m_Velocity = Velocity();
    m_AngularVelocity = velocity;
    if (PhysicsWorld* world = m_State ? PhysicsWorld::Find() : nullptr)
        world->SetBodyVelocity(*this, m_Velocity, m_AngularVelocity);
}

Vector3 Rigidbody::Position() const { return GetTransform()->Position(); }

Quaternion Rigidbody::Rotation() const { return GetTransform()->Rotation(); }

// A later call before the move is consumed replaces the earlier target, whereas forces add up.
void Rigidbody::MovePosition(const Vector3& position) { m_MoveTo = position; }

void Rigidbody::MoveRotation(const Quaternion& rotation) { m_TurnTo = glm::normalize(rotation); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (m_IsKinematic)
        return;
    // Mass-independent modes are scaled by the mass at call time: with mass 2, a VelocityChange of
    // 3 adds an impulse of 6.
    switch (mode)
    {
    case ForceMode::Force: m_PendingForce += force; break;
    case ForceMode::Acceleration: m_PendingForce += force * m_Mass; break;
    case ForceMode::Impulse: m_PendingImpulse += force; break;
    case ForceMode::VelocityChange: m_PendingImpulse += force * m_Mass; break;
    }
}

void Rigidbody::InternalActivate()
{
    if (IsAlive())
        PhysicsWorld::Get().Add(*this);
}

void Rigidbody::InternalDeactivate() { Leave(); }

void Rigidbody::InternalDestroy() { Leave(); }

} // namespace engine
