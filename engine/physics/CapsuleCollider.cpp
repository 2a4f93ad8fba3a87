/*
 * Turns a radius, a height and an axis into a Bullet capsule at a given scale, and asks for a
 * rebuild after each accepted change.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsInternals.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void CapsuleCollider::SetRadius(float radius)
{
    m_Radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    m_Height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    // CreateShape uses the axis as a vector index, so a bad value is refused and the old shape
    // stays.
    if (axis < 0 || axis > 2)
    {
        Debug::LogError("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z), not " + std::to_string(axis));
        return;
    }
    m_Direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale, bool) const
{
    const Vector3 s = glm::abs(scale);
    const int a = m_Direction;
    // The cross-section must stay round, so the larger scale across the axis wins: axis 1, scale
    // (2, 1, 3) and radius 0.5 give 1.5.
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float radius = std::max(m_Radius * across, 1e-5f);
    // The height includes the caps; a capsule shorter than its width is a sphere.
    const float straight = std::max(m_Height * s[a] - 2.f * radius, 0.f);
    switch (a)
    {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

} // namespace engine
