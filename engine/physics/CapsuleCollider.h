#pragma once
#include "engine/physics/PrimitiveCollider.h"

namespace engine
{

// A capsule along one local axis (0 = x, 1 = y, 2 = z); the height includes both caps.
class CapsuleCollider : public PrimitiveCollider
{
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Direction() const { return m_Direction; }
    void SetDirection(int axis);

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;

    float m_Radius = 0.5f;
    float m_Height = 2.f;
    int m_Direction = 1;
};

} // namespace engine
