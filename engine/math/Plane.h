#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine
{
// The points p with Dot(normal, p) + distance == 0; the normal is kept at unit length.
class Plane
{
public:
    Plane() = default;
    Plane(const Vector3& normal, float distance);
    Plane(const Vector3& normal, const Vector3& point);

    const Vector3& Normal() const { return m_Normal; }
    float Distance() const { return m_Distance; }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const;
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.f; }
    // enter is the distance along the ray to the plane: negative when the plane is behind the
    // origin (and false is returned), 0 when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 m_Normal{0.f, 1.f, 0.f};
    float m_Distance = 0.f;
};
} // namespace engine
