#include "engine/platform/ImageConversion.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Bottom row red, top row blue, and a half-transparent pixel: shows flips and lost alpha.
std::shared_ptr<Texture2D> Marked()
{
    auto texture = std::make_shared<Texture2D>(3, 2);
    for (int x = 0; x < 3; ++x)
    {
        texture->SetPixel(x, 0, Color::red);
        texture->SetPixel(x, 1, Color::blue);
    }
    texture->SetPixel(2, 1, Color(0.f, 1.f, 0.f, 0.5f));
    texture->Apply();
    return texture;
}
} // namespace

TEST(ImageConversionTest, PngRoundTripKeepsRowsAndAlpha)
{
    TestWorld world;
    const auto original = Marked();
    const auto file = world.DataFolder() / "marked.png";
    ASSERT_TRUE(ImageConversion::WritePNG(*original, file));
    const auto decoded = ImageConversion::LoadImageFile(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
    EXPECT_EQ(decoded->Name(), "marked");
}

TEST(ImageConversionTest, OneByteTexturesEncodeAsTheyReadBack)
{
    RenderTexture mask(2, 1, 0, RenderTextureFormat::R8);
    mask.PixelsForWriting().SetPixel32(1, 0, Color32(200, 0, 0, 255));
    const auto decoded = ImageConversion::LoadImage(ImageConversion::EncodeToPNG(mask));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetPixels32(), (std::vector<Color32>{{0, 0, 0, 255}, {200, 0, 0, 255}}));
}

TEST(ImageConversionTest, BadInputIsRefusedWithALogLine)
{
    TestWorld world;
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(ImageConversion::LoadImage(junk));
    EXPECT_FALSE(ImageConversion::LoadImage({}));
    EXPECT_FALSE(ImageConversion::LoadImageFile(world.DataFolder() / "missing.png"));
    EXPECT_TRUE(ImageConversion::EncodeToPNG(RenderTexture(4, 4, 0)).empty()); // never created: no pixels
    EXPECT_FALSE(ImageConversion::WritePNG(RenderTexture(4, 4, 0), world.DataFolder() / "empty.png"));
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "not an image"));
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "missing.png"));
}
