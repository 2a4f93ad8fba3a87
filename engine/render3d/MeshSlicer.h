#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

class Mesh;

// One side of a cut. Normals and UVs are filled when the cut mesh has them.
struct SlicedMeshData
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    void Clear();
};

// Cuts a mesh in two along a plane given in the mesh's local space. Triangles that cross the
// plane are split, and each part is closed over the cut with a cap (a fan around the cut
// loop's centre, facing out of that part; cap vertices take the UV of the cut point). The plane
// cuts only when vertices lie clearly on both sides of it. Triangles keep the mesh's winding:
// cross(b - a, c - a) points out of the surface. Buffers are kept between cuts.
class MeshSlicer
{
public:
    explicit MeshSlicer(int initialCapacity = 50);
    MeshSlicer(const MeshSlicer&) = delete;
    MeshSlicer& operator=(const MeshSlicer&) = delete;

    // Whether the plane cuts the mesh; the parts are valid only after a true answer.
    bool Slice(const Mesh& mesh, const Plane& plane);

    // The part on the side the plane's normal points to, and the other one.
    const SlicedMeshData& PositiveMesh() const { return m_Positive; }
    const SlicedMeshData& NegativeMesh() const { return m_Negative; }

private:
    struct Side
    {
        SlicedMeshData* data;
        std::vector<int> fromVertex;                     // mesh vertex -> part vertex, -1 when absent
        std::unordered_map<std::uint64_t, int> fromEdge; // cut edge -> part vertex
    };
    struct CutPoint
    {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };

    int VertexOf(Side& side, const Mesh& mesh, int index);
    int CutVertexOf(Side& side, const Mesh& mesh, int a, int b);
    CutPoint Cut(const Mesh& mesh, int a, int b) const;
    void SplitTriangle(const Mesh& mesh, const int corner[3], const bool positive[3]);
    void BuildCutLoops();
    void CloseCut(Side& side, const Vector3& outward);

    SlicedMeshData m_Positive;
    SlicedMeshData m_Negative;
    Side m_PositiveSide{&m_Positive, {}, {}};
    Side m_NegativeSide{&m_Negative, {}, {}};
    std::vector<float> m_Distances;
    std::vector<std::uint64_t> m_CutEdges; // cut segments, as pairs of edge keys
    std::unordered_map<std::uint64_t, CutPoint> m_CutPoints;
    // Cut points welded by position (faces with split vertices cut the same place twice), and
    // the loops they form along the cut.
    std::vector<CutPoint> m_Welded;
    std::vector<std::vector<int>> m_Loops;
    bool m_HasNormals = false;
    bool m_HasUvs = false;
};

} // namespace engine
