/*
 * Resolves the other side of a contact through its rigidbody first, then through its collider, and
 * gives null when it has neither.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine
{

Transform* Collision::GetTransform() const
{
    if (rigidbody)
        return rigidbody->GetTransform();
    return collider ? collider->GetTransform() : nullptr;
}

GameObject* Collision::GetGameObject() const
{
    if (rigidbody)
        return rigidbody->GetGameObject();
    return collider ? collider->GetGameObject() : nullptr;
}

} // namespace engine
