#pragma once
#include "engine/physics/PrimitiveCollider.h"

namespace engine
{

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public PrimitiveCollider
{
    ENGINE_COMPONENT(SphereCollider)
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    bool ContainsWorldPoint(const Vector3& point) const override;

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;

    float m_Radius = 0.5f;
};

} // namespace engine
