/*
 * Cuts a unit cube with planes and checks the two parts by measuring them rather than by comparing
 * vertex lists. The cube's triangles face out, so the signed volume and the area of a part come
 * out right when the cut is capped and the winding is kept. Slice leaves its result in the
 * slicer's PositiveMesh and NegativeMesh, which the tests read by reference while the slicer
 * lives. Further tests look at single vertices on the cut and at planes that must not cut.
 */
#include "engine/render3d/MeshSlicer.h"
#include "engine/render3d/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
// A unit cube centred on the origin: four vertices per face, triangles facing out.
Mesh Cube()
{
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    const Vector3 axes[3] = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.f, -1.f})
        {
            const Vector3 n = axes[axis] * sign;
            // The other two axes in cyclic order, so cross(u, v) is the positive axis for both
            // signs. For the y faces u is z and v is x.
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const int base = int(vertices.size());
            for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
            {
                vertices.push_back(n * 0.5f + u * (0.5f * a) + v * (0.5f * b));
                normals.push_back(n);
                uvs.push_back({(a + 1.f) * 0.5f, (b + 1.f) * 0.5f});
            }
            // Order each quad so that cross(b - a, c - a) points along n.
            static const int facingV[6] = {0, 1, 2, 0, 2, 3}, facingAgainst[6] = {0, 2, 1, 0, 3, 2};
            // For sign 1 the dot product is 1 and the corners are taken in turn; for sign -1 it is
            // -1 and two corners of each triangle swap places.
            const int* order = glm::dot(glm::cross(u, v), n) > 0.f ? facingV : facingAgainst;
            for (int i = 0; i < 6; ++i)
                triangles.push_back(base + order[i]);
        }
    Mesh cube("Cube");
    cube.SetVertices(vertices);
    cube.SetNormals(normals);
    cube.SetUv(uvs);
    cube.SetTriangles(triangles);
    return cube;
}

// Sum of triangle areas, and the enclosed volume (positive when every face points out).
double Area(const SlicedMeshData& part)
{
    double area = 0.0;
    // Written as i + 2 < size because size() - 2 would wrap to a huge unsigned number for an empty
    // part.
    for (size_t i = 0; i + 2 < part.triangles.size(); i += 3)
    {
        const Vector3& a = part.vertices[size_t(part.triangles[i])];
        area += 0.5 * glm::length(glm::cross(part.vertices[size_t(part.triangles[i + 1])] - a,
                                             part.vertices[size_t(part.triangles[i + 2])] - a));
    }
    return area;
}

// Adds the signed volumes of the tetrahedra between the origin and each triangle. Triangles facing
// towards the origin count negative, so what lies outside a closed mesh cancels out.
double Volume(const SlicedMeshData& part)
{
    double volume = 0.0;
    for (size_t i = 0; i + 2 < part.triangles.size(); i += 3)
    {
        const Vector3& a = part.vertices[size_t(part.triangles[i])];
        const Vector3& b = part.vertices[size_t(part.triangles[i + 1])];
        const Vector3& c = part.vertices[size_t(part.triangles[i + 2])];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return volume;
}

TEST(MeshSlicing, CubePartsAreClosedWithTheRightAreasAndVolumes)
{
    const Mesh cube = Cube();
    // Checks the cube first: with a wrong winding the volumes expected below would mean nothing.
    ASSERT_NEAR(Volume(SlicedMeshData{cube.Vertices(), {}, {}, cube.Triangles()}), 1.0, 1e-6);
    const double root2 = std::sqrt(2.0);
    // An equilateral triangle has the area sqrt(3) / 4 * side^2, and side^2 is 2 * 0.5625 here.
    const double kCornerCap = std::sqrt(3.0) / 2.0 * 0.5625; // sides of 0.75 * sqrt(2)
    struct Case
    {
        const char* name;
        Plane plane;
        double positiveArea, positiveVolume, negativeArea, negativeVolume;
    };
    // In the first row the positive side is the slab from x = 0.25 to 0.5: volume 0.25, area 2 * 1
    // + 4 * 0.25 = 3. The diagonal runs through existing cube vertices, and its cap lies in a
    // plane through the origin and adds no volume, so there the area is what shows a missing cap.
    const Case cases[] = {
        {"across x at 0.25", Plane(Vector3(1.f, 0.f, 0.f), Vector3(0.25f, 0.f, 0.f)), 3.0, 0.25, 5.0, 0.75},
        {"diagonal through the centre", Plane(Vector3(1.f, 1.f, 0.f), Vector3(0.f)), 3.0 + root2, 0.5,
         3.0 + root2, 0.5},
        // Cuts a corner off: a tetrahedron with legs of 0.75 and an equilateral cap.
        {"corner", Plane(Vector3(1.f, 1.f, 1.f), Vector3(0.25f, 0.25f, 0.25f)), 3 * 0.5 * 0.5625 + kCornerCap,
         0.5625 * 0.75 / 6.0, 6.0 - 3 * 0.5 * 0.5625 + kCornerCap, 1.0 - 0.5625 * 0.75 / 6.0},
    };
    // One slicer serves every case, so Slice has to drop the parts of the previous cut.
    MeshSlicer slicer(50);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(slicer.Slice(cube, c.plane));
        EXPECT_NEAR(Area(slicer.PositiveMesh()), c.positiveArea, 1e-4);
        EXPECT_NEAR(Volume(slicer.PositiveMesh()), c.positiveVolume, 1e-5);
        EXPECT_NEAR(Area(slicer.NegativeMesh()), c.negativeArea, 1e-4);
        EXPECT_NEAR(Volume(slicer.NegativeMesh()), c.negativeVolume, 1e-5);
        for (const SlicedMeshData* part : {&slicer.PositiveMesh(), &slicer.NegativeMesh()})
        {
            EXPECT_EQ(part->normals.size(), part->vertices.size());
            EXPECT_EQ(part->uvs.size(), part->vertices.size());
            // The sign is flipped for the positive part, so one comparison tells for both that no
            // vertex lies on the wrong side.
            for (const Vector3& v : part->vertices)
                EXPECT_LE(c.plane.GetDistanceToPoint(v) * (part == &slicer.PositiveMesh() ? -1.f : 1.f),
                          1e-5f);
        }
    }
}

TEST(MeshSlicing, CutPointsInterpolateAndCapsFaceOut)
{
    MeshSlicer slicer;
    ASSERT_TRUE(slicer.Slice(Cube(), Plane(Vector3(1.f, 0.f, 0.f), Vector3(0.25f, 0.f, 0.f))));
    const SlicedMeshData& part = slicer.PositiveMesh();
    bool sawCap = false, sawCutSide = false;
    for (size_t i = 0; i < part.vertices.size(); ++i)
    {
        if (std::fabs(part.vertices[i].x - 0.25f) > 1e-6f)
            continue;
        // The cap of the part at larger x faces -x, away from its material.
        if (part.normals[i] == Vector3(-1.f, 0.f, 0.f))
            sawCap = true;
        else if (part.normals[i] == Vector3(0.f, 1.f, 0.f))
        {
            // On the +y face u runs along z and v along x: the cut at x = 0.25 is at v = 0.75.
            EXPECT_NEAR(part.uvs[i].y, 0.75f, 1e-5f);
            sawCutSide = true;
        }
    }
    // Without these flags the test would pass even if the loop met no vertex on the cut.
    EXPECT_TRUE(sawCap);
    EXPECT_TRUE(sawCutSide);
}

TEST(MeshSlicing, APlaneThatMissesOrOnlyTouchesDoesNotCut)
{
    MeshSlicer slicer;
    const Mesh cube = Cube();
    EXPECT_FALSE(slicer.Slice(cube, Plane(Vector3(0.f, 1.f, 0.f), Vector3(0.f, 2.f, 0.f))));
    EXPECT_FALSE(slicer.Slice(cube, Plane(Vector3(0.f, 1.f, 0.f), Vector3(0.f, 0.5f, 0.f)))); // on a face
    // A refused cut must leave no vertices behind in the result.
    EXPECT_TRUE(slicer.PositiveMesh().vertices.empty());
    EXPECT_FALSE(slicer.Slice(Mesh(), Plane(Vector3(0.f, 1.f, 0.f), 0.f)));
}
} // namespace
