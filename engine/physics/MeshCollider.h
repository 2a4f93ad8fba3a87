#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <memory>

namespace engine
{

class Mesh;
class CookedMesh;

// A collider made of a mesh's triangles, or of their convex hull. The mesh is read when it is
// assigned (or when convex changes): later edits to the mesh need it assigned again.
class MeshCollider : public Collider
{
    ENGINE_COMPONENT(MeshCollider)
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool Convex() const { return m_Convex; }
    void SetConvex(bool convex);

    // The nearest front face of a non-convex collider hit by the ray from `origin` along the unit
    // `direction` within maxDistance, with its triangle, barycentric weights and texture
    // coordinate. The physics world's ray casts call it; convex colliders go through Bullet.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const;

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) const override;

    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<const CookedMesh> m_Cooked;
    bool m_Convex = false;
};

} // namespace engine
