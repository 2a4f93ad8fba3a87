/*
 * Checks how a beard strand is placed, bent, scaled and cut, and how strands are derived from a
 * mask mesh and a height map. BeardStage builds the scene: a face turned to the camera, a
 * CharacterBeard under it and one strand template. Grow passes a single strand to GenerateBeard
 * and returns the component of the copy, which the tests then pose or cut. The last two tests
 * cover the step before that: a texture becomes a HeightMap, and GenerateBeardMask uses a map to
 * choose the mask triangles that yield strands.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/beard/HeightmapFromTexture.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
// A beard on a customer turned to face the camera, with one strand template: a root carrying the
// strand component and a child hair with a box collider.
struct BeardStage
{
    BeardStage() : world(3u)
    {
        GameObject* face = GameObject::Create("Face");
        // Away from the world's origin, because a cut strand is thrown along the line from there
        // to the strand.
        face->GetTransform()->SetPosition(Vector3(0.f, -2.f, 6.f));
        face->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
        beard = GameObject::Create("Beard", face->GetTransform())->AddComponent<CharacterBeard>();
        GameObject* holder = GameObject::Create("Templates");
        // The inactive holder keeps the template itself from running. The strand's own active flag
        // stays set, so a copy under the active beard is live.
        holder->SetActive(false);
        GameObject* strand = GameObject::Create("Strand", holder->GetTransform());
        strand->AddComponent<BeardHairMono>();
        GameObject* hair = GameObject::Create("Hair", strand->GetTransform());
        // An offset on x and z shows that posing a strand replaces only the y of its children.
        hair->GetTransform()->SetLocalPosition(Vector3(0.2f, 0.f, 0.3f));
        hair->AddComponent<engine::BoxCollider>();
        beard->m_BeardHairTemplates = {strand};
    }

    // Expects a stage on which nothing has grown yet: the container then holds just this strand,
    // as child 0.
    BeardHairMono* Grow(const BeardHair& hair)
    {
        beard->GenerateBeard({hair});
        return beard->m_BeardContainer->GetChild(0)->GetGameObject()->GetComponent<BeardHairMono>();
    }

    engine::TestWorld world;
    CharacterBeard* beard = nullptr;
};

// Where a strand's hair points: its -y axis in the world.
Vector3 Hanging(const BeardHairMono& strand)
{
    return glm::normalize(strand.GetTransform()->TransformDirection(Vector3(0.f, -1.f, 0.f)));
}

// Vertices are not shared: each run of three makes one triangle, in the order given. The vertex
// count must therefore be a multiple of three, with one UV for each vertex.
std::shared_ptr<engine::Mesh> Triangles(std::vector<Vector3> vertices, std::vector<Vector2> uvs)
{
    auto mesh = std::make_shared<engine::Mesh>("Mask");
    std::vector<int> indexes;
    for (int i = 0; i < int(vertices.size()); ++i)
        indexes.push_back(i);
    mesh->SetVertices(std::move(vertices));
    // The count comes from the indexes, since the vertices have already been moved into the mesh.
    mesh->SetNormals(std::vector<Vector3>(indexes.size(), Vector3(0.f, 0.f, 1.f)));
    mesh->SetUv(std::move(uvs));
    mesh->SetTriangles(std::move(indexes));
    return mesh;
}

HeightMap Map(int size, float value)
{
    HeightMap map;
    map.rows = map.columns = size;
    // Values lie row by row, so a cell is at row * columns + column.
    map.values.assign(size_t(size * size), value);
    return map;
}
} // namespace

TEST(BeardRig, AStrandBendsFromItsNormalTowardStraightDownByTheGravity)
{
    // The strand's parent faces the camera (turned about y), so a normal out of the face (+z in
    // its space) points along world -z.
    struct Case
    {
        float gravity;
        Vector3 normal;
        Vector3 hanging;
    };
    // The gravity is a share between the normal's direction and straight down: 0 keeps the normal,
    // 1 hangs down, and 0.5 gives the direction midway, 45 degrees below world -z.
    const Case cases[] = {
        {0.f, Vector3(0.f, 0.f, 1.f), Vector3(0.f, 0.f, -1.f)},
        {1.f, Vector3(0.f, 0.f, 1.f), Vector3(0.f, -1.f, 0.f)},
        {0.5f, Vector3(0.f, 0.f, 1.f), glm::normalize(Vector3(0.f, -1.f, -1.f))},
        {2.f, Vector3(1.f, 0.f, 0.f), Vector3(0.f, -1.f, 0.f)}, // clamped to 1
        {0.f, Vector3(0.f, -1.f, 0.f), Vector3(0.f, -1.f, 0.f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gravity);
        BeardStage stage;
        BeardHairMono* strand = stage.Grow({Vector3(0.f), c.normal, 1.f, 1.f});
        // The offset differs from strand to strand, by at most 0.1 on each axis, hence a length of
        // at most 0.1 times the root of 3. It is cleared next and the strand posed again, so that
        // the direction depends on the case's gravity alone.
        EXPECT_LE(glm::length(strand->gravityOffset), std::sqrt(3.f) * 0.1f + 1e-6f);
        strand->gravityOffset = Vector3(0.f);
        strand->UpdateTransform(c.gravity, 1.f, 1.f);
        EXPECT_NEAR(glm::distance(Hanging(*strand), c.hanging), 0.f, 1e-4f);
    }
}

TEST(BeardRig, AStrandsChildrenHangFromItsOriginScaledToItsThicknessAndLength)
{
    BeardStage stage;
    stage.beard->m_Diameter = 2.f;
    stage.beard->m_Length = 0.5f;
    BeardHairMono* strand = stage.Grow({Vector3(0.01f, 0.02f, 0.03f), Vector3(0.f, 0.f, 1.f), 3.f, 0.8f});
    const engine::Transform* hair = strand->GetTransform()->GetChild(0);
    EXPECT_NEAR(glm::distance(hair->LocalScale(), Vector3(0.003f, 0.006f, 0.003f)), 0.f, 1e-7f);
    // The y is minus half the child's y scale, -0.006 / 2 = -0.003: a hair one unit high and
    // centred on itself then has its top at the strand's origin. The template's x and z are kept.
    EXPECT_NEAR(glm::distance(hair->LocalPosition(), Vector3(0.2f, -0.003f, 0.3f)), 0.f, 1e-7f);
    EXPECT_EQ(strand->GetTransform()->LocalPosition(), Vector3(0.01f, 0.02f, 0.03f));
    EXPECT_FALSE(hair->GetGameObject()->GetComponent<engine::BoxCollider>()->IsEnabled())
        << "the trimmer turns them on";
    EXPECT_EQ(strand->gravityValue, engine::Physics::Gravity());
    // Each strand gets its own spin, so only the range can be checked.
    for (float spin : {strand->fallingRotation.x, strand->fallingRotation.y, strand->fallingRotation.z})
    {
        EXPECT_GE(spin, -2.f);
        EXPECT_LE(spin, 2.f);
    }
}

TEST(BeardRig, ACutStrandIsThrownFromTheWorldsOriginByWhatItsLengthLacks)
{
    struct Case
    {
        float length;
        bool atOrigin;
        float throwAway; // along the unit vector from the origin to the strand
    };
    // The throw is 1 - length along the direction away from the origin: 0.5 is thrown outward by
    // 0.5, a full length of 1 not at all, and 1.5 by -0.5, back toward the origin.
    const Case cases[] = {{0.5f, false, 0.5f}, {1.f, false, 0.f}, {1.5f, false, -0.5f}, {0.5f, true, 0.f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        BeardStage stage;
        // The beard and the strand sit at zero in their parents, so moving the face puts the
        // strand at the world's origin. It has to happen before growing, as the throw is read
        // right after.
        if (c.atOrigin)
            stage.beard->GetTransform()->Parent()->SetPosition(Vector3(0.f));
        BeardHairMono* strand = stage.Grow({Vector3(0.f), Vector3(0.f, 0.f, 1.f), 1.f, c.length});
        const Vector3 position = strand->GetTransform()->Position();
        // At the origin there is no direction, and normalizing a zero vector would divide by zero;
        // the throw expected there is zero.
        const Vector3 away = c.atOrigin ? Vector3(0.f) : glm::normalize(position);
        EXPECT_NEAR(glm::distance(strand->initialThrow, away * c.throwAway), 0.f, 1e-6f);
    }
}

TEST(BeardRig, ACutStrandLeavesTheFaceFallsFasterAndIsGoneThreeSecondsLater)
{
    BeardStage stage;
    // A length of 1 leaves no throw (1 - 1 = 0), so the drop measured below is due to gravity
    // alone.
    BeardHairMono* strand = stage.Grow({Vector3(0.f), Vector3(0.f, 0.f, 1.f), 1.f, 1.f});
    // Reads as false once the object is destroyed, so it can still be asked after the strand is
    // gone.
    const engine::Ref<GameObject> object(strand->GetGameObject());
    const engine::Quaternion turn = strand->GetTransform()->Rotation();
    const Vector3 start = strand->GetTransform()->Position();
    strand->SetFalling();
    EXPECT_EQ(strand->GetTransform()->Parent(), nullptr);
    EXPECT_NEAR(glm::distance(strand->GetTransform()->Position(), start), 0.f, 1e-5f)
        << "the world pose is kept";
    EXPECT_LT(engine::QuaternionMath::Angle(strand->GetTransform()->Rotation(), turn), 1e-3f);

    // Each frame the drop grows by gravity x 0.5 x dt squared.
    const float dt = engine::TestWorld::kFrameTime;
    constexpr int kFrames = 10;
    stage.world.Step(kFrames);
    // The first frame does not move the strand, the second moves it by one step, the third by two:
    // ten frames add up to 0 + 1 + ... + 9 = 10 x 9 / 2 = 45 steps. With a gravity of -9.81 and
    // frames of 1/30 s that is about -0.25.
    const float fall = engine::Physics::Gravity().y * 0.5f * dt * dt * float(kFrames * (kFrames - 1) / 2);
    EXPECT_NEAR(strand->GetTransform()->Position().y - start.y, fall, 1e-4f);
    // Ten frames and 2.5 s make about 2.83 s since the cut; the next half second passes the 3 s
    // mark.
    stage.world.StepSeconds(2.5f);
    EXPECT_TRUE(object) << "still falling before 3 s";
    stage.world.StepSeconds(0.5f);
    EXPECT_FALSE(object);
}

TEST(BeardRig, AStyleWithoutStrandsBuildsAnEmptyContainer)
{
    BeardStage stage;
    // The container is made even with nothing to put in it, so its children can be counted without
    // a null check.
    stage.beard->GenerateBeard({});
    const engine::Transform* container = stage.beard->m_BeardContainer.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetGameObject()->Name(), "Trimmer Beard");
    EXPECT_EQ(container->Parent(), stage.beard->GetTransform());
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST(BeardRig, TheGeneratorTakesOneStrandPerTriangleCentreInsideTheMap)
{
    BeardStage stage;
    GameObject* maskObject = GameObject::Create("Mask", stage.beard->GetTransform());
    maskObject->GetTransform()->SetLocalPosition(Vector3(0.f, 0.1f, 0.f));
    // Scale and offset tell the spaces apart: positions are expected in the beard's space, so a
    // centre at (a/3, a/3) becomes (2a/3, 0.1 + 2a/3).
    maskObject->GetTransform()->SetLocalScale(Vector3(2.f));
    const float a = 0.01f;
    // 0, 1: the same centre twice; 2: its mean UV at u = 1 (outside the map); 3: an ordinary one;
    // 4: where the map is low.
    maskObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(Triangles(
        {Vector3(0.f), Vector3(a, 0.f, 0.f), Vector3(0.f, a, 0.f), Vector3(0.f), Vector3(0.f, a, 0.f),
         Vector3(a, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), Vector3(1.f + a, 0.f, 0.f), Vector3(1.f, a, 0.f),
         Vector3(2.f, 0.f, 0.f), Vector3(2.f + a, 0.f, 0.f), Vector3(2.f, a, 0.f), Vector3(3.f, 0.f, 0.f),
         Vector3(3.f + a, 0.f, 0.f), Vector3(3.f, a, 0.f)},
        {Vector2(0.1f), Vector2(0.1f), Vector2(0.1f), Vector2(0.1f), Vector2(0.1f), Vector2(0.1f),
         Vector2(1.f, 0.5f), Vector2(1.f, 0.5f), Vector2(1.f, 0.5f), Vector2(0.4f, 0.8f), Vector2(0.4f, 0.8f),
         Vector2(0.4f, 0.8f), Vector2(0.9f, 0.1f), Vector2(0.9f, 0.1f), Vector2(0.9f, 0.1f)}));
    stage.beard->m_Mask = maskObject->AddComponent<engine::MeshRenderer>();
    // A straight curve from 0 to 1 returns its input, so a strand's length equals the map's value,
    // 0.8.
    stage.beard->m_LengthCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    // A texture twice as wide as high: its grid is 4 x 4, and rows count in the grid's own size.
    engine::Texture2D texture(4, 2);
    HeightMap map = Map(4, 0.8f);
    // UV (0.9, 0.1) falls into column floor(0.9 x 4) = 3 of row floor(0.1 x 4) = 0.
    map.values[size_t(0 * 4 + 3)] = 0.05f; // the cell of triangle 4
    // Triangle 3 has UV (0.4, 0.8): column 1 and row floor(0.8 x 4) = 3, which holds 0.8. Counted
    // in the texture's height the row would be floor(0.8 x 2) = 1, and this low cell would lose
    // the strand.
    map.values[size_t(1 * 4 + 1)] =
        0.05f; // where rows counted in the texture's height would look for triangle 3
    const std::vector<BeardHair> hairs = stage.beard->GenerateBeardMask(&texture, &map);
    ASSERT_EQ(hairs.size(), 2u);
    EXPECT_NEAR(glm::distance(hairs[0].position, Vector3(2.f * a / 3.f, 0.1f + 2.f * a / 3.f, 0.f)), 0.f,
                1e-6f);
    EXPECT_NEAR(glm::distance(hairs[1].position, Vector3(2.f * (2.f + a / 3.f), 0.1f + 2.f * a / 3.f, 0.f)),
                0.f, 1e-5f);
    EXPECT_FLOAT_EQ(hairs[1].length, 0.8f);
    EXPECT_EQ(hairs[1].diameter, 1.f);
    // The normal comes out in world space: out of a face turned to the camera.
    EXPECT_NEAR(glm::distance(hairs[1].normal, Vector3(0.f, 0.f, -1.f)), 0.f, 1e-5f);

    // No map or no texture: nothing, logged.
    EXPECT_TRUE(stage.beard->GenerateBeardMask(nullptr, &map).empty());
    EXPECT_TRUE(stage.world.Log().Contains(engine::LogType::Error, "no height map"));
}

TEST(BeardRig, HeightMapsAreTheLuminanceOfASquareGridAsWideAsTheTexture)
{
    engine::TestWorld world;
    engine::Texture2D square(2, 2);
    square.SetPixel(0, 0, engine::Color(1.f, 0.f, 0.f));
    square.SetPixel(1, 0, engine::Color(0.f, 1.f, 0.f));
    square.SetPixel(0, 1, engine::Color(0.f, 0.f, 1.f));
    square.SetPixel(1, 1, engine::Color(1.f, 1.f, 1.f));
    const HeightMap map = HeightmapFromTexture::GenerateHeightmap(square);
    ASSERT_EQ(map.rows, 2);
    ASSERT_EQ(map.columns, 2);
    // At takes the row first, SetPixel the column: At(0, 1) is the green pixel set at (1, 0). The
    // three weights add up to 1, so white gives 1.
    EXPECT_NEAR(map.At(0, 0), 0.299f, 1e-6f);
    EXPECT_NEAR(map.At(0, 1), 0.587f, 1e-6f);
    EXPECT_NEAR(map.At(1, 0), 0.114f, 1e-6f);
    EXPECT_NEAR(map.At(1, 1), 1.f, 1e-5f);

    // Four wide, two high: resampled to 4 x 4. Bilinear: row y reads fy = y x 1 / 4.
    engine::Texture2D wide(4, 2);
    // All columns hold the same two values, so only the row can change a result.
    for (int x = 0; x < 4; ++x)
    {
        wide.SetPixel(x, 0, engine::Color::black);
        wide.SetPixel(x, 1, engine::Color::white);
    }
    const HeightMap bilinear = HeightmapFromTexture::GenerateHeightmap(wide);
    ASSERT_EQ(bilinear.rows, 4);
    for (int y = 0; y < 4; ++y)
        EXPECT_NEAR(bilinear.At(y, 1), float(y) * 0.25f, 1e-5f) << y;
    wide.SetFilterMode(engine::FilterMode::Point);
    const HeightMap point = HeightmapFromTexture::GenerateHeightmap(wide);
    for (int y = 0; y < 4; ++y)
        EXPECT_NEAR(point.At(y, 2), y < 2 ? 0.f : 1.f, 1e-5f) << y; // row floor(y x 2 / 4)
}
