/*
 * Checks MeshSurface, which holds a mesh's vertices and normals in world space and answers
 * nearest-point queries on them. Two small builders feed it: one makes a mesh from bare positions,
 * the other snapshots such a mesh under a fresh object's transform. The first two tests query
 * those snapshots, by nearest point and by distance, while the last builds a surface from a
 * renderer to check the transform itself. Each test opens a TestWorld before it creates game
 * objects.
 */
#include "game/character/MeshSurface.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using engine::Vector3;

namespace
{
std::shared_ptr<engine::Mesh> MeshOf(std::vector<Vector3> vertices)
{
    auto mesh = std::make_shared<engine::Mesh>("Points");
    // One +z normal per vertex, so a query that finds a vertex must report (0, 0, 1) whichever
    // vertex wins.
    std::vector<Vector3> normals(vertices.size(), Vector3(0.f, 0.f, 1.f));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    return mesh;
}

// A snapshot under an unmoved transform: world positions are the vertices themselves.
MeshSurface SnapshotOf(std::vector<Vector3> vertices)
{
    engine::GameObject* object = engine::GameObject::Create("Surface");
    // The mesh is released at the end of this statement, so the surface has to keep its own points
    // to answer later queries.
    return MeshSurface(*object->GetTransform(), *MeshOf(std::move(vertices)));
}
} // namespace

TEST(MeshSurface, NearestQueriesFollowTheirScanRules)
{
    engine::TestWorld world;
    const float one = 1.f;
    // The smallest float above 1, used to show that the skip list compares positions exactly and
    // not within a tolerance.
    const float nextAfterOne = std::nextafter(one, 2.f);
    struct Case
    {
        const char* name;
        std::vector<Vector3> vertices;
        Vector3 query;
        std::vector<Vector3> skip;
        Vector3 nearest;          // ClosestPoint(point, normal)
        Vector3 nearestUnskipped; // ClosestPoint(point, skip, index)
        // Index 0 alone does not tell a hit from a miss. When nothing is found the returned point
        // is the query itself.
        int index;
    };
    // In the last case the distances from 0.9 are 0.9, 0.1 and 2.1. Skipping the vertex at 1
    // leaves the one at 0 as the nearest, so the answer moves from index 1 to index 0.
    const Case cases[] = {
        {"an empty mesh gives the query back",
         {},
         Vector3(1.f, 2.f, 3.f),
         {},
         Vector3(1.f, 2.f, 3.f),
         Vector3(1.f, 2.f, 3.f),
         0},
        {"a tie goes to the lower index",
         {Vector3(-1.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f)},
         Vector3(0.f),
         {},
         Vector3(-1.f, 0.f, 0.f),
         Vector3(-1.f, 0.f, 0.f),
         0},
        {"farther than 1e31 is nothing",
         {Vector3(0.f)},
         Vector3(2e31f, 0.f, 0.f),
         {},
         Vector3(2e31f, 0.f, 0.f),
         Vector3(2e31f, 0.f, 0.f),
         0},
        {"every vertex skipped reads as index 0",
         {Vector3(0.f), Vector3(5.f, 0.f, 0.f)},
         Vector3(4.f, 0.f, 0.f),
         {Vector3(0.f), Vector3(5.f, 0.f, 0.f)},
         Vector3(5.f, 0.f, 0.f),
         Vector3(4.f, 0.f, 0.f),
         0},
        {"a point one bit away is not skipped",
         {Vector3(0.f), Vector3(one, 0.f, 0.f)},
         Vector3(0.9f, 0.f, 0.f),
         {Vector3(nextAfterOne, 0.f, 0.f)},
         Vector3(one, 0.f, 0.f),
         Vector3(one, 0.f, 0.f),
         1},
        {"a skipped vertex gives way to the next nearest",
         {Vector3(0.f), Vector3(1.f, 0.f, 0.f), Vector3(3.f, 0.f, 0.f)},
         Vector3(0.9f, 0.f, 0.f),
         {Vector3(1.f, 0.f, 0.f)},
         Vector3(1.f, 0.f, 0.f),
         Vector3(0.f),
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MeshSurface surface = SnapshotOf(c.vertices);
        // Starts with a value no case expects, so a query that left the normal unwritten would
        // fail.
        Vector3 normal(7.f);
        EXPECT_EQ(surface.ClosestPoint(c.query, normal), c.nearest);
        // A miss must clear the normal to zero. No case puts a vertex on its query, so a nearest
        // point equal to the query marks a miss.
        EXPECT_EQ(normal, c.vertices.empty() || c.nearest == c.query ? Vector3(0.f) : Vector3(0.f, 0.f, 1.f));
        // Starts at -1 so that an expected 0 proves the index was written.
        int index = -1;
        EXPECT_EQ(surface.ClosestPoint(c.query, c.skip, index), c.nearestUnskipped);
        EXPECT_EQ(index, c.index);
    }
}

TEST(MeshSurface, PointsWithinADistanceComeInVertexOrderAndReplaceTheIndexList)
{
    engine::TestWorld world;
    const MeshSurface surface =
        SnapshotOf({Vector3(3.f, 0.f, 0.f), Vector3(0.5f, 0.f, 0.f), Vector3(2.f, 0.f, 0.f),
                    Vector3(0.f, 1.f, 0.f), Vector3(1.f, 0.f, 0.f)});
    // Stale entries that must be gone afterwards, not appended to.
    std::vector<int> indexes{42, 43};
    const std::vector<Vector3> found =
        surface.ClosestPoints(Vector3(0.f), 1.5f, {Vector3(0.5f, 0.f, 0.f)}, indexes);
    // The distances in vertex order are 3, 0.5, 2, 1 and 1. The limit of 1.5 drops the first and
    // third, and the skip list drops the second.
    EXPECT_EQ(found, (std::vector<Vector3>{Vector3(0.f, 1.f, 0.f), Vector3(1.f, 0.f, 0.f)}));
    EXPECT_EQ(indexes, (std::vector<int>{3, 4}));
    // Exactly at the distance is not closer than it.
    EXPECT_TRUE(surface.ClosestPoints(Vector3(0.f), 1.f, {Vector3(0.5f, 0.f, 0.f)}, indexes).empty());
    EXPECT_TRUE(indexes.empty());
}

TEST(MeshSurface, TakesTheRenderersTransformAndKeepsScaledNormalsUnnormalised)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Piece");
    object->GetTransform()->SetPosition(Vector3(1.f, 2.f, 3.f));
    object->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 90.f, 0.f));
    object->GetTransform()->SetLocalScale(Vector3(2.f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        MeshOf({Vector3(0.f, 0.f, 1.f), Vector3(0.f, 1.f, 0.f)}));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    const MeshSurface surface(*renderer);
    EXPECT_EQ(surface.renderer.Get(), renderer);
    ASSERT_EQ(surface.surfacePoints.size(), 2u);
    // The vertex (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved
    // by (1, 2, 3) to (3, 2, 3).
    EXPECT_NEAR(glm::distance(surface.surfacePoints[0], Vector3(3.f, 2.f, 3.f)), 0.f, 1e-5f);
    // Normals take the scale and the turn but not the position, so this one has length 2.
    EXPECT_NEAR(glm::distance(surface.surfaceNormals[0], Vector3(2.f, 0.f, 0.f)), 0.f, 1e-5f);

    // Every vertex comes up at random, and only vertices do.
    std::set<std::pair<float, float>> drawn;
    // With two equally likely vertices, 64 draws miss one of them about once in 2 to the 63rd
    // runs.
    for (int i = 0; i < 64; ++i)
    {
        const Vector3 p = surface.GetRandomVertexPosition();
        drawn.emplace(p.y, p.x);
    }
    EXPECT_EQ(drawn.size(), 2u);
}
