/*
 * Checks the vertices and indices that StreamGeometry builds from a sprite renderer and from a
 * line renderer. Each test sets up its objects in a fresh TestWorld, adds one renderer to an empty
 * StreamGeometry and reads the resulting lists directly. The line test also needs a camera,
 * because the strip is widened to face it.
 */
#include "engine/object/GameObject.h"
#include "engine/platform/StreamGeometry.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// A 100 x 50 pixel sprite at 100 pixels per unit, pivot at its left quarter: the quad runs
// from -0.25 to 0.75 across and -0.25 to 0.25 up.
struct FlipCase
{
    bool flipX;
    bool flipY;
    // Relative to the pivot; the test adds the renderer's position (1, 2) to it.
    Vector2 firstCorner; // bottom-left of the drawn quad
    Vector2 firstUv;
};

class SpriteQuadTest : public ::testing::TestWithParam<FlipCase>
{
};

TEST_P(SpriteQuadTest, MirrorsAboutThePivotKeepingEachCornersTexel)
{
    TestWorld world;
    auto texture = std::make_shared<Texture2D>(200, 100);
    // The rect covers pixels 100 to 200 of 200 across and 50 to 100 of 100 up, so its UVs run from
    // 0.5 to 1 on both axes.
    auto sprite = std::make_shared<Sprite>(texture, Rect(100.f, 50.f, 100.f, 50.f), Vector2(0.25f, 0.5f), 100.f);
    auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetFlipX(GetParam().flipX);
    renderer->SetFlipY(GetParam().flipY);
    renderer->GetTransform()->SetPosition(Vector3(1.f, 2.f, 3.f));

    StreamGeometry geometry;
    geometry.AddSprite(*renderer);
    ASSERT_EQ(geometry.vertices.size(), 4u);
    ASSERT_EQ(geometry.indices.size(), 6u);
    const GLStreamVertex& first = geometry.vertices[0];
    EXPECT_NEAR(first.position.x, 1.f + GetParam().firstCorner.x, 1e-5f);
    EXPECT_NEAR(first.position.y, 2.f + GetParam().firstCorner.y, 1e-5f);
    EXPECT_FLOAT_EQ(first.position.z, 3.f);
    EXPECT_NEAR(first.uv.x, GetParam().firstUv.x, 1e-5f);
    EXPECT_NEAR(first.uv.y, GetParam().firstUv.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Flips, SpriteQuadTest,
                         ::testing::Values(FlipCase{false, false, {-0.25f, -0.25f}, {0.5f, 0.5f}},
                                           FlipCase{true, false, {-0.75f, -0.25f}, {1.f, 0.5f}},
                                           FlipCase{false, true, {-0.25f, -0.25f}, {0.5f, 1.f}},
                                           FlipCase{true, true, {-0.75f, -0.25f}, {1.f, 1.f}}));

TEST(LineStripTest, WidthAndColourRunAlongTheLengthFacingTheCamera)
{
    TestWorld world;
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform()->SetPosition(Vector3(0.f, 0.f, -10.f));
    const Camera* camera = eye->AddComponent<Camera>();
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // Uneven segments: the middle point is a quarter of the way along.
    line->SetPositions({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {4.f, 0.f, 0.f}});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.f);
    line->SetStartColor(Color::black);
    line->SetEndColor(Color::white);

    StreamGeometry geometry;
    geometry.AddLine(*line, *camera);
    ASSERT_EQ(geometry.vertices.size(), 6u);
    EXPECT_EQ(geometry.indices.size(), 12u);
    // Two vertices per point, spread across the line in the view plane (along y here).
    EXPECT_NEAR(std::abs(geometry.vertices[0].position.y - geometry.vertices[1].position.y), 0.4f, 1e-5f);
    // The middle point is 1 of 4 units along, so the width is 0.4 * (1 - 0.25) = 0.3. Spreading it
    // by point index would give 0.2.
    EXPECT_NEAR(std::abs(geometry.vertices[2].position.y - geometry.vertices[3].position.y), 0.3f, 1e-5f);
    EXPECT_NEAR(geometry.vertices[4].position.y, geometry.vertices[5].position.y, 1e-5f);
    EXPECT_FLOAT_EQ(geometry.vertices[2].position.z, 0.f);
    EXPECT_NEAR(geometry.vertices[2].color.x, 0.25f, 1e-5f);
}
} // namespace
