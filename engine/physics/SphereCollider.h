#pragma once
#include "engine/physics/Collider.h"

namespace engine
{

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider
{
    ENGINE_COMPONENT(SphereCollider)
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 ShapeCenter() const override { return m_Center; }

    Vector3 m_Center{0.f};
    float m_Radius = 0.5f;
};

} // namespace engine
