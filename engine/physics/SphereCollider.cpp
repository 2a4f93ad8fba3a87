#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsInternals.h"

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
    return std::make_unique<btSphereShape>(std::max(m_Radius * std::max({s.x, s.y, s.z}), 1e-5f));
}

} // namespace engine
