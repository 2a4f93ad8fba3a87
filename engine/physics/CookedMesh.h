#pragma once
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/TriangleTree.h"

#include <memory>
#include <mutex>
#include <vector>

namespace engine
{

class Mesh;

// The triangles of a mesh as a mesh collider read them, with the tree Bullet searches. Shared by
// the collider and the shapes made from it; never changes once made.
class CookedMesh
{
public:
    // Cooking an unchanged mesh again (same mesh, same version) gives the cook already made: the
    // last few cooks are kept, so colliders that share a mesh (copies of a template, a baked mesh
    // assigned to several colliders) build its trees once.
    static std::shared_ptr<const CookedMesh> Cook(const Mesh& mesh);
    static constexpr int kRecentCooks = 32;
    CookedMesh(const CookedMesh&) = delete;
    CookedMesh& operator=(const CookedMesh&) = delete;

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }
    const std::vector<Vector2>& Uv() const { return m_Uv; }
    int TriangleCount() const { return int(m_Indices.size() / 3); }

    // Null when the mesh has no triangles. Built on the first call: a collider on a template that
    // never joins a physics world, or one only ray cast, never needs Bullet's tree.
    btBvhTriangleMeshShape* TriangleShape() const;
    // For ray casts, in the mesh's own space. Built on the first call.
    const TriangleTree& Tree() const;
    // The vertices of the convex hull; empty when the mesh has no vertices. Found on the first
    // call: only convex colliders need it.
    const std::vector<btVector3>& HullPoints() const;

private:
    CookedMesh() = default;
    static std::shared_ptr<const CookedMesh> Build(const Mesh& mesh);

    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<Vector2> m_Uv;
    std::unique_ptr<btTriangleIndexVertexArray> m_Array;
    mutable std::once_flag m_ShapeBuilt;
    mutable std::unique_ptr<btBvhTriangleMeshShape> m_TriangleShape;
    mutable std::once_flag m_HullFound;
    mutable std::vector<btVector3> m_Hull;
    mutable std::once_flag m_TreeBuilt;
    mutable TriangleTree m_Tree;
};

} // namespace engine
