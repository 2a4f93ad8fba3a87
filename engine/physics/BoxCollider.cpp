/*
 * Builds a Bullet box from a local size and a scale, and tests points in the transform's local
 * space, so a rotated box is checked against its real faces rather than its world bounds.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/ShapeMargin.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void BoxCollider::SetSize(const Vector3& size)
{
    m_Size = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale, bool) const
{
    // The floor keeps a flat box solid: size (2, 0, 2) at scale 1 gives half extents (1, 0.00001,
    // 1).
    const Vector3 half = glm::max(glm::abs(m_Size * scale) * 0.5f, Vector3(1e-5f));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(ShapeMargin(std::min({half.x, half.y, half.z})));
    return shape;
}

bool BoxCollider::ContainsWorldPoint(const Vector3& point) const
{
    if (!IsEnabled() || !GetTransform() || !GetGameObject()->ActiveInHierarchy())
        return false;
    const Vector3 local = GetTransform()->InverseTransformPoint(point) - Center();
    const Vector3 half = m_Size * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

} // namespace engine
