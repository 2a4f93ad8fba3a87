/*
 * Builds a Bullet sphere from the radius and the object's scale, and tests points against a sphere
 * sized the same way. In both, the largest absolute axis of the scale multiplies the radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsInternals.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void SphereCollider::SetRadius(float radius)
{
    m_Radius = std::abs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale, bool) const
{
    const Vector3 s = glm::abs(scale);
    // Radius 0.5 under scale (1, -2, 1) gives 1. The floor keeps a zero radius or scale from
    // giving a sphere of no size.
    return std::make_unique<btSphereShape>(std::max(m_Radius * std::max({s.x, s.y, s.z}), 1e-5f));
}

bool SphereCollider::ContainsWorldPoint(const Vector3& point) const
{
    if (!IsEnabled() || !GetTransform() || !GetGameObject()->ActiveInHierarchy())
        return false;
    const Vector3 scale = glm::abs(GetTransform()->LossyScale());
    const float radius = m_Radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 center = GetTransform()->TransformPoint(Center());
    // Comparing squares spares the square root; a point exactly on the surface counts as inside.
    return glm::dot(point - center, point - center) <= radius * radius;
}

} // namespace engine
