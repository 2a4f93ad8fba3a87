/*
 * Grows and tests boxes through their min and max corners, converting back to centre and half size
 * whenever a box changes.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace engine
{
void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    m_Extents = (max - min) * 0.5f;
    // Uses the extents just set: min 2 and max 6 give extents 2, then centre 4.
    m_Center = min + m_Extents;
}

void Bounds::Encapsulate(const Vector3& point)
{
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    // Boxes meet only if their ranges overlap on all three axes; one gap separates them.
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}
} // namespace engine
