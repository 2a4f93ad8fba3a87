#include "engine/physics/CookedMesh.h"

#include "engine/log/Debug.h"
#include "engine/render3d/Mesh.h"
#include "engine/storage/Resources.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <cstdint>
#include <deque>

namespace engine
{

namespace
{
struct Recent
{
    std::int64_t mesh;
    std::uint64_t version;
    std::shared_ptr<ObjectHandle> handle;
    std::shared_ptr<const CookedMesh> cooked;
};

std::deque<Recent>& RecentCooks()
{
    static std::deque<Recent> recent = [] {
        // The cooks of meshes that are gone can never be asked for again.
        Resources::AddUnusedAssetsRelease([] {
            std::erase_if(RecentCooks(), [](const Recent& entry) { return !entry.handle->alive; });
        });
        return std::deque<Recent>();
    }();
    return recent;
}
} // namespace

std::shared_ptr<const CookedMesh> CookedMesh::Cook(const Mesh& mesh)
{
    // Instance ids are never reused and every change raises the version, so a match is the same data.
    std::deque<Recent>& recent = RecentCooks();
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (it->mesh == mesh.InstanceId() && it->version == mesh.Version())
        {
            Recent hit = *it;
            recent.erase(it);
            recent.push_front(hit);
            return hit.cooked;
        }
    std::shared_ptr<const CookedMesh> cooked = Build(mesh);
    // Neither a gone mesh nor an older version of this one can be asked for again: a mesh baked
    // anew each time its collider is set would otherwise keep its last cooks' trees.
    std::erase_if(recent, [&mesh](const Recent& entry) { return !entry.handle->alive || entry.mesh == mesh.InstanceId(); });
    recent.push_front({mesh.InstanceId(), mesh.Version(), mesh.Handle(), cooked});
    if (recent.size() > size_t(kRecentCooks))
        recent.pop_back();
    return cooked;
}

std::shared_ptr<const CookedMesh> CookedMesh::Build(const Mesh& mesh)
{
    std::shared_ptr<CookedMesh> cooked(new CookedMesh());
    cooked->m_Vertices = mesh.Vertices();
    cooked->m_Uv = mesh.Uv();
    cooked->m_Indices = mesh.Triangles();
    const int vertexCount = int(cooked->m_Vertices.size());
    if (std::any_of(cooked->m_Indices.begin(), cooked->m_Indices.end(),
                    [vertexCount](int i) { return i < 0 || i >= vertexCount; }))
    {
        Debug::LogError("mesh collider: mesh \"" + mesh.Name() + "\" has triangles that point past its vertices");
        cooked->m_Indices.clear();
    }
    cooked->m_Indices.resize(cooked->m_Indices.size() / 3 * 3);

    if (cooked->TriangleCount() > 0)
    {
        btIndexedMesh part;
        part.m_numTriangles = cooked->TriangleCount();
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(cooked->m_Indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_indexType = PHY_INTEGER;
        part.m_numVertices = vertexCount;
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(cooked->m_Vertices.data());
        part.m_vertexStride = sizeof(Vector3);
        part.m_vertexType = PHY_FLOAT;
        cooked->m_Array = std::make_unique<btTriangleIndexVertexArray>();
        cooked->m_Array->addIndexedMesh(part, PHY_INTEGER);
    }
    return cooked;
}

btBvhTriangleMeshShape* CookedMesh::TriangleShape() const
{
    std::call_once(m_ShapeBuilt, [this] {
        if (m_Array)
            m_TriangleShape = std::make_unique<btBvhTriangleMeshShape>(m_Array.get(), true, true);
    });
    return m_TriangleShape.get();
}

const TriangleTree& CookedMesh::Tree() const
{
    std::call_once(m_TreeBuilt, [this] {
        if (TriangleCount() > 0)
            m_Tree.Build(m_Vertices, m_Indices);
    });
    return m_Tree;
}

const std::vector<btVector3>& CookedMesh::HullPoints() const
{
    std::call_once(m_HullFound, [this] {
        if (m_Vertices.empty())
            return;
        // The hull keeps only the points on it, so big meshes make small convex shapes.
        btConvexHullShape all;
        for (const Vector3& v : m_Vertices)
            all.addPoint(ToBullet(v), false);
        all.recalcLocalAabb();
        all.setMargin(0.f);
        btShapeHull hull(&all);
        if (m_Vertices.size() > 8 && hull.buildHull(0.f) && hull.numVertices() > 0)
            m_Hull.assign(hull.getVertexPointer(), hull.getVertexPointer() + hull.numVertices());
        else
            for (const Vector3& v : m_Vertices)
                m_Hull.push_back(ToBullet(v));
    });
    return m_Hull;
}

} // namespace engine
