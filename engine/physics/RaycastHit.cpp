#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine
{

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

// The rigidbody's transform when the collider moves with one, as the original engine reports.
Transform* RaycastHit::GetTransform() const
{
    if (Rigidbody* rigidbody = GetRigidbody())
        return rigidbody->GetTransform();
    return collider ? collider->GetTransform() : nullptr;
}

} // namespace engine
