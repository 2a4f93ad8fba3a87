/*
 * The box keeps its full edge lengths in local units, before scale, and replaces the bounds-based
 * point test with an exact one.
 */
#pragma once
#include "engine/physics/PrimitiveCollider.h"

namespace engine
{

class BoxCollider : public PrimitiveCollider
{
    ENGINE_COMPONENT(BoxCollider)
public:
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);

    bool ContainsWorldPoint(const Vector3& point) const override;

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;

    Vector3 m_Size{1.f};
};

} // namespace engine
