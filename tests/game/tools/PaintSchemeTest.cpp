/*
 * Builds a small mask rig and drives the shared stamping through a probe tool, without a finger or
 * a face. One test counts the stamps a path leaves, the other renders the mask, copies it back and
 * reads single texels. A stroke carries on from the tool's last stamp, so the strokes within a
 * test depend on their order, while a new scene starts from nothing.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/core/LevelData.h"
#include "game/tools/paint/PaintTool.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using engine::GameObject;
using engine::Vector3;

constexpr int kMaskLayer = 9;

// A painting tool with nothing of its own, to drive the shared stamping directly.
class ProbePaint : public PaintTool
{
    ENGINE_COMPONENT(ProbePaint)
public:
    // The overrides stay empty so that what the tests see comes from the stamping they call and
    // not from a tool's own steps.
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
    using PaintTool::GenerateRenderTexture;
    using PaintTool::LayStamp;
    using PaintTool::RenderMask;
    using PaintTool::StrokeTo;
    using PaintTool::UpdateMaskTexture;
};

// The mask rig as the content sets it up: stamps under a container, an orthographic camera of
// size 0.5 centred on it, a soft round 32 x 32 stamp in the pool.
struct PaintScene
{
    PaintScene()
    {
        GameObject* holder = GameObject::Create("Templates");
        // The stamp is only a template for the pool. Under an inactive parent it is not drawn
        // itself, so it adds no paint to the mask.
        holder->SetActive(false);
        GameObject* stampObject = GameObject::Create("Stamp", holder->GetTransform());
        stampObject->SetLayer(kMaskLayer);
        auto* stamp = stampObject->AddComponent<engine::SpriteRenderer>();
        auto texture = std::make_shared<engine::Texture2D>(32, 32);
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                // Distance from the texel's centre to the middle, as a share of the radius. Texel
                // (15, 15) is 0.71 / 16 = 0.044 away and gets alpha 243; the corners lie beyond 1
                // and are clamped to 0, which makes the square round.
                const float d = std::hypot(x + 0.5f - 16.f, y + 0.5f - 16.f) / 16.f;
                pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d, 0.f, 1.f)));
            }
        texture->SetPixels32(pixels);
        texture->Apply();
        // 32 pixels to the unit make the sprite one unit wide, with its pivot in the middle.
        stamp->SetSprite(std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 32.f, 32.f), engine::Vector2(0.5f), 32.f));

        GameObject* poolObject = GameObject::Create("BrushPool");
        // The pool's object stays inactive until its container and template are assigned, so it is
        // not switched on half set up.
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<ToolBurshObjectPool>();
        pool->PoolContainer = GameObject::Create("Pool")->GetTransform();
        pool->_objectToPool = stamp;
        poolObject->SetActive(true);

        engine::Transform* container = GameObject::Create("PaintContainer")->GetTransform();
        container->SetPosition({20.f, 0.f, 0.f});
        container->GetGameObject()->SetLayer(kMaskLayer); // the stamps take their container's layer
        GameObject* cameraObject = GameObject::Create("MaskCamera", container);
        cameraObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the height, so the view spans -0.5 to 0.5 about the container, and a UV
        // maps to a local point by taking 0.5 from it.
        camera->SetOrthographicSize(0.5f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // On black, a texel that no stamp touched reads red 0, which the texel test relies on.
        camera->SetBackgroundColor(engine::Color::black);
        camera->SetCullingMask(1 << kMaskLayer);

        tool = GameObject::Create("Tool")->AddComponent<ProbePaint>();
        tool->m_PaintContainer = container;
        tool->m_MaskCamera = camera;
        tool->m_brushPool = pool;
        // Twelve texels of a mask 256 wide, or 0.046875 units. The spacing of 0.0375 in the stroke
        // test is 0.8 of this.
        tool->m_brushSize = 12.f / 256.f;
        tool->GenerateRenderTexture();
    }

    // Moves the stroke to a point in the container's space and returns how many stamps that laid;
    // the callback places them in red, the channel the tests read.
    int Stroke(Vector3 to)
    {
        return tool->StrokeTo(to, tool->brushSize, [this](const Vector3& at) { tool->LayStamp(at, engine::Color::red, false); });
    }

    // Declared first, so the world exists before the constructor's body creates objects in it. The
    // two pointers below only refer to objects there and own nothing.
    engine::TestWorld world;
    ToolBurshObjectPool* pool = nullptr;
    ProbePaint* tool = nullptr;
};

TEST(PaintScheme, StampsFollowThePathHalfASpacingApart)
{
    PaintScene scene;
    struct Case
    {
        const char* what;
        Vector3 to;
        int stamps;
    };
    // From the stroke's first point (0, 0): about 2 D / 0.0375 stamps for a move of D.
    const Case cases[] = {
        {"the first hit only starts the stroke", {0.f, 0.f, 0.f}, 0},
        {"a finger that stays lays none", {0.f, 0.f, 0.f}, 0},
        {"a move within the spacing lays none", {0.03f, 0.f, 0.f}, 0},
        {"a move of 0.33", {0.33f, 0.f, 0.f}, 16},
        {"back along y by 0.15", {0.33f, 0.15f, 0.f}, 7},
    };
    int total = 0;
    // The counts fit steps of 0.01875 taken while more than 0.0375 remains. For 0.33 that is 16
    // stamps, the last at 0.30; from there to (0.33, 0.15) is 0.153, which gives 7.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int laid = scene.Stroke(c.to);
        EXPECT_EQ(laid, c.stamps);
        total += laid;
    }
    // The stamps stay active in the pool after they are laid, so the count matches the sum over
    // the moves.
    EXPECT_EQ(int(scene.pool->ActiveCount()), total);
    EXPECT_EQ(scene.tool->m_PaintContainer->ChildCount(), total + 1); // and the camera

    // After the put-away the next stroke starts again with a hit that lays nothing; a stroke not
    // put away goes on in a straight streak from its last stamp.
    const Vector3 last = scene.tool->lastUVWorldPoint;
    EXPECT_NEAR(last.x, 0.33f, 0.0376f);
    // From the last stamp near (0.326, 0.129) the way is 0.526 long, hence 27 stamps.
    EXPECT_EQ(scene.Stroke(Vector3(-0.2f, 0.15f, 0.f)), 27);
    scene.tool->isBrushReady = false;
    EXPECT_EQ(scene.Stroke(Vector3(0.3f, -0.3f, 0.f)), 0);
}

TEST(PaintScheme, AStampAtAUvLandsOnThatMaskTexel)
{
    PaintScene scene;
    const struct
    {
        float u, v;
    } uvs[] = {{0.25f, 0.75f}, {0.6f, 0.3f}};
    // LayStamp is called directly, so there is one stamp at each point and no stroke between them.
    // Neither v is 0.5, so a mask turned upside down would fail.
    for (const auto& uv : uvs)
        scene.tool->LayStamp(Vector3(uv.u - 0.5f, uv.v - 0.5f, 0.f), engine::Color::red, false);
    // The order matters: the camera must draw the stamps before the readable copy is taken from
    // its target.
    scene.tool->RenderMask();
    scene.tool->UpdateMaskTexture();
    const auto& copy = *scene.tool->m_MaskTexture2D;
    for (const auto& uv : uvs)
    {
        // The fraction is cut off: 0.25 and 0.75 give (64, 192), 0.6 and 0.3 give (153, 76).
        const int x = int(uv.u * 256.f), y = int(uv.v * 256.f);
        // The limit is below 255 because the stamp is soft: a texel's centre can lie 0.71 texels
        // from the stamp's, where a radius of 6 leaves about 0.88 of the alpha.
        EXPECT_GT(copy.Pixels().GetPixel32(x, y).r, 200) << x << "," << y;
        EXPECT_EQ(copy.Pixels().GetPixel32(x + 10, y + 10).r, 0) << "a stamp 12 texels wide stays near its texel";
    }
    // The middle lies far from both points, so paint here would mean that a stamp ignored its
    // position.
    EXPECT_EQ(copy.Pixels().GetPixel32(128, 128).r, 0);
}
} // namespace
