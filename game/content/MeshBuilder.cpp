/*
 * Gathers vertices, uvs and per-sub-mesh triangle lists, then copies them into a Mesh. The shape
 * methods add vertices through AddVertex and triangles through the facing methods, which pick the
 * winding from an outward direction. Positions and uvs are stored in step, so one index addresses
 * both. Triangles go to the sub-mesh selected last, and Build leaves the builder unchanged.
 */
#include "game/content/MeshBuilder.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

int MeshBuilder::AddVertex(const Vector3& position, const Vector2& uv)
{
    m_Vertices.push_back(position);
    m_Uvs.push_back(uv);
    return int(m_Vertices.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c)
{
    m_Triangles[size_t(m_SubMesh)].insert(m_Triangles[size_t(m_SubMesh)].end(), {a, b, c});
}

void MeshBuilder::AddTriangleFacing(int a, int b, int c, const Vector3& outward)
{
    // The sign of the dot product tells which way the given order faces. For a (0,0,0), b (1,0,0),
    // c (0,1,0) the cross product is (0,0,1); with outward (0,0,-1) the dot is -1, so a, c, b is
    // stored. A dot of zero keeps the given order.
    const Vector3& pa = m_Vertices[size_t(a)];
    const Vector3 normal = glm::cross(m_Vertices[size_t(b)] - pa, m_Vertices[size_t(c)] - pa);
    if (glm::dot(normal, outward) < 0.f)
        AddTriangle(a, c, b);
    else
        AddTriangle(a, b, c);
}

// The corners have to follow the quad's outline, since a-c is used as the shared diagonal.
void MeshBuilder::AddQuadFacing(int a, int b, int c, int d, const Vector3& outward)
{
    AddTriangleFacing(a, b, c, outward);
    AddTriangleFacing(a, c, d, outward);
}

void MeshBuilder::SetSubMesh(int subMesh)
{
    m_SubMesh = subMesh;
    // The list only grows, so returning to an earlier sub-mesh keeps its triangles, and skipped
    // numbers become empty sub-meshes.
    if (int(m_Triangles.size()) <= subMesh)
        m_Triangles.resize(size_t(subMesh) + 1);
}

int MeshBuilder::AddSphereGrid(int rings, int segments, const Placement& place, const UvMapping& uv,
                               const Vector3& centre)
{
    const int first = VertexCount();
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j)
        {
            const float theta = engine::Mathf::PI * float(i) / float(rings);
            // Longitude runs from -pi to pi, which puts +z at the middle column and the seam at
            // the back. The last column repeats the first one's positions so that u can reach 1
            // there instead of jumping back to 0.
            const float phi = 2.f * engine::Mathf::PI * float(j) / float(segments) - engine::Mathf::PI;
            const Vector3 unit(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
            AddVertex(place(unit), uv ? uv(unit) : Vector2(float(j) / float(segments), 1.f - float(i) / float(rings)));
        }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j)
        {
            // Corners of one grid cell. With 8 segments a row has 9 vertices, so for first 0, i 1
            // and j 2 they are a 11, b 12, c 21 and d 20.
            const int a = first + i * row + j, b = a + 1, c = a + row + 1, d = a + row;
            const Vector3 mid = (m_Vertices[size_t(a)] + m_Vertices[size_t(c)]) * 0.5f;
            // The top and bottom rows have one degenerate triangle each; skip it.
            if (i > 0)
                AddTriangleFacing(a, b, c, mid - centre);
            if (i + 1 < rings)
                AddTriangleFacing(a, c, d, mid - centre);
        }
    return first;
}

void MeshBuilder::AddEllipsoid(const Vector3& centre, const Vector3& radii, int rings, int segments,
                               const engine::Quaternion& rotation)
{
    // The unit direction is scaled by the radii before it is rotated, so the radii apply to the
    // ellipsoid's own axes. The null mapping selects the grid's default uv.
    AddSphereGrid(
        rings, segments, [&](const Vector3& unit) { return centre + engine::QuaternionMath::Rotate(rotation, unit * radii); },
        nullptr, centre);
}

void MeshBuilder::AddTube(const std::vector<Vector3>& centres, const std::vector<Vector2>& radii, int segments,
                          bool capped)
{
    // A path needs at least two centres and one radius pair for each; otherwise nothing is added.
    // Neighbouring centres must differ, as their difference is normalised below.
    if (centres.size() < 2 || radii.size() != centres.size())
        return;
    const int first = VertexCount();
    const size_t count = centres.size();
    // A frame per ring that turns smoothly along the path.
    Vector3 previousSide(1.f, 0.f, 0.f);
    std::vector<Vector3> sides(count), ups(count);
    for (size_t k = 0; k < count; ++k)
    {
        const Vector3 along = glm::normalize(centres[std::min(k + 1, count - 1)] - centres[k == 0 ? 0 : k - 1]);
        // Removes the part of the last ring's side that points along the path. Carrying the side
        // over in this way keeps the rings from twisting against each other.
        Vector3 side = previousSide - along * glm::dot(previousSide, along);
        // Nothing is left when the old side is parallel to the path, as for a tube that starts
        // along x. The side then comes from the vertical: up crossed with (1,0,0) gives (0,0,-1).
        if (glm::length(side) < 1e-4f)
            side = std::abs(along.y) < 0.9f ? glm::cross(Vector3(0.f, 1.f, 0.f), along) : Vector3(1.f, 0.f, 0.f);
        side = glm::normalize(side);
        sides[k] = side;
        ups[k] = glm::normalize(glm::cross(along, side));
        previousSide = side;
    }
    for (size_t k = 0; k < count; ++k)
        for (int j = 0; j <= segments; ++j)
        {
            const float angle = 2.f * engine::Mathf::PI * float(j) / float(segments);
            const Vector3 offset = sides[k] * (std::cos(angle) * radii[k].x) + ups[k] * (std::sin(angle) * radii[k].y);
            AddVertex(centres[k] + offset, Vector2(float(j) / float(segments), float(k) / float(count - 1)));
        }
    const int row = segments + 1;
    for (size_t k = 0; k + 1 < count; ++k)
        for (int j = 0; j < segments; ++j)
        {
            const int a = first + int(k) * row + j, b = a + 1, c = a + row + 1, d = a + row;
            // Outward is measured from the middle of this stretch of the path and not from one
            // centre for the whole tube, so bent tubes also face the right way.
            const Vector3 axis = (centres[k] + centres[k + 1]) * 0.5f;
            const Vector3 mid = (m_Vertices[size_t(a)] + m_Vertices[size_t(c)]) * 0.5f;
            AddQuadFacing(a, b, c, d, mid - axis);
        }
    if (!capped)
        return;
    for (size_t end : {size_t(0), count - 1})
    {
        const int centreIndex = AddVertex(centres[end], Vector2(0.5f, end == 0 ? 0.f : 1.f));
        // Points from the neighbouring centre towards this end, so both caps face away from the
        // tube.
        const Vector3 outward = centres[end] - centres[end == 0 ? 1 : count - 2];
        for (int j = 0; j < segments; ++j)
        {
            const int a = first + int(end) * row + j;
            AddTriangleFacing(centreIndex, a, a + 1, outward);
        }
    }
}

void MeshBuilder::AddBox(const Vector3& centre, const Vector3& halfSize, const engine::Quaternion& rotation)
{
    static const Vector3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : kNormals)
    {
        // Two axes across the face.
        const Vector3 a = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // Completes the face's axes. Each face gets four vertices of its own, 24 per box, so faces
        // share no corners and each has the full 0 to 1 uv range.
        const Vector3 b = glm::cross(n, a);
        int corners[4];
        for (int k = 0; k < 4; ++k)
        {
            // The signs go (-,-), (+,-), (+,+), (-,+), which walks round the face as AddQuadFacing
            // needs.
            const float sa = (k == 0 || k == 3) ? -1.f : 1.f;
            const float sb = (k < 2) ? -1.f : 1.f;
            const Vector3 local = (n + a * sa + b * sb) * halfSize;
            corners[k] = AddVertex(centre + engine::QuaternionMath::Rotate(rotation, local),
                                   Vector2((sa + 1.f) * 0.5f, (sb + 1.f) * 0.5f));
        }
        AddQuadFacing(corners[0], corners[1], corners[2], corners[3], engine::QuaternionMath::Rotate(rotation, n));
    }
}

// Normals passed in are used as they are and should hold one entry per vertex, in the order the
// vertices were added.
std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name, const std::vector<Vector3>* normals) const
{
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(m_Vertices);
    mesh->SetUv(m_Uvs);
    mesh->SetSubMeshCount(int(m_Triangles.size()));
    for (size_t i = 0; i < m_Triangles.size(); ++i)
        mesh->SetTriangles(m_Triangles[i], int(i));
    if (normals)
        mesh->SetNormals(*normals);
    else
        mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}
