#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/ShapeMargin.h"

namespace engine
{

void BoxCollider::SetSize(const Vector3& size)
{
    m_Size = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale, bool) const
{
    const Vector3 half = glm::max(glm::abs(m_Size * scale) * 0.5f, Vector3(1e-5f));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(ShapeMargin(std::min({half.x, half.y, half.z})));
    return shape;
}

} // namespace engine
