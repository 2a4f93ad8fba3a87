/*
 * Builds planes with a normalised normal and measures signed distances, which Raycast turns into a
 * distance along the ray.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine
{
Plane::Plane(const Vector3& normal, float distance)
    : m_Normal(VectorMath::Normalized(normal)), m_Distance(distance)
{
}

// Reads m_Normal after it is normalised, so it must stay declared before m_Distance.
Plane::Plane(const Vector3& normal, const Vector3& point)
    : m_Normal(VectorMath::Normalized(normal)), m_Distance(-glm::dot(m_Normal, point))
{
}

float Plane::GetDistanceToPoint(const Vector3& point) const
{
    return glm::dot(m_Normal, point) + m_Distance;
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float towards = glm::dot(ray.Direction(), m_Normal);
    if (Mathf::Approximately(towards, 0.f))
    {
        enter = 0.f;
        return false;
    }
    // From height 5 straight down onto the ground plane: -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.Origin()) / towards;
    return enter > 0.f;
}
} // namespace engine
