/*
 * Casts rays into small scenes and checks which collider is hit and what the RaycastHit reports
 * about it: distance, normal, texture coordinate, triangle and body. Tests build their objects
 * inside a TestWorld made first. A Transform moved after a collider has been cast against is
 * brought in by a physics step or Physics::SyncTransforms, while disabling a collider or giving it
 * another mesh shows in the next ray. Two tests leave rays aside and watch the lifetime of cooked
 * meshes through weak pointers, which don't keep a cook alive themselves.
 */
#include "PhysicsFixtures.h"

#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CookedMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render3d/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
// The object is placed before its collider is added, so tests can cast at once without a sync. One
// mesh may be passed to several objects.
MeshCollider* MeshObject(const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at = Vector3(0.f))
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    auto* collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    return collider;
}

// Where the fixture sphere's UV map puts a point of its surface (relative to its centre).
Vector2 SphereUv(const Vector3& p)
{
    const float pi = 3.14159265358979f;
    // atan2 returns -pi to pi but u runs from 0 to 1 over a full turn, so negative angles move up
    // by one turn: a point on -z gives -pi/2, then 3pi/2, and u = 0.75.
    float longitude = std::atan2(p.z, p.x);
    if (longitude < 0.f)
        longitude += 2.f * pi;
    // Expects mesh space, where the radius is 0.5. The clamp matters at the poles, where rounding
    // could push the ratio past 1 and make asin return NaN. A point on the equator gives v = 0.5.
    return {longitude / (2.f * pi), (std::asin(std::clamp(p.y / 0.5f, -1.f, 1.f)) + pi / 2.f) / pi};
}
} // namespace

TEST(Raycast, QuadHitGivesTheTextureCoordinateOfThePoint)
{
    TestWorld world;
    MeshCollider* quad = MeshObject("Face", physics_test::QuadMesh(), {0.f, 1.f, 2.f});
    struct Case
    {
        Vector2 at; // on the quad, relative to its centre
    };
    for (const Case c : {Case{{0.f, 0.f}}, Case{{0.3f, -0.2f}}, Case{{-0.45f, 0.45f}}, Case{{0.25f, 0.25f}}})
    {
        RaycastHit hit;
        // The ray starts 5 in front of the quad, which stands at z = 2, and is shifted to meet it
        // at `at`.
        const Vector3 origin(c.at.x, 1.f + c.at.y, -3.f);
        ASSERT_TRUE(Physics::Raycast(origin, Vec3::forward, hit)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(hit.collider, quad);
        EXPECT_NEAR(hit.distance, 5.f, 1e-5f);
        EXPECT_NEAR(hit.point.z, 2.f, 1e-5f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-5f);
        // The quad is 1 wide with UV (0, 0) at its bottom left, so the offset from the centre plus
        // 0.5 is the coordinate: (0.3, -0.2) reads (0.8, 0.3).
        EXPECT_NEAR(hit.textureCoord.x, c.at.x + 0.5f, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.at.y + 0.5f, 1e-5f);
        // Points with x = y, such as (0, 0) and (0.25, 0.25), lie on the diagonal both triangles
        // share, so either index is right.
        EXPECT_TRUE(hit.triangleIndex == 0 || hit.triangleIndex == 1);
        const Vector3 b = hit.barycentricCoordinate;
        EXPECT_NEAR(b.x + b.y + b.z, 1.f, 1e-5f);
        // No negative weight means that the point lies within the reported triangle, not just in
        // its plane.
        EXPECT_GE(std::min({b.x, b.y, b.z}), 0.f);
    }

    // The quad's back face is not hit, nor is anything beyond the ray's length.
    RaycastHit hit;
    // The quad faces -z, so a ray coming from z = 5 meets its back.
    EXPECT_FALSE(Physics::Raycast({0.f, 1.f, 5.f}, Vec3::back, hit));
    // The quad is 5 away, just past the limit of 4.9.
    EXPECT_FALSE(Physics::Raycast({0.f, 1.f, -3.f}, Vec3::forward, hit, 4.9f));
}

TEST(Raycast, SphereMeshHitFollowsItsUvMapAndItsTransform)
{
    TestWorld world;
    MeshCollider* sphere = MeshObject("Head", physics_test::SphereMesh(64, 32));
    Transform* transform = sphere->GetTransform();
    transform->SetPosition({1.f, 2.f, 3.f});
    transform->SetLocalScale(Vector3(2.f)); // radius 1
    transform->SetEulerAngles({0.f, 90.f, 0.f});

    struct Case
    {
        Vector3 direction; // from the centre toward the point hit
    };
    for (const Case c : {Case{{0.f, 0.f, -1.f}}, Case{{0.6f, 0.3f, -0.7f}}, Case{{-0.2f, -0.5f, -0.8f}},
                         Case{{0.9f, 0.1f, 0.3f}}})
    {
        const Vector3 outward = glm::normalize(c.direction);
        // Starts 5 from the centre along the outward direction, so a radius of 1 leaves a distance
        // of 4.
        const Vector3 origin = transform->Position() + outward * 5.f;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, -outward, hit));
        EXPECT_EQ(hit.collider, sphere);
        // Facets lie slightly inside the true sphere. Half a segment is pi/64, which costs about
        // 0.0012, and half a ring costs as much again, well within the tolerance.
        EXPECT_NEAR(hit.distance, 4.f, 0.01f) << "a radius-1 sphere, faceted";
        EXPECT_GT(glm::dot(hit.normal, outward), 0.99f);
        ASSERT_GE(hit.triangleIndex, 0);
        // The UV map is defined in mesh space, so the hit is taken back through position, turn and
        // scale before it is compared.
        const Vector2 expected = SphereUv(transform->InverseTransformPoint(hit.point));
        EXPECT_NEAR(hit.textureCoord.x, expected.x, 2e-3f);
        EXPECT_NEAR(hit.textureCoord.y, expected.y, 2e-3f);
    }

    // A mirrored sphere still shows its outside to the ray, with the mirrored UV.
    transform->SetEulerAngles(Vector3(0.f));
    // A negative scale on one axis reverses the winding seen in the world. If the front-face test
    // ignored that, the ray would pass the near side and hit the far one.
    transform->SetLocalScale({-2.f, 2.f, 2.f});
    // The collider has already been cast against, so the new turn and scale must be brought in
    // before the next ray.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(transform->Position() + Vector3(5.f, 0.f, 0.f), Vec3::left, hit));
    EXPECT_NEAR(hit.distance, 4.f, 0.01f);
    // The hit lies at longitude pi in mesh space, half a turn from +x, hence u = 0.5.
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, 2e-3f) << "world +x is the mesh's -x";
}

TEST(Raycast, PrimitivesReportDistanceAndNormal)
{
    struct Case
    {
        const char* name;
        void (*make)(GameObject&);
        float distance; // along +z from z = -5 to the shape at the origin
    };
    // The distance is 5 less the shape's reach toward the ray. The box is 2 deep, so 5 - 1 = 4,
    // and the sphere gives 5 - 0.75 = 4.25.
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>()->SetSize({1.f, 1.f, 2.f}); }, 4.f},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.75f); }, 4.25f},
        {"capsule along z", [](GameObject& o) {
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->SetDirection(2);
             // The height counts the round caps: half of 3 reaches z = -1.5, so the distance is
             // 3.5. With caps added on top it would be 3.
             capsule->SetHeight(3.f);
             capsule->SetRadius(0.5f);
         }, 3.5f},
        {"box with centre", [](GameObject& o) {
             auto* box = o.AddComponent<BoxCollider>();
             // The default box is 1 deep, so moving its centre to z = 1 puts the near face at 0.5
             // and the distance at 5.5.
             box->SetCenter({0.f, 0.f, 1.f});
         }, 5.5f},
    };
    for (const Case& c : cases)
    {
        // A new world for each case, so the previous shape doesn't stand in the ray's way.
        TestWorld world;
        c.make(*GameObject::Create(c.name));
        RaycastHit hit;
        // The direction has length 2 on purpose: the distance must come back in world units, not
        // in multiples of the direction.
        ASSERT_TRUE(Physics::Raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 2.f}, hit)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.point.z, c.distance - 5.f, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f) << c.name;
        // Only triangle meshes have a triangle and UV to report; primitives leave -1 and zero.
        EXPECT_EQ(hit.triangleIndex, -1) << c.name;
        EXPECT_EQ(hit.textureCoord, Vector2(0.f)) << c.name;
    }
}

TEST(Raycast, LayerMasksChooseWhatIsHit)
{
    TestWorld world;
    // GetMask finds layers by name, so slot 9 needs its name before the cases below are built.
    LayerMask::SetLayerName(9, "Lips");
    auto place = [](const char* name, float z, int layer) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({0.f, 0.f, z});
        object->SetLayer(layer);
        object->AddComponent<BoxCollider>()->SetSize({1.f, 1.f, 0.1f});
        return object;
    };
    place("Tool", 0.f, 2); // on "Ignore Raycast"
    place("Face", 1.f, 0);
    place("Lips", 2.f, 9);
    const Ray ray({0.f, 0.f, -5.f}, Vec3::forward);

    struct Case
    {
        int mask;
        const char* first;
    };
    // All three boxes lie on the ray, so `first` is the nearest one the mask lets through. A
    // masked-out box doesn't block those behind it.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "Face"},
        {Physics::AllLayers, "Tool"},
        {LayerMask::GetMask({"Lips"}), "Lips"},
        {LayerMask::GetMask({"Default", "Lips"}), "Face"},
        {LayerMask::GetMask({"Ignore Raycast"}), "Tool"},
    };
    for (const Case& c : cases)
    {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, c.mask)) << c.first;
        EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.first);
    }
    RaycastHit none;
    // None of the three boxes is on this layer, so the ray passes them all.
    EXPECT_FALSE(Physics::Raycast(ray, none, Physics::Infinity, LayerMask::GetMask({"Water"})));

    // The boxes are 0.1 thick, so their near faces are 4.95, 5.95 and 6.95 away, and a reach of
    // 6.5 takes in two.
    const std::vector<RaycastHit> all = Physics::RaycastAll(ray, 6.5f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 2u) << "the lips at 7 m are out of reach";
    EXPECT_EQ(all[0].collider->GetGameObject()->Name(), "Tool");
    EXPECT_EQ(all[1].collider->GetGameObject()->Name(), "Face");
    LayerMask::SetLayerName(9, "");
}

TEST(Raycast, AllHitsGivesOneHitPerColliderNearestFirst)
{
    TestWorld world;
    // The far sphere is created first, so a list in creation order would fail the checks below.
    MeshObject("Far", physics_test::SphereMesh(16, 8), {0.f, 0.f, 4.f});
    MeshObject("Near", physics_test::SphereMesh(16, 8), {0.f, 0.f, 2.f});
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0.f, 0.f, -1.f}, Vec3::forward));
    ASSERT_EQ(hits.size(), 2u) << "front faces only, one each";
    EXPECT_EQ(hits[0].collider->GetGameObject()->Name(), "Near");
    // The near face is at z = 2 - 0.5 = 1.5, which is 2.5 from the ray's start at -1.
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.01f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 0.01f);
}

TEST(Raycast, SeesMovedDisabledAndSwappedColliders)
{
    TestWorld world;
    MeshCollider* collider = MeshObject("Nail", physics_test::QuadMesh());
    const Ray ray({0.f, 0.f, -1.f}, Vec3::forward);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));

    collider->GetTransform()->SetPosition({3.f, 0.f, 0.f});
    // No SyncTransforms here: the step alone has to carry the move over.
    world.Step(1, 0.02f);
    EXPECT_FALSE(Physics::Raycast(ray, hit)) << "moved away at the physics step";
    collider->GetTransform()->SetPosition(Vector3(0.f));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(ray, hit)) << "SyncTransforms brings a move in at once";

    collider->SetEnabled(false);
    // No step or sync comes in between, so switching a collider off must take it out of queries at
    // once.
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    collider->SetEnabled(true);

    // A new mesh is read when assigned: a quad moved up by 2 no longer covers the ray.
    auto moved = physics_test::QuadMesh();
    std::vector<Vector3> vertices = moved->Vertices();
    for (Vector3& v : vertices)
        v.y += 2.f;
    moved->SetVertices(vertices);
    collider->SetSharedMesh(moved);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    collider->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(ray, hit)) << "a mesh collider without a mesh is inert";

    collider->SetSharedMesh(physics_test::SphereMesh(16, 8));
    // A convex collider is cast against as a solid hull, so the hit lies on its surface at z =
    // -0.5 but belongs to no triangle.
    collider->SetConvex(true);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.triangleIndex, -1) << "convex colliders report no triangle";
    EXPECT_NEAR(hit.distance, 0.5f, 0.02f);
}

TEST(Raycast, AMeshChangedInPlaceIsReadAgainWhenAssigned)
{
    // Cooks are kept for meshes assigned again unchanged; a change in place must not reuse them.
    TestWorld world;
    // Both colliders hold this one Mesh object, so a change to it could reach either of them.
    auto mesh = physics_test::QuadMesh();
    MeshCollider* first = MeshObject("First", mesh);
    MeshCollider* second = MeshObject("Second", mesh, {5.f, 0.f, 0.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({5.f, 0.f, -1.f}, Vec3::forward), hit));
    EXPECT_EQ(hit.collider, second);

    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices)
        v.y += 2.f;
    mesh->SetVertices(vertices);
    // The pointer is the one already assigned, so comparing pointers alone would miss the change.
    // What counts is that the vertices have been set since.
    first->SetSharedMesh(mesh);
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Ray({0.f, 0.f, -1.f}, Vec3::forward), hit)) << "the moved quad is read";
    // The quad now covers y from 1.5 to 2.5.
    EXPECT_TRUE(Physics::Raycast(Ray({0.f, 2.f, -1.f}, Vec3::forward), hit));
    EXPECT_TRUE(Physics::Raycast(Ray({5.f, 0.f, -1.f}, Vec3::forward), hit)) << "the other keeps what it read";
}

TEST(Raycast, UnloadingUnusedAssetsDropsTheCooksOfMeshesThatAreGone)
{
    TestWorld world;
    auto kept = physics_test::QuadMesh();
    auto gone = physics_test::QuadMesh();
    // The shared pointer returned here is dropped at once, so only another owner, such as a store
    // of cooks, can keep the cook alive.
    const std::weak_ptr<const CookedMesh> keptCook = CookedMesh::Cook(*kept);
    const std::weak_ptr<const CookedMesh> goneCook = CookedMesh::Cook(*gone);
    gone.reset();

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(goneCook.expired());
    // Checked with ASSERT because the next line compares against lock(), which is null once the
    // cook has expired.
    ASSERT_FALSE(keptCook.expired());
    EXPECT_EQ(CookedMesh::Cook(*kept), keptCook.lock()) << "a live mesh's cook is still shared";
}

TEST(Raycast, ACookIsDroppedOnceItsMeshIsGoneOrChanged)
{
    TestWorld world;
    auto baked = physics_test::QuadMesh();
    auto gone = physics_test::QuadMesh();
    const std::weak_ptr<const CookedMesh> oldCook = CookedMesh::Cook(*baked);
    const std::weak_ptr<const CookedMesh> goneCook = CookedMesh::Cook(*gone);
    gone.reset();
    std::vector<Vector3> vertices = baked->Vertices();
    // One moved corner is enough to make the earlier cook out of date.
    vertices[0].x -= 1.f;
    baked->SetVertices(vertices);
    // Held as a shared pointer so that the last comparison is with a living cook. By the end of
    // this call both older cooks must be gone, without UnloadUnusedAssets.
    const std::shared_ptr<const CookedMesh> newCook = CookedMesh::Cook(*baked);
    EXPECT_TRUE(oldCook.expired()) << "an older version is never asked for again";
    EXPECT_TRUE(goneCook.expired());
    EXPECT_EQ(CookedMesh::Cook(*baked), newCook);
}

TEST(Raycast, CameraRayPicksTheSlotUnderAScreenPoint)
{
    TestWorld world;
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform()->SetPosition({0.f, 1.f, -6.f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetAspect(9.f / 16.f);
    std::vector<GameObject*> slots;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
        // Centres are 1 apart in x and the boxes 0.4 wide, so they don't overlap.
        slot->GetTransform()->SetPosition({-1.f + float(i), 1.f + 0.5f * float(i), 0.f});
        slot->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f));
        slots.push_back(slot);
    }
    for (GameObject* slot : slots)
    {
        // A round trip: the slot's centre goes to the screen and back into a ray. An error in just
        // one of the two conversions, such as a flipped y or a wrong aspect, would miss the slot.
        const Vector3 screen = camera->WorldToScreenPoint(slot->GetTransform()->Position());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(screen), hit, 100.f)) << slot->Name();
        EXPECT_EQ(hit.collider->GetGameObject(), slot);
    }
}

TEST(Raycast, HitOnABodyReportsTheBodysTransform)
{
    TestWorld world;
    GameObject* tool = GameObject::Create("Tool");
    auto* body = tool->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // The tip has a collider but no body of its own, so it belongs to the one on its parent.
    GameObject* tip = GameObject::Create("Tip", tool->GetTransform());
    tip->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.f, 0.f, -2.f}, Vec3::forward), hit));
    EXPECT_EQ(hit.collider->GetGameObject(), tip);
    EXPECT_EQ(hit.GetRigidbody(), body);
    // The hit's transform is the body's, while the collider still leads to the child that was
    // struck.
    EXPECT_EQ(hit.GetTransform(), tool->GetTransform());
}
