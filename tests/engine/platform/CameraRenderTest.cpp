/*
 * Renders small scenes on a 64 x 64 headless screen and compares single captured pixels with the
 * colours that cameras, materials and built-in shaders should give. The fixture makes a fresh
 * world and one camera for each test; a test adds quads or a line, changes a setting and reads a
 * pixel from the next frame. Probes near the middle fall on the geometry and those in the corners
 * on the background, so moving the camera or resizing the quad would invalidate the coordinates.
 * Where OpenGL can't start, the tests are skipped.
 */
#include "CaptureProbe.h"

#include "engine/core/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace
{
const Color kBackground(0.1f, 0.2f, 0.3f, 1.f);

// A 64 x 64 screen, a camera at -z looking at the origin, and unlit quads to point it at.
class CameraRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so no test sees the camera
        // pointer while it is still null.
        if (!Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here (EGL surfaceless on Mesa): GPU pixel probes skipped";
        Screen::SetResolution(64, 64);
        camera = AddCamera("Camera", 0.f, kBackground);
    }

    Camera* AddCamera(const char* name, float depth, const Color& background)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(Vector3(0.f, 0.f, -3.f));
        Camera* added = object->AddComponent<Camera>();
        added->SetClearFlags(CameraClearFlags::SolidColor);
        added->SetBackgroundColor(background);
        // Cameras with a higher depth draw later. The fixture's own camera has depth 0, so one
        // added with depth 1 draws on top of it.
        added->SetDepth(depth);
        return added;
    }

    // A 2 x 2 quad facing the camera, `z` in front of the origin.
    MeshRenderer* AddQuad(const Color& color, int layer = 0, float z = 0.f, const char* shader = BuiltinShaders::Unlit)
    {
        auto mesh = std::make_shared<Mesh>("Quad");
        mesh->SetVertices({{-1.f, -1.f, z}, {-1.f, 1.f, z}, {1.f, 1.f, z}, {1.f, -1.f, z}});
        mesh->SetUv({{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}});
        // Both triangles run clockwise as seen from the camera, which makes this side the front.
        // Reversing the order would get the quad culled. The z goes into the vertices and not the
        // transform, so scaling the object scales it too.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        GameObject* object = GameObject::Create("Quad");
        object->SetLayer(layer);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Draws a new frame on each call, so changes made to a material or camera since the last probe
    // show up. A failed capture gives transparent black, which matches none of the colours
    // expected here, so the check fails without a null being read.
    Color32 PixelAfterFrame(float x, float y)
    {
        world.Step();
        const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
        return frame ? probe::At(*frame, {x, y}) : Color32(0, 0, 0, 0);
    }

    TestWorld world;
    Camera* camera = nullptr;
};

TEST_F(CameraRenderTest, CullingMaskHidesLayersTheCameraDoesNotSee)
{
    AddQuad(Color::red, 3);
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), Color::red));
    // ~(1 << 3) clears bit 3 and leaves the others set: the camera loses layer 3 alone.
    camera->SetCullingMask(~(1 << 3));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), kBackground));
}

TEST_F(CameraRenderTest, LaterCamerasDrawOverTheirViewportOnly)
{
    AddQuad(Color::red);
    Camera* overlay = AddCamera("Left half", 1.f, Color::green);
    overlay->SetViewportRect(Rect(0.f, 0.f, 0.5f, 1.f));
    // With an empty mask this camera draws no objects, so whatever it changes comes from its
    // clear. The green must stay left of x = 32, half of the 64-pixel width.
    overlay->SetCullingMask(0);
    world.Step();
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(probe::Near(probe::At(*frame, {8, 32}), Color::green));
    EXPECT_TRUE(probe::Near(probe::At(*frame, {40, 32}), Color::red)); // the quad spans the middle
    EXPECT_TRUE(probe::Near(probe::At(*frame, {62, 62}), kBackground));
}

TEST_F(CameraRenderTest, DepthOnlyClearKeepsTheColourBelow)
{
    AddQuad(Color::red, 0, 0.f);
    // The scale shrinks the mesh's z as well: -0.5 becomes -0.125, still in front of the red quad
    // at 0. The blue quad covers the centre but not the probe at (20, 20), where the red from the
    // first camera has to survive.
    AddQuad(Color::blue, 5, -0.5f)->GetTransform()->SetLocalScale(Vector3(0.25f));
    camera->SetCullingMask(1 << 0);
    Camera* top = AddCamera("Top", 1.f, Color::green);
    top->SetClearFlags(CameraClearFlags::Depth);
    top->SetCullingMask(1 << 5);
    world.Step();
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(probe::Near(probe::At(*frame, {32, 32}), Color::blue));
    EXPECT_TRUE(probe::Near(probe::At(*frame, {20, 20}), Color::red));
    // The second camera's background is green, so the first camera's colour in this corner shows
    // that a depth-only clear leaves the colour alone.
    EXPECT_TRUE(probe::Near(probe::At(*frame, {1, 1}), kBackground));
}

TEST_F(CameraRenderTest, ChangedTexturePixelsAreUploadedAgain)
{
    MeshRenderer* quad = AddQuad(Color::white);
    auto texture = std::make_shared<Texture2D>(2, 2);
    std::vector<Color> pixels(4, Color::red);
    texture->SetPixels(pixels);
    texture->Apply();
    quad->SharedMaterial()->SetMainTexture(texture);
    // This probe draws a frame with the red pixels, so the texture has already been used when they
    // change. Without it the green below would be a first upload and prove nothing about later
    // ones.
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), Color::red));
    std::fill(pixels.begin(), pixels.end(), Color::green);
    texture->SetPixels(pixels);
    texture->Apply();
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), Color::green));
}

TEST_F(CameraRenderTest, TransparentLaysItsSecondLookOverByAlphaAndOffset)
{
    MeshRenderer* quad = AddQuad(Color::white, 0, 0.f, BuiltinShaders::Transparent);
    auto look = std::make_shared<Texture2D>(2, 1);
    // The right texel is red with zero alpha. If alpha were ignored, the probe on the right would
    // come out red instead of white.
    look->SetPixels(std::vector<Color>{Color::blue, Color(1.f, 0.f, 0.f, 0.f)});
    look->SetFilterMode(FilterMode::Point);
    look->SetWrapMode(TextureWrapMode::Clamp);
    look->Apply();
    quad->SharedMaterial()->SetTexture("_DryTexture", look);
    EXPECT_TRUE(probe::Near(PixelAfterFrame(22, 32), Color::blue));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(42, 32), Color::white)); // a clear texel shows the colour below

    // The right half of the quad has u from 0.5 to 1; the offset moves that to 0 to 0.5, onto the
    // blue texel.
    quad->SharedMaterial()->SetTextureOffset("_DryTexture", Vector2(-0.5f, 0.f));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(42, 32), Color::blue));
}

TEST_F(CameraRenderTest, LipsShowLipstickWherePaintedAndBareLipsOverTheSkinElsewhere)
{
    MeshRenderer* quad = AddQuad(Color::white, 0, 0.f, BuiltinShaders::Lips);
    auto texture = [](int width, int height, std::vector<Color> colors) {
        auto made = std::make_shared<Texture2D>(width, height);
        made->SetPixels(colors);
        // Point filtering and clamping keep the halves of these tiny textures sharp. Blending
        // between texels would mix the colours the probes tell apart.
        made->SetFilterMode(FilterMode::Point);
        made->SetWrapMode(TextureWrapMode::Clamp);
        made->Apply();
        return made;
    };
    const auto material = quad->SharedMaterial();
    material->SetTexture("_MainTex", texture(1, 1, {Color::blue}));
    material->SetTexture("_Mask", texture(2, 1, {Color::red, Color::black}));      // the left half painted
    material->SetTexture("_BaseLips", texture(1, 2, {Color::red, Color(1.f, 0.f, 0.f, 0.f)})); // lips below
    material->SetTexture("_SkinTexture", texture(1, 1, {Color::green}));
    // Names the channel that exceeds twice the sum of the other two by more than 10, so a shaded
    // colour still counts. For example (200, 40, 40) is 'r' because 200 > 170, while (200, 50, 50)
    // gives '?' because 200 < 210.
    auto hue = [](Color32 c) { return c.r > 2 * (c.g + c.b) + 10 ? 'r' : c.g > 2 * (c.r + c.b) + 10 ? 'g' : c.b > 2 * (c.r + c.g) + 10 ? 'b' : '?'; };
    EXPECT_EQ(hue(PixelAfterFrame(22, 20)), 'b');
    EXPECT_EQ(hue(PixelAfterFrame(22, 44)), 'b');
    std::string right{hue(PixelAfterFrame(42, 20)), hue(PixelAfterFrame(42, 44))};
    // Sorting drops the order of the two rows: the check asks for one red and one green, not for
    // which of them is on top.
    std::sort(right.begin(), right.end());
    EXPECT_EQ(right, "gr"); // bare lips on one row, the skin on the other

    material->SetTexture("_Mask", nullptr); // cleared: the whole lipstick
    EXPECT_EQ(hue(PixelAfterFrame(42, 20)), 'b');
    EXPECT_EQ(hue(PixelAfterFrame(42, 44)), 'b');
}

TEST_F(CameraRenderTest, EyeLinerOverlayShowsItsShapeTintedOnlyDuringTheStep)
{
    MeshRenderer* quad = AddQuad(Color::white, 0, 0.f, BuiltinShaders::EyeLinerOverlay);
    auto shape = std::make_shared<Texture2D>(1, 1);
    shape->SetPixels(std::vector<Color>{Color::white});
    shape->Apply();
    const auto material = quad->SharedMaterial();
    material->SetTexture("_EyeLiner", shape);
    material->SetColor(Color::red);
    material->SetFloat("_Step", 0.f);
    // The shape is already set and opaque here, so it is _Step = 0 that must hide it.
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), kBackground));
    material->SetFloat("_Step", 1.f);
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), Color::red));
    material->SetColor(Color(1.f, 0.f, 0.f, 0.5f));
    // Half red over the background: 0.5 * (1, 0, 0) + 0.5 * (0.1, 0.2, 0.3) = (0.55, 0.1, 0.15).
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), Color(0.55f, 0.1f, 0.15f, 1.f)));
}

TEST_F(CameraRenderTest, PhoneScreenLaysItsTintedPatternAndTitleOverItsColour)
{
    MeshRenderer* quad = AddQuad(Color::blue, 0, 0.f, BuiltinShaders::PhoneScreen);
    // The pattern covers the left half, the title the top half.
    auto layer = [](int width, int height, std::vector<Color> colors) {
        auto made = std::make_shared<Texture2D>(width, height);
        made->SetPixels(colors);
        made->SetFilterMode(FilterMode::Point);
        made->SetWrapMode(TextureWrapMode::Clamp);
        made->Apply();
        return made;
    };
    const auto material = quad->SharedMaterial();
    EXPECT_TRUE(probe::Near(PixelAfterFrame(22, 44), Color::blue)); // no textures: the colour alone
    material->SetTexture("_PatternTex", layer(2, 1, {Color::white, Color(1.f, 1.f, 1.f, 0.f)}));
    material->SetColor("_PatternColor", Color::red);
    material->SetTexture("_TitleTex", layer(1, 2, {Color(1.f, 1.f, 1.f, 0.f), Color::white}));
    material->SetColor("_TitleColor", Color::green);
    struct Probe
    {
        float x, y;
        Color expected;
    };
    // Captured rows count upwards: y 44 is the top half, the texture's upper row.
    for (const Probe& p : {Probe{22, 20, Color::red}, Probe{42, 20, Color::blue}, Probe{22, 44, Color::green},
                           Probe{42, 44, Color::green}})
        EXPECT_TRUE(probe::Near(PixelAfterFrame(p.x, p.y), p.expected)) << p.x << ", " << p.y;

    // Each layer's alpha is its colour's: a clear title shows the pattern, half a pattern half.
    material->SetColor("_TitleColor", Color(0.f, 1.f, 0.f, 0.f));
    material->SetColor("_PatternColor", Color(1.f, 0.f, 0.f, 0.5f));
    // The clear title drops out, leaving half red over blue: 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) =
    // (0.5, 0, 0.5). On the right the pattern's texel has zero alpha, so the blue stays whole: the
    // texel's alpha counts along with the colour's.
    EXPECT_TRUE(probe::Near(PixelAfterFrame(22, 44), Color(0.5f, 0.f, 0.5f, 1.f)));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(42, 44), Color::blue));
}

TEST_F(CameraRenderTest, BackFacesAreCulledAndUnknownShadersDrawLit)
{
    MeshRenderer* quad = AddQuad(Color::red);
    // Half a turn about y reverses the winding as the camera sees it, so the front-facing
    // triangles become back faces.
    quad->GetTransform()->SetRotation(QuaternionMath::Euler(0.f, 180.f, 0.f)); // its back to the camera
    EXPECT_TRUE(probe::Near(PixelAfterFrame(32, 32), kBackground));

    // The identity rotation, with w first, turns the front to the camera again. Otherwise culling
    // would hide the quad and the next probe would say nothing about the shader.
    quad->GetTransform()->SetRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    quad->SharedMaterial()->SetShader(Shader::Find("Custom/NoSuchShader"));
    const Color32 lit = PixelAfterFrame(32, 32);
    // Lighting decides the exact shade, so these bounds ask for a visible red with almost no green
    // and not for one colour.
    EXPECT_GT(lit.r, 40);
    EXPECT_LT(lit.g, 10);
    // A second frame with the unknown shader, its pixel ignored: a warning given per frame would
    // now be in the log twice.
    PixelAfterFrame(32, 32);
    const auto& lines = world.Log().Lines();
    const auto warnings = std::count_if(lines.begin(), lines.end(), [](const LogCapture::Line& line) {
        return line.type == LogType::Warning && line.text.find("Custom/NoSuchShader") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1); // once, not every frame
}
} // namespace

TEST_F(CameraRenderTest, ALineScrollsItsTextureByTheMaterialsOffset)
{
    // Red on the first half of the texture, blue on the second: u runs along the line.
    auto texture = std::make_shared<Texture2D>(4, 1);
    texture->SetPixels(std::vector<Color>{Color::red, Color::red, Color::blue, Color::blue});
    // Keeps the border between the red and blue halves hard, as blending would soften the colours
    // near it.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    auto material = std::make_shared<Material>(Shader::Find(BuiltinShaders::Sprite));
    material->SetMainTexture(texture);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1.5f, 0.f, 0.f}, {1.5f, 0.f, 0.f}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetSharedMaterial(material);
    EXPECT_TRUE(probe::Near(PixelAfterFrame(20, 32), Color::red));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(44, 32), Color::blue));
    // Half a texture further on, u from 0 to 0.5 reads 0.5 to 1, which is blue. The far half reads
    // 1 to 1.5 and has to wrap round to red, so this texture must repeat and, unlike the clamped
    // ones above, gets no wrap mode here.
    material->SetMainTextureOffset(Vector2(0.5f, 0.f));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(20, 32), Color::blue));
    EXPECT_TRUE(probe::Near(PixelAfterFrame(44, 32), Color::red));
}
