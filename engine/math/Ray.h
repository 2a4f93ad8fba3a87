#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{
// A half-line; the direction is kept at unit length (zero stays zero).
class Ray
{
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);

    const Vector3& Origin() const { return m_Origin; }
    const Vector3& Direction() const { return m_Direction; }
    void SetOrigin(const Vector3& origin) { m_Origin = origin; }
    void SetDirection(const Vector3& direction);
    Vector3 GetPoint(float distance) const { return m_Origin + m_Direction * distance; }

private:
    Vector3 m_Origin{0.f};
    Vector3 m_Direction{0.f, 0.f, 1.f};
};
} // namespace engine
