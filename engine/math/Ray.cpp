/*
 * Normalizes the direction on construction and on every change, so GetPoint's distance is a length
 * along the ray.
 */
#include "engine/math/Ray.h"

#include "engine/math/VectorMath.h"

namespace engine
{
Ray::Ray(const Vector3& origin, const Vector3& direction)
    : m_Origin(origin), m_Direction(VectorMath::Normalized(direction))
{
}

void Ray::SetDirection(const Vector3& direction)
{
    m_Direction = VectorMath::Normalized(direction);
}
} // namespace engine
