/*
 * Stores a box as centre and half size and derives corners and full size on request, so moving it
 * keeps its size and resizing it keeps its centre.
 */
#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{
// An axis-aligned box. Contains and Intersects count the surface as inside.
class Bounds
{
public:
    Bounds() = default;
    // Takes the full size: 4 is stored as extents of 2.
    Bounds(const Vector3& center, const Vector3& size) : m_Center(center), m_Extents(size * 0.5f) {}

    const Vector3& Center() const { return m_Center; }
    const Vector3& Extents() const { return m_Extents; }
    Vector3 Size() const { return m_Extents * 2.f; }
    Vector3 Min() const { return m_Center - m_Extents; }
    Vector3 Max() const { return m_Center + m_Extents; }
    void SetCenter(const Vector3& center) { m_Center = center; }
    void SetExtents(const Vector3& extents) { m_Extents = extents; }
    void SetSize(const Vector3& size) { m_Extents = size * 0.5f; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;

    bool operator==(const Bounds&) const = default;

private:
    // A default box is a point at the origin, so encapsulating into it keeps the origin inside.
    Vector3 m_Center{0.f};
    Vector3 m_Extents{0.f};
};
} // namespace engine
