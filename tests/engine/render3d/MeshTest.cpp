/*
 * Checks mesh data, its blend shapes and the way components share meshes or copy them. Most blend
 * shape tests start from the small face built by FaceMesh, set weights on a renderer or pass them
 * to ApplyBlendShapes, and read the deformed vertices from a separate mesh. The data tests feed in
 * bad arrays and expect an error with the old data kept. The copy tests change one of two related
 * meshes or renderers and check that the other stays as it was.
 */
#include "engine/render3d/Mesh.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace
{
// Three vertices, two blend shapes: "Smile" lifts vertex 0 by 1 (one frame at 100); "Jaw"
// has two frames, moving vertex 1 by 1 at 50 and by 3 at 100.
std::shared_ptr<Mesh> FaceMesh()
{
    auto mesh = std::make_shared<Mesh>("Face");
    mesh->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    mesh->SetNormals({{0.f, 0.f, -1.f}, {0.f, 0.f, -1.f}, {0.f, 0.f, -1.f}});
    mesh->SetUv({{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}});
    // This order makes the triangle face -z, in line with the normals: cross((0,1,0), (1,0,0)) =
    // (0,0,-1).
    mesh->SetTriangles({0, 2, 1});
    // The second list holds offsets for the normals. The Jaw frames leave it out, so that shape
    // moves vertices and leaves the normals as they are.
    mesh->AddBlendShapeFrame("Smile", 100.f, {{0.f, 1.f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
                             {{1.f, 0.f, 1.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}});
    mesh->AddBlendShapeFrame("Jaw", 50.f, {{0.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, {0.f, 0.f, 0.f}});
    mesh->AddBlendShapeFrame("Jaw", 100.f, {{0.f, 0.f, 0.f}, {0.f, -3.f, 0.f}, {0.f, 0.f, 0.f}});
    return mesh;
}

TEST(BlendShapes, BakeAppliesWeightsAcrossFrames)
{
    TestWorld world;
    auto* skin = GameObject::Create("Head")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(FaceMesh());
    const int smile = skin->SharedMesh()->GetBlendShapeIndex("Smile");
    const int jaw = skin->SharedMesh()->GetBlendShapeIndex("Jaw");
    ASSERT_EQ(smile, 0);
    ASSERT_EQ(jaw, 1);

    struct Case
    {
        float smile, jaw;
        float vertex0y, vertex1y;
    };
    // Below the first frame the offset scales from zero: jaw 25 gives 25 / 50 * -1 = -0.5. Between
    // frames it blends: jaw 75 is halfway from 50 to 100, so -1 + 0.5 * (-3 - -1) = -2. Negative
    // weights count as 0.
    const Case cases[] = {
        {0.f, 0.f, 0.f, 0.f},      {50.f, 0.f, 0.5f, 0.f},
        {100.f, 25.f, 1.f, -0.5f}, // below the first frame: fades in from nothing
        {0.f, 50.f, 0.f, -1.f},    // exactly the first frame
        {0.f, 75.f, 0.f, -2.f},    // halfway between the frames
        {150.f, 250.f, 1.f, -3.f}, // beyond the last frame: held there
        {-20.f, -5.f, 0.f, 0.f},
    };
    // The same target is baked into for each case, so BakeMesh has to replace its content and not
    // add to it.
    Mesh baked;
    for (const Case& c : cases)
    {
        // The renderer keeps its weights between passes, so both are set each time.
        skin->SetBlendShapeWeight(smile, c.smile);
        skin->SetBlendShapeWeight(jaw, c.jaw);
        skin->BakeMesh(baked);
        SCOPED_TRACE(testing::Message() << "smile " << c.smile << " jaw " << c.jaw);
        EXPECT_NEAR(baked.Vertices()[0].y, c.vertex0y, 1e-5f);
        EXPECT_NEAR(baked.Vertices()[1].y, c.vertex1y, 1e-5f);
        // Neither shape moves vertex 2, and the baked mesh carries the result without the shapes.
        EXPECT_EQ(baked.Vertices()[2], (Vector3{0.f, 1.f, 0.f}));
        EXPECT_EQ(baked.BlendShapeCount(), 0);
        EXPECT_EQ(baked.Triangles(), (std::vector<int>{0, 2, 1}));
    }
    // The shared mesh itself is never deformed.
    EXPECT_EQ(skin->SharedMesh()->Vertices()[1], (Vector3{1.f, 0.f, 0.f}));

    // Moved normals come back at unit length: (0,0,-1) + 0.5 * (1,0,1) normalised.
    skin->SetBlendShapeWeight(smile, 50.f);
    skin->SetBlendShapeWeight(jaw, 0.f);
    skin->BakeMesh(baked);
    // The sum is (0.5, 0, -0.5) with length sqrt(0.5), so x and z come out at about 0.707 and
    // -0.707.
    EXPECT_NEAR(baked.Normals()[0].x, 0.5f / std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(baked.Normals()[0].z, -0.5f / std::sqrt(0.5f), 1e-5f);
    // Bounds follow the deformed vertices.
    EXPECT_NEAR(baked.GetBounds().Max().y, 1.f, 1e-5f);
}

// Two kinds of bad index are told apart: -1, the answer for an unknown name, is ignored quietly,
// so a caller may pass on a failed lookup. An index past the shapes logs an error. Both read back
// as weight 0.
TEST(BlendShapes, IndexByNameAndBadIndices)
{
    TestWorld world;
    auto* skin = GameObject::Create("Head")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(FaceMesh());
    const int missing = skin->SharedMesh()->GetBlendShapeIndex("Head_SadShape");
    EXPECT_EQ(missing, -1);

    // Cleared so that the counts below cover nothing but the two calls that follow.
    world.Log().Clear();
    skin->SetBlendShapeWeight(missing, 100.f); // -1: silently nothing
    EXPECT_TRUE(world.Log().Lines().empty());
    EXPECT_EQ(skin->GetBlendShapeWeight(missing), 0.f);

    skin->SetBlendShapeWeight(7, 100.f);
    EXPECT_EQ(world.Log().Count(LogType::Error), 1);
    EXPECT_EQ(skin->GetBlendShapeWeight(7), 0.f);

    // The cached mesh for the backend follows weight changes.
    const std::uint64_t before = skin->DeformedMesh().Version();
    // With no weight changed in between, asking again must not produce a new version, which would
    // mean needless work for whoever watches it.
    EXPECT_EQ(skin->DeformedMesh().Version(), before);
    skin->SetBlendShapeWeight(0, 100.f);
    EXPECT_NEAR(skin->DeformedMesh().Vertices()[0].y, 1.f, 1e-6f);
}

// The weights belong to the renderer and are copied with the object. Setting the original back to
// 0 must leave the copy at 75.
TEST(BlendShapes, CopiesKeepTheExpression)
{
    TestWorld world;
    GameObject* head = GameObject::Create("Head");
    auto* skin = head->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(FaceMesh());
    skin->SetBlendShapeWeight(1, 75.f);
    GameObject* photo = Instantiate(*head);
    EXPECT_EQ(photo->GetComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(1), 75.f);
    skin->SetBlendShapeWeight(1, 0.f);
    EXPECT_EQ(photo->GetComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(1), 75.f);
}

// Three related meshes are changed in turn: copy gains a shape, later is taken from copy, then
// face and copy lose theirs. The shapes in later must survive both losses.
TEST(BlendShapes, ACopyAndItsOriginalChangeTheirShapesApart)
{
    const std::shared_ptr<Mesh> face = FaceMesh();
    Mesh copy(*face);
    // Blink moves all three vertices by 1 along z and becomes shape 2, after Smile and Jaw.
    copy.AddBlendShapeFrame("Blink", 100.f, std::vector<Vector3>(3, Vector3(0.f, 0.f, 1.f)));
    EXPECT_EQ(face->BlendShapeCount(), 2);
    ASSERT_EQ(copy.BlendShapeCount(), 3);
    Mesh later(copy);
    face->ClearBlendShapes();
    copy.SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 1.f, 0.f}}); // a new count drops them
    EXPECT_EQ(copy.BlendShapeCount(), 0);
    ASSERT_EQ(later.BlendShapeCount(), 3);
    // Frame 1 is the second Jaw frame, the one at weight 100.
    EXPECT_EQ(later.GetBlendShapeFrame(later.GetBlendShapeIndex("Jaw"), 1)->deltaVertices[1], Vector3(0.f, -3.f, 0.f));
    Mesh baked;
    // Weights are matched to shapes by index, so this is Blink alone at full strength: vertex 2
    // goes from (0, 1, 0) to (0, 1, 1).
    later.ApplyBlendShapes(std::vector<float>{0.f, 0.f, 100.f}, baked);
    EXPECT_EQ(baked.Vertices()[2], Vector3(0.f, 1.f, 1.f));
}

// A sparse frame names the vertices it moves and gives offsets for those alone. The indices must
// rise and lie within the mesh, and there must be one offset per index.
TEST(BlendShapes, AFrameListingItsVerticesBakesAsTheFullOne)
{
    LogCapture log;
    const std::shared_ptr<Mesh> dense = FaceMesh();
    // Copied first and then cleared, so both meshes have the same base vertices and normals and
    // differ just in how their shapes are stored.
    Mesh sparse(*dense);
    sparse.ClearBlendShapes();
    sparse.AddSparseBlendShapeFrame("Smile", 100.f, {0}, {{0.f, 1.f, 0.f}}, {{1.f, 0.f, 1.f}});
    sparse.AddSparseBlendShapeFrame("Jaw", 50.f, {1}, {{0.f, -1.f, 0.f}});
    sparse.AddSparseBlendShapeFrame("Jaw", 100.f, {1}, {{0.f, -3.f, 0.f}});
    // Rejected: out of order, past the vertices, offsets that do not match the list.
    sparse.AddSparseBlendShapeFrame("Bad", 100.f, {2, 1}, {Vector3(1.f), Vector3(1.f)});
    sparse.AddSparseBlendShapeFrame("Bad", 100.f, {3}, {Vector3(1.f)});
    sparse.AddSparseBlendShapeFrame("Bad", 100.f, {0, 1}, {Vector3(1.f)}, {Vector3(1.f)});
    EXPECT_EQ(log.Count(LogType::Error), 3);
    // The refused frames must not leave an empty "Bad" shape behind.
    ASSERT_EQ(sparse.BlendShapeCount(), 2);

    // The pairs cover one shape at a frame, both below their first frames, a blend between the two
    // Jaw frames, and both at full weight.
    for (const std::vector<float>& weights : {std::vector<float>{100.f, 0.f}, std::vector<float>{40.f, 30.f},
                                              std::vector<float>{0.f, 75.f}, std::vector<float>{100.f, 100.f}})
    {
        Mesh fromDense, fromSparse;
        dense->ApplyBlendShapes(weights, fromDense);
        sparse.ApplyBlendShapes(weights, fromSparse);
        // Compared exactly and not with a tolerance, so both kinds of frame have to go through the
        // same arithmetic.
        EXPECT_EQ(fromSparse.Vertices(), fromDense.Vertices()) << weights[0] << ", " << weights[1];
        EXPECT_EQ(fromSparse.Normals(), fromDense.Normals()) << weights[0] << ", " << weights[1];
    }
}

TEST(MeshData, RejectsInconsistentDataAndKeepsTheOld)
{
    LogCapture log;
    Mesh mesh("Strip");
    mesh.SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    mesh.SetTriangles({0, 1, 2});

    // Each of these five calls breaks one rule and logs one error. The checks after them show that
    // a refused call changes nothing: three vertices, the old triangle, no normals and no shapes.
    mesh.SetTriangles({0, 1, 3});        // past the vertices
    mesh.SetTriangles({0, 1});           // not whole triangles
    mesh.SetNormals({{0.f, 0.f, 1.f}});  // wrong count
    mesh.SetVertices({{0.f, 0.f, 0.f}}); // too few for the triangles
    mesh.AddBlendShapeFrame("Bad", 100.f, {{0.f, 0.f, 0.f}});
    EXPECT_EQ(log.Count(LogType::Error), 5);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_TRUE(mesh.Normals().empty());
    EXPECT_EQ(mesh.BlendShapeCount(), 0);

    // Frames must come with rising weights.
    mesh.AddBlendShapeFrame("Lift", 100.f, std::vector<Vector3>(3, Vector3(0.f)));
    // 60 does not rise above the 100 already there, so the shape stays at one frame.
    mesh.AddBlendShapeFrame("Lift", 60.f, std::vector<Vector3>(3, Vector3(0.f)));
    EXPECT_EQ(mesh.GetBlendShapeFrameCount(0), 1);
}

TEST(MeshData, SubMeshesNormalsBoundsAndVersions)
{
    Mesh mesh;
    // A unit quad in the x-y plane facing -z (towards a camera in front of it).
    mesh.SetVertices({{0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 1.f, 0.f}, {1.f, 0.f, 0.f}});
    // Set before the triangles, since submesh 1 has to exist before it can be filled. Triangles()
    // then returns the submeshes joined in order.
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    const std::uint64_t version = mesh.Version();
    // For the first triangle, cross((0,1,0), (1,1,0)) = (0,0,-1). New normals change what is
    // drawn, so the version has to rise.
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.Version(), version);
    for (const Vector3& n : mesh.Normals())
        EXPECT_NEAR(n.z, -1.f, 1e-6f);
    // These repeat the x and y of the vertices, which is what makes u grow along +x.
    mesh.SetUv({{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}});
    mesh.RecalculateTangents();
    EXPECT_NEAR(mesh.Tangents()[0].x, 1.f, 1e-6f); // u runs along +x
    // The quad is flat, so its bounds have no depth: size 0 along z.
    EXPECT_EQ(mesh.GetBounds().Center(), (Vector3{0.5f, 0.5f, 0.f}));
    EXPECT_EQ(mesh.GetBounds().Size(), (Vector3{1.f, 1.f, 0.f}));
}

// GetMesh makes a copy on the first call and keeps it as the filter's mesh; SharedMesh returns the
// current one without copying.
TEST(MeshFilterMesh, OwnCopyOnAccessAndCopiesSeparateAgain)
{
    TestWorld world;
    auto shared = FaceMesh();
    GameObject* nail = GameObject::Create("Nail");
    auto* filter = nail->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);

    std::shared_ptr<Mesh> own = filter->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Face Instance");
    EXPECT_EQ(filter->GetMesh(), own); // asked again: the same copy
    // An edit through the filter's own mesh must not reach the shared one.
    own->SetVertices({{5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    EXPECT_EQ(shared->Vertices()[0], (Vector3{0.f, 0.f, 0.f}));

    // A copy of the object starts sharing the original's mesh, then makes its own on access.
    auto* piece = Instantiate(*nail)->GetComponent<MeshFilter>();
    EXPECT_EQ(piece->SharedMesh(), own);
    EXPECT_NE(piece->GetMesh(), own);
    // The 5 shows that the piece was copied from the edited mesh and not from the first shared
    // one.
    EXPECT_EQ(piece->GetMesh()->Vertices()[0], (Vector3{5.f, 0.f, 0.f}));
}
} // namespace
