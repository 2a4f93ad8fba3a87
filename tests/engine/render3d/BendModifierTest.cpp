#include "engine/render3d/BendModifier.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace
{
// A strip along x from -0.1 to 0.1 in steps of 0.05, facing -z.
std::shared_ptr<Mesh> StripMesh()
{
    auto mesh = std::make_shared<Mesh>("Strip");
    std::vector<Vector3> vertices;
    for (int i = -2; i <= 2; ++i)
        vertices.push_back({0.05f * float(i), 0.f, 0.f});
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3(0.f, 0.f, -1.f)));
    return mesh;
}

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class BendTest : public testing::Test
{
protected:
    BendTest()
    {
        GameObject* object = GameObject::Create("NoseStrip");
        filter = object->AddComponent<MeshFilter>();
        filter->SetMesh(StripMesh());
        bend = object->AddComponent<BendModifier>();
        // A quarter turn over 0.05 of length, then straight on.
        bend->SetRadius(radius);
        bend->SetAngle(90.f);
        bend->MeshChanged();
    }
    Vector3 Vertex(int i) const { return filter->SharedMesh()->Vertices()[size_t(i)]; }

    TestWorld world;
    MeshFilter* filter = nullptr;
    BendModifier* bend = nullptr;
    const float radius = 0.1f / Mathf::PI;
};

TEST_F(BendTest, VerticesPastTheFoldLineCurlAndRunOn)
{
    world.Step();
    ExpectNear(Vertex(0), {-0.1f, 0.f, 0.f}); // behind the line: untouched
    ExpectNear(Vertex(2), {0.f, 0.f, 0.f});
    ExpectNear(Vertex(3), {radius, 0.f, radius});         // a quarter turn round the cylinder
    ExpectNear(Vertex(4), {radius, 0.f, radius + 0.05f}); // then straight up
    ExpectNear(filter->SharedMesh()->Normals()[4], {1.f, 0.f, 0.f});
    ExpectNear(filter->SharedMesh()->Normals()[0], {0.f, 0.f, -1.f});

    // Halfway along the arc: an eighth of a turn.
    const Vector3 half = bend->BendPoint({0.025f, 0.3f, 0.f});
    ExpectNear(half, {radius * std::sin(Mathf::PI / 4.f), 0.3f, radius * (1.f - std::cos(Mathf::PI / 4.f))});
    // A negative angle curls the other way; thickness is kept across the fold (a point on the
    // inner side turns on a smaller circle).
    bend->SetAngle(-90.f);
    ExpectNear(bend->BendPoint({0.05f, 0.f, 0.f}), {radius, 0.f, -radius});
    ExpectNear(bend->BendPoint({0.05f, 0.f, -0.01f}), {radius - 0.01f, 0.f, -radius});
}

TEST_F(BendTest, OffsetAndGizmoRotationMoveTheFoldLine)
{
    bend->SetOffset({0.05f, 0.f, 0.f});
    world.Step();
    ExpectNear(Vertex(3), {0.05f, 0.f, 0.f});
    ExpectNear(Vertex(4), {0.05f + radius, 0.f, radius});

    // Turned half round: the other end curls.
    bend->SetOffset({0.f, 0.f, 0.f});
    bend->SetGizmoRotation({0.f, 0.f, 180.f});
    world.Step();
    ExpectNear(Vertex(4), {0.1f, 0.f, 0.f});
    ExpectNear(Vertex(1), {-radius, 0.f, radius});
}

TEST_F(BendTest, DisabledKeepsItsShapeAndANewMeshIsBentFromItsRest)
{
    world.Step();
    bend->SetEnabled(false);
    bend->SetOffset({0.1f, 0.f, 0.f});
    world.Step();
    ExpectNear(Vertex(3), {radius, 0.f, radius}); // frozen
    bend->SetEnabled(true);
    world.Step();
    ExpectNear(Vertex(3), {0.05f, 0.f, 0.f});

    // The tool gives the object its own copy of the template's mesh and says so.
    std::shared_ptr<Mesh> old = filter->SharedMesh();
    auto replacement = StripMesh();
    filter->SetMesh(replacement);
    bend->SetOffset({0.f, 0.f, 0.f});
    bend->MeshChanged();
    world.Step();
    ExpectNear(replacement->Vertices()[3], {radius, 0.f, radius});
    ExpectNear(old->Vertices()[3], {0.05f, 0.f, 0.f}); // the old mesh is left alone
}

TEST_F(BendTest, SetUpDisabledStaysAtRestAndEnablingShowsTheLatestOffset)
{
    // A peelable mask: told its mesh and disabled before its first frame; its offset keeps
    // changing while it is disabled; the bend shows only once it is enabled.
    bend->SetOffset({0.1f, 0.f, 0.f});
    bend->SetEnabled(false);
    world.Step();
    for (float offset : {0.09f, 0.06f, 0.f})
    {
        bend->SetOffset({offset, 0.f, 0.f});
        world.Step();
        ExpectNear(Vertex(3), {0.05f, 0.f, 0.f});
        ExpectNear(Vertex(4), {0.1f, 0.f, 0.f});
    }
    bend->SetEnabled(true);
    world.Step();
    ExpectNear(Vertex(3), {radius, 0.f, radius});
}

} // namespace
