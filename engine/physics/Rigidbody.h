#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <optional>

namespace engine
{

struct RigidbodyState;

// Makes its object and the colliders below it (down to another rigidbody) one moving body.
// Dynamic bodies are moved by gravity, forces and contacts; kinematic ones only by
// MovePosition/MoveRotation or their transform, and push dynamic ones out of the way.
// Moves and forces are applied at the next fixed step.
class Rigidbody : public Component
{
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    Vector3 Position() const;
    Quaternion Rotation() const;
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

protected:
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();
    void Leave();

    RigidbodyState* m_State = nullptr;
    float m_Mass = 1.f;
    float m_Drag = 0.f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    Vector3 m_Velocity{0.f};
    Vector3 m_AngularVelocity{0.f};
    std::optional<Vector3> m_MoveTo;
    std::optional<Quaternion> m_TurnTo;
    Vector3 m_PendingForce{0.f};   // newtons, applied over the next step
    Vector3 m_PendingImpulse{0.f}; // newton-seconds, applied at the next step
};

} // namespace engine
