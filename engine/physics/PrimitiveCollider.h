#pragma once
#include "engine/physics/Collider.h"

namespace engine
{

// The box, sphere and capsule: a shape placed at a centre in the object's local space.
class PrimitiveCollider : public Collider
{
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center)
    {
        m_Center = center;
        ShapeChanged();
    }

private:
    Vector3 ShapeCenter() const override { return m_Center; }

    Vector3 m_Center{0.f};
};

} // namespace engine
