/*
 * Checks the stateless helpers one by one: interface hit tests, material lookup and instancing,
 * random choice with exclusions, line smoothing and mesh volume. Tests that need scene objects
 * build them in their own test world, while the line test works on plain points. Expected values
 * come from small shapes that can be worked out by hand.
 */
#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Shader.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Each call makes a new material, so the tests can tell materials apart by pointer even when their
// names are alike.
std::shared_ptr<engine::Material> Named(const char* name)
{
    auto material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Lit"));
    material->SetName(name);
    return material;
}

// A bare graphic that gives the raycaster something to hit.
class Panel : public engine::Graphic
{
    ENGINE_COMPONENT(Panel)
};

TEST(UtilsTest, PointerOverTheInterface)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540, 960})) << "no event system";

    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* button = engine::GameObject::Create<engine::RectTransform>("Button", canvas->GetTransform());
    auto* rect = static_cast<engine::RectTransform*>(button->GetTransform());
    // Both anchors sit at the parent's middle, which is (540, 960) on this screen, so the first
    // point hits the panel and (100, 100) lies far outside its 200 by 100 area.
    rect->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
    rect->SetSizeDelta({200, 100});
    button->AddComponent<Panel>();
    // No step runs before the queries, so the layout has to be brought up to date here.
    engine::Canvas::ForceUpdateCanvases();

    EXPECT_TRUE(Utils::IsPointerOverUIObject({540, 960}));
    EXPECT_FALSE(Utils::IsPointerOverUIObject({100, 100}));
}

TEST(UtilsTest, FindMaterialByNameInAnyCase)
{
    engine::TestWorld world;
    auto* renderer = engine::GameObject::Create("Face")->AddComponent<engine::MeshRenderer>();
    const auto hair = Named("Hair");
    const auto skin = Named("Face_SKIN_mat");
    // "Skin2" also contains the searched text; the match in the earlier slot must win.
    renderer->SetSharedMaterials({hair, skin, Named("Skin2")});
    EXPECT_EQ(Utils::FindMaterial(*renderer, "skin"), skin);
    EXPECT_EQ(Utils::FindMaterial(*renderer, "HAIR"), hair);
    EXPECT_EQ(Utils::FindMaterial(*renderer, "lips"), nullptr);
}

TEST(UtilsTest, MaterialInstancesBelongToOneObject)
{
    engine::TestWorld world;
    const auto shared = Named("Skin");
    engine::GameObject* root = engine::GameObject::Create("Customer");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    engine::GameObject* child = engine::GameObject::Create("Head", root->GetTransform());
    auto* head = child->AddComponent<engine::MeshRenderer>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->GetTransform());
    auto* off = hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
    // All four start with the same material, so a changed pointer afterwards means that the
    // renderer got its own instance.
    for (engine::MeshRenderer* renderer : {own, head, off, other})
        renderer->SetSharedMaterial(shared);

    Utils::CreateMaterialInstances(*root);
    EXPECT_NE(own->SharedMaterial(), shared);
    EXPECT_NE(head->SharedMaterial(), shared);
    EXPECT_NE(own->SharedMaterial(), head->SharedMaterial());
    EXPECT_EQ(off->SharedMaterial(), shared) << "switched-off parts are skipped";
    EXPECT_EQ(other->SharedMaterial(), shared);
}

TEST(UtilsTest, RandomNumberExcept)
{
    engine::TestWorld world(3);
    // The upper bound is exclusive: 0 to 3 without 1 leaves 0 and 2. Replacing a drawn 1 by a
    // fixed neighbour would give shares of one and two thirds, far outside the 0.03 tolerance.
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        counts[Utils::RandomNumberExcept(0, 3, {1})]++;
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0] / 4000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.03);
}

TEST(UtilsTest, SmoothLine)
{
    using engine::Vector3;
    const std::vector<Vector3> two{{0, 0, 0}, {10, 0, 0}};
    // A length of 10 at segment size 3 is cut into three equal parts, which puts two new points
    // between the ends.
    const std::vector<Vector3> line = Utils::SmoothLine(two, 3.0f);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line.front(), two.front());
    EXPECT_EQ(line.back(), two.back());
    EXPECT_NEAR(line[1].x, 10.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(line[2].x, 20.0f / 3.0f, 1e-4f);

    // Input points stay, a short stretch gets nothing, the curve bends smoothly through a corner.
    const std::vector<Vector3> corner{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}};
    const std::vector<Vector3> bent = Utils::SmoothLine(corner, 1.0f);
    // The stretch of length 4 gets three points, at indices 1 to 3, and the stretch of length 1
    // gets none, so the corner lands at 4 and the end at 5.
    ASSERT_EQ(bent.size(), 3u + 3u);
    EXPECT_EQ(bent[0], corner[0]);
    EXPECT_EQ(bent[4], corner[1]);
    EXPECT_EQ(bent[5], corner[2]);
    // This is the last point before the corner; a straight, even split would put it at exactly (3,
    // 0, 0).
    EXPECT_GT(bent[3].x, 3.0f);
    EXPECT_LT(bent[3].y, 0.0f) << "the spline swings out before the corner";

    EXPECT_TRUE(Utils::SmoothLine({}, 1.0f).empty());
    EXPECT_EQ(Utils::SmoothLine(two, 0.0f).size(), 2u) << "no segment size, no curve points";
}

TEST(UtilsTest, VolumeOfAClosedCube)
{
    engine::TestWorld world;
    engine::Mesh cube;
    cube.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    // Two triangles per face, ordered so that their normals point outwards; 0, 2, 1 on the z = 0
    // face, for instance, points towards negative z.
    std::vector<int> outward{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                             3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    cube.SetTriangles(outward);
    EXPECT_NEAR(Utils::VolumeOfMesh(cube), 1.0f, 1e-5f);
    // Swapping two corners turns each triangle round and negates its signed volume, so the sum
    // changes sign while the mesh volume must stay positive.
    for (size_t i = 0; i < outward.size(); i += 3)
        std::swap(outward[i + 1], outward[i + 2]);
    cube.SetTriangles(outward);
    EXPECT_NEAR(Utils::VolumeOfMesh(cube), 1.0f, 1e-5f) << "either winding";
    // The triangle and the origin span a corner of the unit cube, whose volume is a sixth of the
    // determinant 1.
    EXPECT_FLOAT_EQ(Utils::SignedVolumeOfTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f / 6.0f);
}
} // namespace
