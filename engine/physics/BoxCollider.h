#pragma once
#include "engine/physics/Collider.h"

namespace engine
{

class BoxCollider : public Collider
{
    ENGINE_COMPONENT(BoxCollider)
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 ShapeCenter() const override { return m_Center; }

    Vector3 m_Center{0.f};
    Vector3 m_Size{1.f};
};

} // namespace engine
