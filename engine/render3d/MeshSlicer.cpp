/*
 * Splits a triangle mesh into two closed parts. Slice measures each vertex's signed distance to
 * the plane, sends whole triangles to one part and crossing ones through SplitTriangle, then
 * BuildCutLoops chains the recorded cut segments and CloseCut caps both parts. The helpers share
 * the distances, cut points, cut edges and attribute flags that Slice prepares, so they only work
 * inside a Slice call and in that order.
 */
#include "engine/render3d/MeshSlicer.h"

#include "engine/render3d/Mesh.h"

#include <algorithm>

namespace engine
{
namespace
{
// Closer to the plane than this counts as on it when deciding whether the plane cuts at all.
constexpr float kOnPlane = 1e-5f;

// The key ignores the edge's direction: (7, 3) and (3, 7) both put 3 in the upper half and 7 in
// the lower. Two triangles that run along a shared edge in opposite directions therefore find the
// same cut point.
std::uint64_t EdgeKey(int a, int b)
{
    const auto low = std::uint32_t(std::min(a, b)), high = std::uint32_t(std::max(a, b));
    return (std::uint64_t(low) << 32) | high;
}
} // namespace

void SlicedMeshData::Clear()
{
    vertices.clear();
    normals.clear();
    uvs.clear();
    triangles.clear();
}

MeshSlicer::MeshSlicer(int initialCapacity)
{
    for (SlicedMeshData* part : {&m_Positive, &m_Negative})
    {
        part->vertices.reserve(size_t(initialCapacity));
        part->normals.reserve(size_t(initialCapacity));
        part->uvs.reserve(size_t(initialCapacity));
        part->triangles.reserve(size_t(initialCapacity) * 3);
    }
}

MeshSlicer::CutPoint MeshSlicer::Cut(const Mesh& mesh, int a, int b) const
{
    // Always from the lower index, so both parts get the very same point.
    if (a > b)
        std::swap(a, b);
    // The distance falls to zero at this fraction of the way from a to b: distances 1 and -3 give
    // 1 / 4 = 0.25. Equal distances would divide by zero, so they take the midpoint.
    const float da = m_Distances[size_t(a)], db = m_Distances[size_t(b)];
    const float t = da == db ? 0.5f : da / (da - db);
    CutPoint point;
    point.position = glm::mix(mesh.Vertices()[size_t(a)], mesh.Vertices()[size_t(b)], t);
    if (m_HasNormals)
    {
        const Vector3 n = glm::mix(mesh.Normals()[size_t(a)], mesh.Normals()[size_t(b)], t);
        const float length = glm::length(n);
        // Blending two unit normals shortens the result, so it is scaled back to length 1.
        // Opposite normals can cancel to almost nothing; such a vector is left as it is rather
        // than divided by zero.
        point.normal = length > 1e-20f ? n / length : n;
    }
    if (m_HasUvs)
        point.uv = glm::mix(mesh.Uv()[size_t(a)], mesh.Uv()[size_t(b)], t);
    return point;
}

// Copies a mesh vertex into the part on first use and returns the same part index afterwards, so
// triangles that shared a vertex still do. Normals and UVs are appended in step with positions,
// which lets one index serve all three arrays.
int MeshSlicer::VertexOf(Side& side, const Mesh& mesh, int index)
{
    int& slot = side.fromVertex[size_t(index)];
    if (slot < 0)
    {
        slot = int(side.data->vertices.size());
        side.data->vertices.push_back(mesh.Vertices()[size_t(index)]);
        if (m_HasNormals)
            side.data->normals.push_back(mesh.Normals()[size_t(index)]);
        if (m_HasUvs)
            side.data->uvs.push_back(mesh.Uv()[size_t(index)]);
    }
    return slot;
}

// Two lookups are at work: fromEdge reuses a vertex already in this part, while m_CutPoints is
// common to both parts, so the second part copies the computed point instead of computing it
// again.
int MeshSlicer::CutVertexOf(Side& side, const Mesh& mesh, int a, int b)
{
    const std::uint64_t key = EdgeKey(a, b);
    auto found = side.fromEdge.find(key);
    if (found != side.fromEdge.end())
        return found->second;
    auto point = m_CutPoints.find(key);
    if (point == m_CutPoints.end())
        point = m_CutPoints.emplace(key, Cut(mesh, a, b)).first;
    const int index = int(side.data->vertices.size());
    side.data->vertices.push_back(point->second.position);
    if (m_HasNormals)
        side.data->normals.push_back(point->second.normal);
    if (m_HasUvs)
        side.data->uvs.push_back(point->second.uv);
    side.fromEdge.emplace(key, index);
    return index;
}

// Expects corners on both sides of the plane, so exactly one differs from the other two. The lone
// corner's side gets one triangle, the other side a quad made of two. With positive = {true,
// false, false}, corner 0 is the lone one and its small triangle goes to the positive part.
void MeshSlicer::SplitTriangle(const Mesh& mesh, const int corner[3], const bool positive[3])
{
    // The corner alone on its side, then the two others in winding order.
    int lone = 0;
    for (int k = 0; k < 3; ++k)
        if (positive[k] != positive[(k + 1) % 3] && positive[k] != positive[(k + 2) % 3])
            lone = k;
    const int l = corner[lone], a = corner[(lone + 1) % 3], b = corner[(lone + 2) % 3];
    Side& loneSide = positive[lone] ? m_PositiveSide : m_NegativeSide;
    Side& pairSide = positive[lone] ? m_NegativeSide : m_PositiveSide;

    auto& loneTriangles = loneSide.data->triangles;
    const int loneL = VertexOf(loneSide, mesh, l);
    const int loneLA = CutVertexOf(loneSide, mesh, l, a);
    const int loneLB = CutVertexOf(loneSide, mesh, l, b);
    loneTriangles.insert(loneTriangles.end(), {loneL, loneLA, loneLB});

    auto& pairTriangles = pairSide.data->triangles;
    const int pairLA = CutVertexOf(pairSide, mesh, l, a);
    const int pairA = VertexOf(pairSide, mesh, a);
    const int pairB = VertexOf(pairSide, mesh, b);
    const int pairLB = CutVertexOf(pairSide, mesh, l, b);
    // The quad runs LA, A, B, LB and is divided along LA-B, which keeps the original winding in
    // both halves.
    pairTriangles.insert(pairTriangles.end(), {pairLA, pairA, pairB, pairLA, pairB, pairLB});

    // The two keys must stay next to each other: BuildCutLoops reads this list two at a time, each
    // pair being one segment of the cut.
    m_CutEdges.push_back(EdgeKey(l, a));
    m_CutEdges.push_back(EdgeKey(l, b));
}

// Works in three steps: gives each cut edge the id of a welded point, links the ids joined by a
// segment, then walks the links to collect chains.
void MeshSlicer::BuildCutLoops()
{
    m_Welded.clear();
    m_Loops.clear();
    std::unordered_map<std::uint64_t, int> weldOf;
    for (const std::uint64_t key : m_CutEdges)
    {
        if (weldOf.count(key))
            continue;
        const CutPoint& point = m_CutPoints[key];
        int id = -1;
        for (size_t i = 0; i < m_Welded.size() && id < 0; ++i)
            if (glm::distance(m_Welded[i].position, point.position) < kOnPlane)
                id = int(i);
        if (id < 0)
        {
            id = int(m_Welded.size());
            m_Welded.push_back(point);
        }
        weldOf.emplace(key, id);
    }

    std::vector<std::vector<int>> links(m_Welded.size());
    for (size_t i = 0; i + 1 < m_CutEdges.size(); i += 2)
    {
        const int a = weldOf[m_CutEdges[i]], b = weldOf[m_CutEdges[i + 1]];
        // A segment whose ends weld together has no length, and a repeated one would add a second
        // link. Dropping both leaves a point on a simple closed loop with exactly two links, which
        // the choice of starts below relies on.
        if (a == b ||
            std::find(links[size_t(a)].begin(), links[size_t(a)].end(), b) != links[size_t(a)].end())
            continue;
        links[size_t(a)].push_back(b);
        links[size_t(b)].push_back(a);
    }
    // Open chains (an open mesh) start at their ends; closed loops anywhere.
    std::vector<int> starts;
    for (int i = 0; i < int(links.size()); ++i)
        if (links[size_t(i)].size() != 2)
            starts.push_back(i);
    for (int i = 0; i < int(links.size()); ++i)
        if (links[size_t(i)].size() == 2)
            starts.push_back(i);
    std::vector<bool> visited(links.size(), false);
    for (int start : starts)
    {
        if (visited[size_t(start)])
            continue;
        std::vector<int> loop;
        for (int at = start;;)
        {
            visited[size_t(at)] = true;
            loop.push_back(at);
            const auto& next = links[size_t(at)];
            auto unvisited =
                std::find_if(next.begin(), next.end(), [&](int k) { return !visited[size_t(k)]; });
            if (unvisited == next.end())
                break;
            at = *unvisited;
        }
        // The link from the last point back to the first is not stored; CloseCut supplies it, so
        // an open chain is closed by a straight edge too. Fewer than three points enclose no area.
        if (loop.size() >= 3)
            m_Loops.push_back(std::move(loop));
    }
}

// The rim points are added again instead of reusing the part's own cut vertices, because the cap
// needs its flat normal while those vertices keep the surface's.
void MeshSlicer::CloseCut(Side& side, const Vector3& outward)
{
    SlicedMeshData& part = *side.data;
    for (const std::vector<int>& loop : m_Loops)
    {
        Vector3 center(0.f);
        Vector2 centerUv(0.f);
        const int first = int(part.vertices.size());
        for (int id : loop)
        {
            const CutPoint& point = m_Welded[size_t(id)];
            center += point.position;
            centerUv += point.uv;
            part.vertices.push_back(point.position);
            if (m_HasNormals)
                part.normals.push_back(outward);
            if (m_HasUvs)
                part.uvs.push_back(point.uv);
        }
        center /= float(loop.size());
        const int middle = int(part.vertices.size());
        part.vertices.push_back(center);
        if (m_HasNormals)
            part.normals.push_back(outward);
        if (m_HasUvs)
            part.uvs.push_back(centerUv / float(loop.size()));

        const int count = int(loop.size());
        for (int i = 0; i < count; ++i)
        {
            // The modulo joins the last rim point to the first: with 4 points, i = 3 pairs rim
            // point 3 with rim point 0.
            int a = first + i, b = first + (i + 1) % count;
            // The walk may have gone round the loop either way, so each triangle is checked
            // against the outward direction and flipped when it faces inwards.
            const Vector3 face =
                glm::cross(part.vertices[size_t(a)] - center, part.vertices[size_t(b)] - center);
            if (glm::dot(face, outward) < 0.f)
                std::swap(a, b);
            part.triangles.insert(part.triangles.end(), {middle, a, b});
        }
    }
}

bool MeshSlicer::Slice(const Mesh& mesh, const Plane& plane)
{
    const int vertexCount = mesh.VertexCount();
    m_Distances.resize(size_t(vertexCount));
    bool above = false, below = false;
    for (int i = 0; i < vertexCount; ++i)
    {
        const float d = plane.GetDistanceToPoint(mesh.Vertices()[size_t(i)]);
        m_Distances[size_t(i)] = d;
        above = above || d > kOnPlane;
        below = below || d < -kOnPlane;
    }
    // Emptied before the early return, so after a false answer both parts are empty instead of
    // holding the previous cut.
    m_Positive.Clear();
    m_Negative.Clear();
    if (!above || !below)
        return false;

    // Normals and UVs are carried over only when there is one for each vertex; otherwise indexing
    // them by vertex would run out of step or past the end.
    m_HasNormals = int(mesh.Normals().size()) == vertexCount;
    m_HasUvs = int(mesh.Uv().size()) == vertexCount;
    for (Side* side : {&m_PositiveSide, &m_NegativeSide})
    {
        // Indices left from an earlier cut would point into arrays that have just been emptied, so
        // both lookups start afresh.
        side->fromVertex.assign(size_t(vertexCount), -1);
        side->fromEdge.clear();
    }
    m_CutEdges.clear();
    m_CutPoints.clear();

    // All sub-meshes feed the same two triangle lists, so the parts carry no sub-mesh division.
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
    {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        {
            const int corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
            // Here the sign alone decides, without the tolerance, and zero counts as positive.
            // When one corner lies exactly on the plane and the others are negative, both cut
            // points fall on that corner, weld to one id and add no segment to the loops.
            const bool positive[3] = {m_Distances[size_t(corner[0])] >= 0.f,
                                      m_Distances[size_t(corner[1])] >= 0.f,
                                      m_Distances[size_t(corner[2])] >= 0.f};
            if (positive[0] == positive[1] && positive[1] == positive[2])
            {
                Side& side = positive[0] ? m_PositiveSide : m_NegativeSide;
                for (int index : corner)
                    side.data->triangles.push_back(VertexOf(side, mesh, index));
                continue;
            }
            SplitTriangle(mesh, corner, positive);
        }
    }
    // Each part's cap faces away from the part: the positive part's looks against the normal.
    BuildCutLoops();
    CloseCut(m_PositiveSide, -plane.Normal());
    CloseCut(m_NegativeSide, plane.Normal());
    return true;
}

} // namespace engine
