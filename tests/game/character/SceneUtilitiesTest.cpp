/*
 * Checks the camera's angle clamp, two mesh deformers and the updater that rearranges or rebinds
 * skinned bones. The mesh tests share a builder for a short strip of vertices and compare the
 * component's working data with what ends up in the mesh. The deformers are given one world step
 * after they are added, before any force or bend reaches them. The updater works on renderers
 * beneath its own object, so its tests build small hierarchies and call it directly without
 * stepping the world.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/character/scene/CameraOrbit.h"
#include "game/character/scene/MeshDeformer.h"
#include "game/character/scene/SkinnedMeshDeformer.h"
#include "game/character/scene/SkinnedMeshUpdater.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

using engine::Vector3;

TEST(CameraOrbit, ClampAngleWrapsOneTurnThenClamps)
{
    struct Case
    {
        float angle, min, max, result;
    };
    // An angle beyond a full turn is first moved by 360 and then clamped: -400 becomes -40, which
    // lies inside the range, while 120 is not wrapped and stops at 90.
    for (const Case& c : {Case{45.f, -90.f, 90.f, 45.f}, Case{120.f, -90.f, 90.f, 90.f}, Case{-400.f, -90.f, 90.f, -40.f},
                          Case{400.f, -90.f, 90.f, 40.f}, Case{-100.f, -90.f, 90.f, -90.f}, Case{700.f, 0.f, 360.f, 340.f}})
        EXPECT_FLOAT_EQ(CameraOrbit::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

namespace
{
std::shared_ptr<engine::Mesh> Strip(int count)
{
    auto mesh = std::make_shared<engine::Mesh>("Strip");
    std::vector<Vector3> vertices;
    // Neighbours lie 0.001 apart along x, so index i sits at x = i x 0.001. The distances in the
    // bend test rely on this spacing.
    for (int i = 0; i < count; ++i)
        vertices.emplace_back(float(i) * 0.001f, 0.f, 0.f);
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(size_t(count), Vector3(0.f, 0.f, -1.f)));
    return mesh;
}
} // namespace

TEST(MeshDeformer, SpringsPullVerticesHomeWhileTheWaveKeepsPullingDown)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Deformed");
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(Strip(8));
    object->AddComponent<engine::MeshRenderer>();
    auto* deformer = object->AddComponent<MeshDeformer>();
    world.Step();
    // The point lies one unit below the strip, so the push on the vertices is almost straight up.
    deformer->AddDeformingForce(Vector3(0.f, -1.f, 0.f), 50.f, 1.f);
    world.Step();
    EXPECT_GT(deformer->springs.displacedVertices[3].y, 0.001f) << "pushed up and away from the point below";
    world.StepSeconds(4.f);
    for (size_t i = 0; i < deformer->springs.displacedVertices.size(); ++i)
    {
        // Positive when the vertex hangs below its rest height. The small negative allowance below
        // absorbs what is left of the spring's swing.
        const float drop = deformer->springs.originalVertices[i].y - deformer->springs.displacedVertices[i].y;
        EXPECT_GE(drop, -1e-4f) << "settled back, never above rest";
        EXPECT_LT(drop, 0.2f) << "the wave pulls down only a little";
    }
    EXPECT_EQ(deformer->deformingMesh->Vertices(), deformer->springs.displacedVertices) << "written back every frame";

    // One step by hand: a vertex at rest, no velocity, wave phase 0.25 at time 0 moves straight down by 0.01.
    VertexSprings springs;
    springs.Reset({Vector3(0.f), Vector3(1.f, 0.f, 0.f), Vector3(2.f, 0.f, 0.f), Vector3(3.f, 0.f, 0.f)});
    springs.wavesScale = 2.f;
    springs.UpdateVertex(1, 0.f, 0.02f); // phase (0 + 1 x 4 / 4) mod 1 = 0
    EXPECT_FLOAT_EQ(springs.displacedVertices[1].y, 0.f);
    // The phase is (1.25 + 1 x 4 / 4) mod 1 = 0.25. The call before left the vertex at rest, so
    // this drop comes from the wave alone.
    springs.UpdateVertex(1, 1.25f, 0.02f); // phase 0.25: the wave at its full 0.01 x 2
    EXPECT_NEAR(springs.displacedVertices[1].y, -0.02f, 1e-6f);
    // The force point equals the position of vertex 2. Normalising that zero offset would give
    // NaN, which would then spread through the velocity into the position.
    springs.AddForceToVertex(2, Vector3(2.f, 0.f, 0.f), 5.f, 0.02f);
    EXPECT_EQ(springs.vertexVelocities[2], Vector3(0.f)) << "no direction when the point is on the vertex";
}

TEST(SkinnedMeshDeformer, BendDentsOnlyVerticesNearThePointAndResetRestores)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Skinned");
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    const auto shared = Strip(10);
    renderer->SetSharedMesh(shared);
    auto* deformer = object->AddComponent<SkinnedMeshDeformer>();
    world.Step();
    // Bending writes vertices, so it must work on a private copy or other users of the shared mesh
    // would be dented too.
    ASSERT_NE(renderer->SharedMesh(), shared) << "a copy of its own";
    deformer->Bend(Vector3(0.002f, 0.f, 0.f));
    const auto& bent = renderer->SharedMesh()->Vertices();
    for (int i = 0; i < 10; ++i)
    {
        // The reach is 0.005 around x = 0.002, which takes in vertices 0 to 7 and leaves out 8 and
        // 9. Vertex 7 lies exactly on the edge, so the extra 1e-6 keeps float rounding from
        // deciding it.
        const bool near = std::abs(float(i) * 0.001f - 0.002f) <= 0.005f + 1e-6f;
        EXPECT_NEAR(bent[size_t(i)].z, near ? 0.0005f : 0.f, 1e-7f) << i << ": in against the -z normal";
    }
    deformer->Reset();
    // An exact comparison: the reset has to put the original values back, not merely undo the dent
    // by arithmetic that could leave rounding behind.
    EXPECT_EQ(renderer->SharedMesh()->Vertices(), shared->Vertices());
}

TEST(SkinnedMeshUpdater, ReorderingBonesByNameLeavesTheSkinnedVerticesWhereTheyWere)
{
    engine::TestWorld world;
    engine::GameObject* root = engine::GameObject::Create("Character");
    auto* updater = root->AddComponent<SkinnedMeshUpdater>();
    engine::GameObject* body = engine::GameObject::Create("Body", root->GetTransform());
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    const char* names[] = {"Spine", "Arm", "Head"};
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> poses;
    for (int i = 0; i < 3; ++i)
    {
        engine::Transform* bone = engine::GameObject::Create(names[i], root->GetTransform())->GetTransform();
        bone->SetLocalPosition(Vector3(float(i), 0.f, 0.f));
        // The bind pose is the inverse of the bone's matrix at rest, so it has to be taken before
        // the bones are moved further down.
        poses.push_back(glm::inverse(bone->LocalToWorldMatrix()));
        bones.emplace_back(bone);
    }
    auto mesh = Strip(3);
    // Four bone indices followed by their four weights. Vertex 0 follows Spine by 0.7 and Arm by
    // 0.3, so a wrong index after the reordering would shift it.
    mesh->SetBoneWeights({{0, 1, 0, 0, 0.7f, 0.3f, 0.f, 0.f}, {1, 2, 0, 0, 0.5f, 0.5f, 0.f, 0.f}, {2, 0, 0, 0, 1.f, 0.f, 0.f, 0.f}});
    mesh->SetBindposes(poses);
    renderer->SetSharedMesh(mesh);
    renderer->SetBones(bones);
    // At rest each bone matrix cancels its bind pose and mixed-up bones would go unnoticed. Moved,
    // Spine lifts vertex 0 by 0.7 x 1 = 0.7 and Head carries vertex 1 by 0.5 x 3 = 1.5 along z.
    bones[0]->SetLocalPosition(Vector3(0.f, 1.f, 0.f)); // move them off their rest
    bones[2]->SetLocalPosition(Vector3(2.f, 0.f, 3.f));
    engine::Mesh before;
    renderer->BakeMesh(before);

    updater->Process();
    ASSERT_EQ(renderer->Bones().size(), 3u);
    // By name the order is Arm, Head, Spine, so the old indices 0, 1, 2 become 2, 0, 1. Bones,
    // bind poses and weight indices must all follow the same mapping for the baked vertices to
    // stay put.
    EXPECT_EQ(renderer->Bones()[0]->GetGameObject()->Name(), "Arm");
    EXPECT_EQ(renderer->Bones()[1]->GetGameObject()->Name(), "Head");
    EXPECT_EQ(renderer->Bones()[2]->GetGameObject()->Name(), "Spine");
    EXPECT_EQ(renderer->SharedMesh()->BoneWeights()[2].boneIndex0, 1) << "Head moved from 2 to 1";
    EXPECT_EQ(mesh->BoneWeights()[2].boneIndex0, 2) << "the shared mesh keeps its order";
    engine::Mesh after;
    renderer->BakeMesh(after);
    for (size_t v = 0; v < 3; ++v)
        EXPECT_NEAR(glm::distance(before.Vertices()[v], after.Vertices()[v]), 0.f, 1e-5f) << v;

    // Clears earlier output so the message found below must come from this call on an object
    // without a renderer.
    world.Log().Clear();
    engine::GameObject::Create("Empty")->AddComponent<SkinnedMeshUpdater>()->Process();
    EXPECT_TRUE(world.Log().Contains("Unable to find Renderer"));
}

TEST(SkinnedMeshUpdater, RebindingTakesTheMeshAndTheSameNamedBonesBeneathIt)
{
    engine::TestWorld world;
    engine::GameObject* source = engine::GameObject::Create("Source");
    auto* original = source->AddComponent<engine::SkinnedMeshRenderer>();
    original->SetSharedMesh(Strip(2));
    // The two source bones are siblings, while in the target Jaw hangs below Head. The match
    // therefore has to go by name at any depth, not by path.
    original->SetBones({engine::Ref<engine::Transform>(engine::GameObject::Create("Head", source->GetTransform())->GetTransform()),
                        engine::Ref<engine::Transform>(engine::GameObject::Create("Jaw", source->GetTransform())->GetTransform())});

    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* updater = target->AddComponent<SkinnedMeshUpdater>();
    auto* renderer = engine::GameObject::Create("Body", target->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject* skeleton = engine::GameObject::Create("Skeleton", target->GetTransform());
    engine::GameObject* head = engine::GameObject::Create("Head", skeleton->GetTransform());
    engine::GameObject* jaw = engine::GameObject::Create("Jaw", head->GetTransform());
    jaw->SetActive(false); // inactive bones count too
    updater->UpdateMeshRenderer(*original);
    // Rebinding shares the source's mesh as it is, unlike Process, which gives the renderer a
    // reordered one.
    EXPECT_EQ(renderer->SharedMesh(), original->SharedMesh());
    ASSERT_EQ(renderer->Bones().size(), 2u);
    // The bones must come in the source's order, since the weights of the shared mesh refer to
    // them by index.
    EXPECT_EQ(renderer->Bones()[0].Get(), head->GetTransform());
    EXPECT_EQ(renderer->Bones()[1].Get(), jaw->GetTransform());
}
