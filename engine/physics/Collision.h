#pragma once
#include "engine/math/MathTypes.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine
{

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a collision callback receives: the other side of the contact. The pointers are valid for
// the duration of the callback.
struct Collision
{
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's rigidbody, if any
    std::vector<ContactPoint> contacts; // empty on exit
    Vector3 relativeVelocity{0.f};  // this side's velocity minus the other's
    Vector3 impulse{0.f};           // total impulse the solver applied, toward this side

    int ContactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(size_t(index)); }
    // The other side's rigidbody transform, or its collider's when it has none.
    Transform* GetTransform() const;
    GameObject* GetGameObject() const;
};

} // namespace engine
