/*
 * Draws sprites with the CPU rasteriser into a 256 x 256 render texture and checks single texels,
 * counts of lit bytes or whole images. The fixture builds one camera and a container; tests place
 * stamps under it, step the world or render directly, then read the target back. Nearly all
 * expected numbers follow from one scale: the view is one world unit high, so 256 texels make a
 * unit. The longest test keeps one rasteriser alive across many small scene changes and compares
 * its bytes with those of a fresh one after each change.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/SpriteRasterizer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace engine;

namespace
{
// A layer index, which the culling mask needs as the bit 1 << 8. It differs from 0, the layer of a
// new object, so an object is invisible to the mask camera until it is put on this layer.
constexpr int kMaskLayer = 8;

// A paint tool's mask rig: stamps under a container, an orthographic camera of size 0.5 centred
// on it, so the stamp at (u - 0.5, v - 0.5) lands on the texel of (u, v).
class MaskRig : public testing::Test
{
protected:
    MaskRig()
    {
        // The world member is already constructed when this body runs, as objects can be created
        // only in a live world.
        container = GameObject::Create("PaintContainer")->GetTransform();
        // The camera and the stamps are both children of the container, so this offset cancels out
        // in the image, while code that mixed up local and world positions would miss the target.
        container->SetPosition({10.f, 0.f, 0.f});
        GameObject* cameraObject = GameObject::Create("MaskCamera", container);
        cameraObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view, so the camera sees exactly one unit, from -0.5
        // to 0.5 around the container.
        camera->SetOrthographicSize(0.5f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.f, 0.f, 0.f, 1.f));
        camera->SetCullingMask(1 << kMaskLayer);
        UseTarget(RenderTextureFormat::R8);
        // A 4 x 4 opaque white brush, one world unit across at scale 1.
        auto texture = std::make_shared<Texture2D>(4, 4);
        texture->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
        brush = std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f, 0.5f), 4.f);
    }

    void UseTarget(RenderTextureFormat format)
    {
        // The texel numbers throughout the tests assume 256 x 256. Texel and CountLit read
        // whichever target was set last, so after a switch the world must be stepped before
        // reading.
        target = std::make_shared<RenderTexture>(256, 256, 0, format);
        camera->SetTargetTexture(target);
    }

    // A square stamp `pixels` texels wide centred on (u, v).
    SpriteRenderer* Stamp(float u, float v, const Color& color, float pixels = 8.f, int order = 0,
                          float z = 0.f)
    {
        GameObject* object = GameObject::Create("Stamp", container);
        object->SetLayer(kMaskLayer);
        // The camera looks along +z from z = -1, so a larger z is farther away and anything below
        // -1 is behind it.
        object->GetTransform()->SetLocalPosition({u - 0.5f, v - 0.5f, z});
        // The brush is one unit wide at scale 1 and a unit is 256 texels, so 8 / 256 gives a stamp
        // 8 texels wide.
        object->GetTransform()->SetLocalScale(Vector3(pixels / 256.f));
        auto* sprite = object->AddComponent<SpriteRenderer>();
        // Takes the brush of this moment: a test that wants another one replaces the member before
        // it calls Stamp.
        sprite->SetSprite(brush);
        sprite->SetColor(color);
        sprite->SetSortingOrder(order);
        return sprite;
    }

    Color32 Texel(int x, int y) const { return target->Pixels().GetPixel32(x, y); }

    // Counts bytes, not texels. The two agree on an R8 target, which has one byte a texel, but an
    // ARGB32 target would count its channels separately.
    int CountLit() const
    {
        int lit = 0;
        for (std::uint8_t byte : target->Pixels().Bytes())
            lit += byte != 0;
        return lit;
    }

    // Declared first so that it is built before the other members and destroyed after them. The
    // raw pointers below refer to objects created in it, which the tests do not free.
    TestWorld world;
    Transform* container = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<Sprite> brush;
};

TEST_F(MaskRig, StampAtAUvLandsOnItsTexels)
{
    struct Case
    {
        float u, v, pixels;
        int left, right, bottom, top; // the texels covered, inclusive
    };
    // A texel is covered when its centre lies inside the stamp, with a centre on the left or
    // bottom edge counted and one on the right or top edge not. Width 7 at 0.5 spans 124.5 to
    // 131.5 and takes 124 to 130. Width 5 at u = 0.01 spans 0.06 to 5.06 and takes 0 to 4; at v =
    // 0.02 it spans 2.62 to 7.62 and takes 3 to 7.
    const Case cases[] = {
        {0.25f, 0.75f, 8.f, 60, 67, 188, 195},
        {0.5f, 0.5f, 7.f, 124, 130, 124, 130}, // an odd width: no stray texel beside it
        {1.f, 0.5f, 8.f, 252, 255, 124, 131},  // cut by the edge of the mask
        {0.01f, 0.02f, 5.f, 0, 4, 3, 7},
    };
    SpriteRenderer* previous = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        // The earlier stamp has to go, or its texels would be added to the count for this case.
        if (previous)
            previous->GetGameObject()->SetActive(false);
        previous = Stamp(c.u, c.v, Color::red, c.pixels);
        world.Step();
        // The exact count catches stray texels anywhere in the target; the checks below it pin
        // down where the block lies.
        EXPECT_EQ(CountLit(), (c.right - c.left + 1) * (c.top - c.bottom + 1));
        EXPECT_EQ(Texel(c.left, c.bottom).r, 255);
        EXPECT_EQ(Texel(c.right, c.top).r, 255);
        // Blocks that touch the border have no neighbour on that side to read.
        if (c.left > 0)
        {
            EXPECT_EQ(Texel(c.left - 1, c.bottom).r, 0);
        }
        if (c.right < 255)
        {
            EXPECT_EQ(Texel(c.right + 1, c.top).r, 0);
        }
        EXPECT_EQ(Texel(c.left, c.top + 1).r, 0);
    }
}

TEST_F(MaskRig, AlphaBlendsOverTheClearColour)
{
    SpriteRenderer* first = Stamp(0.5f, 0.5f, Color(1.f, 0.f, 0.f, 0.5f));
    world.Step();
    EXPECT_EQ(Texel(128, 128).r, 128); // half of 255, rounded
    SpriteRenderer* second = Stamp(0.5f, 0.5f, Color(1.f, 0.f, 0.f, 0.5f));
    world.Step();
    EXPECT_EQ(Texel(128, 128).r, 192); // 0.5 + 0.5 * 128 / 255: the target keeps bytes

    // Two green stamps at half alpha over opaque red.
    UseTarget(RenderTextureFormat::ARGB32);
    // The clear colour is opaque here as well, so the result keeps alpha 255 whatever the stamps'
    // alpha is.
    camera->SetBackgroundColor(Color::red);
    first->SetColor(Color(0.f, 1.f, 0.f, 0.5f));
    second->SetColor(Color(0.f, 1.f, 0.f, 0.5f));
    world.Step();
    // Red goes 255, 128, 64 and green 0, 128, 192, as each blend starts from the rounded byte of
    // the one before.
    EXPECT_EQ(Texel(128, 128), Color32(64, 192, 0, 255));
    EXPECT_EQ(Texel(0, 0), Color32(255, 0, 0, 255)); // the clear colour outside the stamps
}

TEST_F(MaskRig, OneChannelTargetsKeepTheRedOfABrushThatIsNotWhite)
{
    // The left half of the brush dark red, the right half bright: point sampled, each shows.
    auto texture = std::make_shared<Texture2D>(4, 4);
    std::vector<Color32> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.emplace_back(std::uint8_t(x < 2 ? 64 : 255), 0, 0, 255);
    texture->SetPixels32(pixels);
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    // Set before Stamp is called, which hands the current brush to the new renderer.
    brush = std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f, 0.5f), 4.f);
    Stamp(0.5f, 0.5f, Color::white, 16.f);
    world.Step();
    // The stamp covers 120 to 135, four target texels for each brush texel, so 122 falls in the
    // dark half and 133 in the bright half.
    EXPECT_EQ(Texel(122, 128).r, 64);
    EXPECT_EQ(Texel(133, 128).r, 255);
}

TEST_F(MaskRig, SortingOrderThenDistanceDecideWhatIsOnTop)
{
    UseTarget(RenderTextureFormat::ARGB32);
    // The red stamp is created first but has the higher order, so creation order alone would give
    // the wrong result.
    SpriteRenderer* red = Stamp(0.5f, 0.5f, Color::red, 8.f, 1);
    SpriteRenderer* blue = Stamp(0.5f, 0.5f, Color::blue, 8.f, 0);
    world.Step();
    EXPECT_EQ(Texel(128, 128), Color32(255, 0, 0, 255));

    blue->SetSortingOrder(2);
    world.Step();
    EXPECT_EQ(Texel(128, 128), Color32(0, 0, 255, 255));

    // Same order: the farther one is drawn first.
    red->SetSortingOrder(0);
    blue->SetSortingOrder(0);
    // Distance to the camera at z = -1 is now 1.5 for red and 1 for blue; x and y stay the same,
    // so the two still overlap fully.
    red->GetTransform()->SetLocalPosition({0.f, 0.f, 0.5f});
    world.Step();
    EXPECT_EQ(Texel(128, 128), Color32(0, 0, 255, 255));
    // Red is now 0.5 from the camera against 1 for blue, so it is drawn last although neither
    // order changed.
    red->GetTransform()->SetLocalPosition({0.f, 0.f, -0.5f});
    world.Step();
    EXPECT_EQ(Texel(128, 128), Color32(255, 0, 0, 255));
}

TEST_F(MaskRig, TextureIsMappedUprightAndFlips)
{
    UseTarget(RenderTextureFormat::ARGB32);
    // 2 x 2 texture: bottom row red, green; top row blue, white.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetFilterMode(FilterMode::Point);
    // Pixels are given row by row from the bottom, which is what the checks for an upright image
    // rest on.
    texture->SetPixels32(
        std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    SpriteRenderer* stamp = Stamp(0.5f, 0.5f, Color::white);
    // Two pixels to the unit keep this sprite one unit wide, so the stamp's scale still gives 8
    // texels, 124 to 131, and each texture texel covers 4 x 4 of them.
    stamp->SetSprite(std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 2.f, 2.f), Vector2(0.5f, 0.5f), 2.f));
    world.Step();
    EXPECT_EQ(Texel(125, 125), Color32(255, 0, 0, 255));
    EXPECT_EQ(Texel(130, 125), Color32(0, 255, 0, 255));
    EXPECT_EQ(Texel(125, 130), Color32(0, 0, 255, 255));
    stamp->SetFlipX(true);
    world.Step();
    // The flip mirrors the picture in place: the bottom left now shows the green of the bottom
    // right.
    EXPECT_EQ(Texel(125, 125), Color32(0, 255, 0, 255));
}

TEST_F(MaskRig, AtlasRectsSampleLikeWholeTexturesAndTurnedStampsTurn)
{
    UseTarget(RenderTextureFormat::ARGB32);
    // A 4 x 4 ramp, alone and inside an 8 x 4 atlas between other colours.
    auto ramp = std::make_shared<Texture2D>(4, 4);
    auto atlas = std::make_shared<Texture2D>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const Color value(float(x - 2) / 3.f, float(y) / 3.f, 0.5f, 1.f);
            // The ramp fills columns 2 to 5 of the atlas. The columns around it are pure blue, so
            // a filter that reads past the sprite's rect shows up in the blue channel.
            atlas->SetPixel(x, y, x >= 2 && x < 6 ? value : Color::blue);
            if (x >= 2 && x < 6)
                ramp->SetPixel(x - 2, y, value);
        }
    // Four texels are stretched over twelve, so filtering has to blend between texels and clamp at
    // the border of the rect.
    SpriteRenderer* whole = Stamp(0.25f, 0.5f, Color::white, 12.f);
    whole->SetSprite(std::make_shared<Sprite>(ramp, Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f), 4.f));
    SpriteRenderer* cut = Stamp(0.75f, 0.5f, Color::white, 12.f);
    cut->SetSprite(std::make_shared<Sprite>(atlas, Rect(2.f, 0.f, 4.f, 4.f), Vector2(0.5f), 4.f));
    world.Step();
    // Both blocks are 12 x 12 texels from (58, 122) and (186, 122): upscaled, filtered, clamped.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(Texel(58 + x, 122 + y), Texel(186 + x, 122 + y)) << x << "," << y;
    // The ramp's blue is 0.5 throughout, which rounds to 128; mixing in a blue neighbour would
    // raise it.
    EXPECT_EQ(Texel(58, 122).b, 128); // no blue of the atlas bled in at the edge

    // Turned a quarter about z: the texture's bottom left comes out at the block's bottom right.
    ramp->SetFilterMode(FilterMode::Point);
    ramp->Apply();
    cut->GetGameObject()->SetActive(false);
    whole->GetTransform()->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 90.f));
    world.Step();
    EXPECT_EQ(Texel(69, 123), Color32(ramp->GetPixel(0, 0)));
    // Following the corners round by 90 degrees: the texture's bottom right moves to the top
    // right, and its top right to the top left.
    EXPECT_EQ(Texel(69, 132), Color32(ramp->GetPixel(3, 0)));
    EXPECT_EQ(Texel(59, 132), Color32(ramp->GetPixel(3, 3)));
}

TEST_F(MaskRig, OnlyStampsTheMaskSeesAndOnlyWhileActive)
{
    SpriteRenderer* stamp = Stamp(0.5f, 0.5f, Color::red);
    Stamp(0.25f, 0.25f, Color::red)->GetGameObject()->SetLayer(0); // not on the mask layer
    Stamp(0.75f, 0.75f, Color::red, 8.f, 0, -2.f);                 // behind the camera
    world.Step();
    // One stamp of 8 x 8 gives 64; if the one on layer 0 or the one behind the camera were drawn
    // too, the count would be higher.
    EXPECT_EQ(CountLit(), 64);
    stamp->GetGameObject()->SetActive(false);
    world.Step();
    EXPECT_EQ(CountLit(), 0); // cleared every frame
    stamp->GetGameObject()->SetActive(true);
    camera->Render(); // at once, outside the frame
    EXPECT_EQ(CountLit(), 64);
}

// A soft round brush, so overlapping stamps blend to values that depend on their order.
std::shared_ptr<Sprite> SoftBrush()
{
    auto texture = std::make_shared<Texture2D>(32, 32);
    std::vector<Color32> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // Distance of the texel centre from the middle, as a fraction of the radius 16. Texel
            // (16, 16) gives about 0.044 and so alpha 243; a corner gives about 1.37, which the
            // clamp below turns into alpha 0.
            const float d = std::hypot(x + 0.5f - 16.f, y + 0.5f - 16.f) / 16.f;
            pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d, 0.f, 1.f)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 32.f, 32.f), Vector2(0.5f), 32.f);
}

TEST_F(MaskRig, RedrawingWhatChangedGivesTheBytesOfAFullRedraw)
{
    brush = SoftBrush();
    // A second camera on the same stamps, always drawn in full by a rasteriser without history.
    GameObject* fullObject = GameObject::Create("FullCamera", container);
    fullObject->GetTransform()->SetLocalPosition({0.f, 0.f, -1.f});
    auto* full = fullObject->AddComponent<Camera>();
    full->SetOrthographic(true);
    full->SetOrthographicSize(0.5f);
    full->SetClearFlags(CameraClearFlags::SolidColor);
    full->SetBackgroundColor(Color(0.f, 0.f, 0.f, 1.f));
    full->SetCullingMask(1 << kMaskLayer);

    std::vector<SpriteRenderer*> stamps;
    for (int i = 0; i < 40; ++i)
        stamps.push_back(Stamp(0.3f + 0.01f * float(i), 0.4f + 0.004f * float(i * i % 17), Color(1.f, 0.f, 0.f, 0.6f), 20.f));

    struct Step
    {
        const char* what;
        // Runs inside the loop, not when the table is built. Steps build on each other, so
        // inserting or reordering one changes the scene and the counts for those after it.
        std::function<void()> change;
        std::int64_t mostRedrawn; // pixels the incremental render may touch
        size_t prepared;          // sprites whose quad is worked out again
    };
    auto other = SoftBrush();
    // The pixel limits leave a margin: a stamp 20 texels wide is allowed 30 x 30, and a moved one
    // twice that, for the place it left and the place it went to. After the removal step, index 7
    // no longer refers to a live stamp, so later steps must not use it. The repainted brush
    // belongs to stamp 21 alone, hence one sprite. The container holds 40 stamps by then (40 + 1 -
    // 1), and setting its position prepares them all again, even to the same value. The last step
    // changes 24 - 2 = 22 stamps.
    const Step steps[] = {
        {"first render draws it all", [] {}, 256 * 256, 40},
        {"nothing changed", [] {}, 0, 0},
        {"a stamp added on top", [&] { stamps.push_back(Stamp(0.5f, 0.45f, Color::red, 20.f)); }, 30 * 30, 1},
        {"one moved", [&] { stamps[3]->GetTransform()->SetLocalPosition({0.1f, -0.2f, 0.f}); }, 2 * 30 * 30, 1},
        {"one rescaled", [&] { stamps[10]->GetTransform()->SetLocalScale(Vector3(30.f / 256.f)); }, 40 * 40, 1},
        {"one recoloured", [&] { stamps[20]->SetColor(Color(0.3f, 0.f, 0.f, 1.f)); }, 30 * 30, 1},
        {"one given another sprite", [&] { stamps[21]->SetSprite(other); }, 30 * 30, 1},
        {"one moved to the front", [&] { stamps[5]->SetSortingOrder(2); }, 30 * 30, 1},
        {"one moved behind the others", [&] { stamps[30]->GetTransform()->SetLocalPosition({-0.5f + 0.6f, -0.5f + 0.42f, 0.5f}); }, 2 * 30 * 30, 1},
        {"one removed", [&] { Object::DestroyImmediate(stamps[7]->GetGameObject()); }, 30 * 30, 0},
        {"one hidden at scale zero", [&] { stamps[8]->GetTransform()->SetLocalScale(Vector3(0.f)); }, 30 * 30, 1},
        {"the brush repainted", [&] {
             auto& texels = other->GetTexture();
             texels->SetPixels32(std::vector<Color32>(32 * 32, Color32(255, 255, 255, 90)));
             texels->Apply();
         }, 30 * 30, 1},
        {"the container moved", [&] { container->SetPosition({10.f, 0.f, 0.f}); }, 256 * 256, 40},
        {"many returned at once", [&] {
             for (size_t i = 11; i < 35; ++i)
                 if (i != 21 && i != 30)
                     stamps[i]->GetTransform()->SetLocalScale(Vector3(0.f));
         }, 256 * 256, 22},
    };
    // Lives through all steps because its memory of the previous render is what is being tested.
    SpriteRasterizer incremental;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        // Rendered directly, without stepping the world, so the counters below describe just this
        // one render.
        incremental.Render(*camera);
        EXPECT_LE(incremental.PixelsRedrawn(), step.mostRedrawn);
        // Exact, unlike the pixel limit: preparing too many sprites would leave the image right
        // and go unnoticed otherwise.
        EXPECT_EQ(incremental.SpritesPrepared(), step.prepared);
        const std::vector<std::uint8_t> drawn(target->Pixels().Bytes().begin(), target->Pixels().Bytes().end());
        auto reference = std::make_shared<RenderTexture>(256, 256, 0, RenderTextureFormat::R8);
        full->SetTargetTexture(reference);
        // A temporary with no earlier render to build on has to draw everything, which makes it
        // the reference.
        SpriteRasterizer().Render(*full);
        ASSERT_EQ(drawn, std::vector<std::uint8_t>(reference->Pixels().Bytes().begin(), reference->Pixels().Bytes().end()));
    }
    // Makes sure the comparisons were not between empty images: stamps must still be showing at
    // the end.
    EXPECT_GT(CountLit(), 1000);

    // Pixels written by anyone else are not built on: the next render is a full one.
    target->PixelsForWriting().Fill(Color32(255, 0, 0, 255));
    incremental.Render(*camera);
    EXPECT_EQ(incremental.PixelsRedrawn(), 256 * 256);
}

TEST_F(MaskRig, CpuRasterisingIsForOrthographicSpriteOnlyTargets)
{
    EXPECT_TRUE(camera->UsesCpuRasterizer());
    GameObject* canvas = GameObject::Create("Canvas", container);
    canvas->AddComponent<MeshFilter>();
    canvas->AddComponent<MeshRenderer>();
    EXPECT_TRUE(camera->UsesCpuRasterizer()); // layer 0: not seen
    // The same mesh now counts because the camera's mask includes its layer; a single visible mesh
    // is enough to rule the CPU path out.
    canvas->SetLayer(kMaskLayer);
    EXPECT_FALSE(camera->UsesCpuRasterizer());
    canvas->SetActive(false);
    EXPECT_TRUE(camera->UsesCpuRasterizer());
    camera->SetOrthographic(false);
    EXPECT_FALSE(camera->UsesCpuRasterizer());
    // Restored first, so that the missing target is the one reason left for the last refusal.
    camera->SetOrthographic(true);
    camera->SetTargetTexture(nullptr);
    EXPECT_FALSE(camera->UsesCpuRasterizer());
}
} // namespace
