#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render3d/Mesh.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Collects vertices and triangles for the placeholder art and makes a Mesh of them. Triangles
// added with an outward direction are turned to face it (the engine's front faces wind
// clockwise as seen), so a builder never has to get the winding right by hand.
class MeshBuilder
{
public:
    int AddVertex(const engine::Vector3& position, const engine::Vector2& uv = engine::Vector2(0.f));
    void AddTriangle(int a, int b, int c);
    void AddTriangleFacing(int a, int b, int c, const engine::Vector3& outward);
    // Two triangles a-b-c and a-c-d.
    void AddQuadFacing(int a, int b, int c, int d, const engine::Vector3& outward);
    // Following triangles go to this sub-mesh.
    void SetSubMesh(int subMesh);

    // A grid of (rings + 1) x (segments + 1) vertices over the unit sphere's latitude (from the
    // top) and longitude (from +z, turning towards +x), placed by `place` from the unit
    // direction; faces point away from `centre` of the placed vertices. Returns the first index.
    using Placement = std::function<engine::Vector3(const engine::Vector3& unit)>;
    using UvMapping = std::function<engine::Vector2(const engine::Vector3& unit)>;
    int AddSphereGrid(int rings, int segments, const Placement& place, const UvMapping& uv,
                      const engine::Vector3& centre);
    // An ellipsoid at `centre` with `radii`, turned by `rotation`; uv from latitude and longitude.
    void AddEllipsoid(const engine::Vector3& centre, const engine::Vector3& radii, int rings, int segments,
                      const engine::Quaternion& rotation = engine::QuaternionIdentity);
    // A tube through `centres` with a radius per centre (x and z radii as a pair), closed at
    // both ends; uv u around, v along.
    void AddTube(const std::vector<engine::Vector3>& centres, const std::vector<engine::Vector2>& radii, int segments,
                 bool capped = true);
    void AddBox(const engine::Vector3& centre, const engine::Vector3& halfSize,
                const engine::Quaternion& rotation = engine::QuaternionIdentity);

    int VertexCount() const { return int(m_Vertices.size()); }
    engine::Vector3& Vertex(int index) { return m_Vertices[size_t(index)]; }
    engine::Vector2& Uv(int index) { return m_Uvs[size_t(index)]; }
    const std::vector<engine::Vector3>& Vertices() const { return m_Vertices; }

    // Normals from the faces unless given.
    std::shared_ptr<engine::Mesh> Build(std::string name, const std::vector<engine::Vector3>* normals = nullptr) const;

private:
    std::vector<engine::Vector3> m_Vertices;
    std::vector<engine::Vector2> m_Uvs;
    std::vector<std::vector<int>> m_Triangles{{}};
    int m_SubMesh = 0;
};
