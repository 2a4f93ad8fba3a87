/*
 * Checks how materials, renderers, textures and render textures behave when they are read,
 * written, copied or destroyed. The material tests follow a value from its write to its read-back
 * and then through copies, including the copy a renderer makes when asked for a material of its
 * own. The texture tests follow pixels from colours to stored bytes, through callbacks that paint
 * on demand, and from the active render texture into a Texture2D. The active render texture is
 * shared state, so the last test ends by checking that none is left.
 */
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace
{
TEST(Materials, PropertiesByNameAndIdWithShaderDefaults)
{
    Material material(Shader::Find("Salon/Face"));
    EXPECT_EQ(material.Name(), "Salon/Face");
    EXPECT_EQ(material.GetColor(), Color::white); // never set
    EXPECT_EQ(material.GetFloat("_Detail1Strength"), 0.f);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1.f, 1.f}));
    EXPECT_FALSE(material.HasProperty("_Mask1"));

    // An id is stable: asking twice gives the same number, and it maps back to the name. A value
    // written by id is therefore found by name, here an alpha of 0.5, which a float holds exactly.
    const int tint = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(tint, Shader::PropertyToID("_TintColor"));
    EXPECT_EQ(Shader::PropertyName(tint), "_TintColor");
    material.SetColor(tint, Color(1.f, 1.f, 1.f, 0.5f));
    EXPECT_EQ(material.GetColor("_TintColor").a, 0.5f);

    auto mask = std::make_shared<Texture2D>(4, 4, TextureFormat::R8);
    material.SetTexture("_Mask1", mask);
    material.SetMainTextureOffset({0.f, 0.25f});
    material.SetInt("_Step", 1);
    // Keywords act as a set: enabling one twice leaves a single entry.
    material.EnableKeyword("LOW_QUALITY");
    material.EnableKeyword("LOW_QUALITY");
    EXPECT_EQ(material.GetTexture("_Mask1"), mask);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.f, 0.25f}));
    EXPECT_EQ(material.GetInt("_Step"), 1);
    EXPECT_EQ(material.ShaderKeywords().size(), 1u);
    material.SetTexture("_Mask1", nullptr); // cleared: the shader shows the whole art
    EXPECT_EQ(material.GetTexture("_Mask1"), nullptr);

    // The material answers 2000 until a queue is set. The copy is made after the change to 3000,
    // so it starts with that queue and the tint, and its later _Smoothness write must not reach
    // the source.
    EXPECT_EQ(material.RenderQueue(), 2000);
    material.SetRenderQueue(3000);
    Material copy(material);
    EXPECT_EQ(copy.RenderQueue(), 3000);
    EXPECT_EQ(copy.GetColor(tint).a, 0.5f);
    copy.SetFloat("_Smoothness", 0.15f);
    EXPECT_EQ(material.GetFloat("_Smoothness"), 0.f);
}

// GetMaterial changes the renderer: the first call copies the material in slot 0, puts the copy in
// that slot and returns it, and later calls return the same copy.
TEST(Materials, RendererCopiesSharedMaterialsOnAccess)
{
    TestWorld world;
    auto skin = std::make_shared<Material>(Shader::Find("Salon/Lit"));
    skin->SetName("Skin");
    GameObject* head = GameObject::Create("Head");
    auto* renderer = head->AddComponent<MeshRenderer>();
    // One material fills two slots, which shows that the copy replaces slot 0 alone: slot 1 still
    // holds skin afterwards.
    renderer->SetSharedMaterials({skin, skin});

    std::shared_ptr<Material> own = renderer->GetMaterial();
    EXPECT_NE(own, skin);
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_EQ(renderer->SharedMaterial(), own); // the copy is now what it draws
    EXPECT_EQ(renderer->SharedMaterials()[1], skin);
    own->SetColor(Color::red);
    EXPECT_EQ(skin->GetColor(), Color::white);

    // Freezing materials: the instances become the shared ones; a copy of the object shares
    // them until it asks for its own.
    renderer->SetSharedMaterials(renderer->GetMaterials());
    // The new object starts with own in its slot. Its first GetMaterial copies own and not skin,
    // which is why the result is red.
    auto* photo = Instantiate(*head)->GetComponent<MeshRenderer>();
    EXPECT_EQ(photo->SharedMaterial(), own);
    EXPECT_NE(photo->GetMaterial(), own);
    EXPECT_EQ(photo->GetMaterial()->GetColor(), Color::red);

    renderer->SetMaterial(skin); // taken as this renderer's own: not copied again
    EXPECT_EQ(renderer->GetMaterial(), skin);
}

TEST(Textures, PixelFormatsAndTheRawView)
{
    struct Case
    {
        TextureFormat format;
        Color written;
        Color readBack;
        int bytesPerPixel;
    };
    // Kept channels are rounded to the nearest of 255 steps: 0.5 * 255 = 127.5 becomes 128, and
    // 0.25 * 255 = 63.75 becomes 64. Channels the format does not hold read back as fixed values:
    // R8 gives green and blue 0 and alpha 1, Alpha8 gives white.
    const Case cases[] = {
        {TextureFormat::RGBA32, Color(1.f, 0.f, 0.5f, 0.25f), Color(1.f, 0.f, 128 / 255.f, 64 / 255.f), 4},
        {TextureFormat::R8, Color(0.2f, 0.9f, 0.9f, 0.f), Color(51 / 255.f, 0.f, 0.f, 1.f), 1},
        {TextureFormat::Alpha8, Color(0.f, 0.f, 0.f, 0.6f), Color(1.f, 1.f, 1.f, 153 / 255.f), 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.format));
        Texture2D texture(3, 2, c.format);
        texture.SetPixel(2, 1, c.written);
        EXPECT_TRUE(Color::Approximately(texture.GetPixel(2, 1), c.readBack));
        auto raw = texture.GetRawTextureData();
        // Six pixels make 24 bytes in RGBA32 and 6 in the one-byte formats. This is an ASSERT
        // because the checks after it index the first and last byte.
        ASSERT_EQ(raw.size(), size_t(3 * 2 * c.bytesPerPixel));
        // Pixel (2, 1) is the last one: rows run from the bottom up.
        EXPECT_NE(raw[raw.size() - 1], 0);
        // Pixel (0, 0) was not written, so this relies on a new texture starting zeroed.
        EXPECT_EQ(raw[0], 0);
    }

    Texture2D texture(2, 2);
    // Row by row from the bottom left: black and red, then green and blue above them. Red is pixel
    // number 1, so its first byte sits at offset 1 * 4 = 4.
    texture.SetPixels32(
        std::vector<Color32>{{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}});
    EXPECT_EQ(texture.GetRawTextureData()[4], 255);            // red of pixel (1, 0)
    // With a width of 2, x = 3 wraps to 3 mod 2 = 1.
    EXPECT_EQ(texture.GetPixel(3, 0), texture.GetPixel(1, 0)); // repeat wrap
    texture.SetWrapMode(TextureWrapMode::Clamp);
    // Clamping holds -5 at column 0 and 7 at row 1, the green pixel.
    EXPECT_EQ(texture.GetPixel(-5, 7), texture.GetPixel(0, 1));
    // Bilinear halfway between the centres of the bottom row's two texels.
    EXPECT_NEAR(texture.GetPixelBilinear(0.5f, 0.25f).r, 0.5f, 1e-5f);

    const std::uint64_t version = texture.Version();
    texture.SetPixel(0, 0, Color::white);
    EXPECT_EQ(texture.Version(), version); // uploaded only on Apply
    texture.Apply();
    EXPECT_GT(texture.Version(), version);
}

// The counter shows when the callback runs. Three textures are used so that a pixel read, a pixel
// write and the raw view each get to be the first access of one of them.
TEST(Textures, APaintedTextureIsPaintedOnceWhenFirstReadOrWritten)
{
    int painted = 0;
    // The callback reads the size and writes pixels of the very texture being painted. Those calls
    // must not start the painting again, or the counter would climb past one per texture.
    const auto paint = [&painted](Texture2D& texture)
    {
        ++painted;
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x)
                texture.SetPixel(x, y, x < 2 ? Color(1.f, 0.f, 0.f, 1.f) : Color(0.f, 0.f, 1.f, 1.f));
    };
    const auto read = Texture2D::Painted(4, 2, TextureFormat::RGBA32, paint);
    const auto written = Texture2D::Painted(4, 2, TextureFormat::RGBA32, paint);
    const auto viewed = Texture2D::Painted(4, 2, TextureFormat::RGBA32, paint);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Format(), TextureFormat::RGBA32);
    // Copied before any painting, so the copy has to carry the callback along rather than finished
    // pixels.
    const Texture2D copy(*read);
    EXPECT_EQ(painted, 0) << "nothing is painted before its pixels are needed";

    EXPECT_EQ(read->GetPixel(0, 1), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(read->GetPixel(3, 0), Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(painted, 1);
    // The painting has to run before this first write lands, otherwise it would cover the green
    // pixel. Its neighbour (1, 0) still shows the painted red.
    written->SetPixel(0, 0, Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(painted, 2) << "a write lands on the painted pixels";
    EXPECT_EQ(written->GetPixel(0, 0), Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(written->GetPixel(1, 0), Color(1.f, 0.f, 0.f, 1.f));
    // The raw view starts the third painting, and the read from copy below starts the fourth.
    // Pixels() finds viewed already painted.
    EXPECT_EQ(viewed->GetRawTextureData().size(), 4u * 2u * 4u);
    EXPECT_EQ(viewed->Pixels().GetPixel32(3, 1), Color32(0, 0, 255, 255));
    EXPECT_EQ(copy.GetPixel(3, 1), Color(0.f, 0.f, 1.f, 1.f)) << "a copy paints its own";
    EXPECT_EQ(painted, 4);
    read->GetPixels();
    EXPECT_EQ(painted, 4) << "each once";
}

// ReleasePaintedPixels gives up pixels that the callback can make again, so it refuses before the
// first painting, after an earlier release and once something else was written.
TEST(Textures, PaintedPixelsAreGivenBackOnlyWhileTheyAreWhatWasPaintedAndComeBackTheSame)
{
    int painted = 0;
    const auto paint = [&painted](Texture2D& texture)
    {
        ++painted;
        texture.SetPixel(1, 0, Color(0.f, 1.f, 0.f, 1.f));
    };
    const auto texture = Texture2D::Painted(2, 2, TextureFormat::RGBA32, paint);
    // Taken before the first painting and compared after the second, so painting, releasing and
    // painting again must all leave the version alone.
    const std::uint64_t version = texture->Version();
    EXPECT_FALSE(texture->ReleasePaintedPixels()) << "nothing painted yet";
    EXPECT_EQ(texture->GetPixel(1, 0), Color(0.f, 1.f, 0.f, 1.f));
    ASSERT_TRUE(texture->ReleasePaintedPixels());
    EXPECT_FALSE(texture->ReleasePaintedPixels()) << "already given back";
    EXPECT_EQ(painted, 1);
    // This access paints again and brings the count to 2; the GetPixel after it finds the pixels
    // in place.
    EXPECT_EQ(texture->Pixels().Bytes().size(), 2u * 2u * 4u);
    EXPECT_EQ(texture->GetPixel(1, 0), Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(painted, 2) << "painted again on the next read";
    EXPECT_EQ(texture->Version(), version) << "the GPU copy still shows the same pixels";

    // Painting again would lose this white pixel, so the texture has to hold on to its pixels from
    // here on.
    texture->SetPixel(0, 0, Color::white);
    EXPECT_FALSE(texture->ReleasePaintedPixels()) << "a write is kept";
    EXPECT_EQ(texture->GetPixel(0, 0), Color::white);
    // Without a callback there is nothing to paint from again.
    Texture2D plain(2, 2);
    EXPECT_FALSE(plain.ReleasePaintedPixels());
    EXPECT_EQ(painted, 2);
}

TEST(Textures, ReadPixelsFromTheActiveRenderTexture)
{
    LogCapture log;
    auto mask = std::make_shared<RenderTexture>(8, 8, 0, RenderTextureFormat::R8);
    mask->PixelsForWriting().SetPixel32(3, 5, Color32(200, 0, 0, 0));
    Texture2D copy(8, 8, TextureFormat::RGBA32);

    copy.ReadPixels(Rect(0.f, 0.f, 8.f, 8.f), 0, 0);
    EXPECT_EQ(log.Count(LogType::Error), 1); // nothing active yet

    RenderTexture::SetActive(mask.get());
    copy.ReadPixels(Rect(0.f, 0.f, 8.f, 8.f), 0, 0);
    copy.Apply();
    // Rows are 8 pixels wide, so pixel (3, 5) is number 5 * 8 + 3 = 43 and starts at byte 172.
    const std::uint8_t* pixel = &copy.GetRawTextureData()[(5 * 8 + 3) * 4];
    EXPECT_EQ(pixel[0], 200);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[3], 255); // a one-channel target reads back opaque

    // A part of the source past its edge is skipped, not wrapped.
    mask->PixelsForWriting().SetPixel32(7, 5, Color32(90, 0, 0, 0));
    mask->PixelsForWriting().SetPixel32(0, 5, Color32(40, 0, 0, 0));
    Texture2D small(4, 4);
    // The rectangle covers x from 6 to 10 and y from 4 to 8, and lands at (0, 0), so source (7, 5)
    // goes to (1, 1). The next column would be x = 8: wrapped to (0, 5) it would bring 40, but (2,
    // 1) keeps its 0.
    small.ReadPixels(Rect(6.f, 4.f, 4.f, 4.f), 0, 0);
    EXPECT_EQ(Color32(small.GetPixel(1, 1)).r, 90);
    EXPECT_EQ(Color32(small.GetPixel(2, 1)).r, 0);

    // SetActive was given a raw pointer and mask is the owner here, so reset destroys the texture,
    // and that has to clear the active one.
    mask.reset(); // destroyed while active: reads as none
    EXPECT_EQ(RenderTexture::Active(), nullptr);
}
} // namespace
