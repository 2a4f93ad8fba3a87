/*
 * Checks PNG encoding and decoding by round trips through memory and through a file, and checks
 * that unusable input yields no picture and an error in the log. Most broken inputs are made from
 * a real encoded picture by overwriting a header field or cutting the end off, so that each is
 * refused for a known reason. The tests that read the log or write files need a TestWorld for
 * them.
 */
#include "engine/platform/ImageConversion.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

using namespace engine;

namespace
{
// Bottom row red, top row blue, and a half-transparent pixel: shows flips and lost alpha.
std::shared_ptr<Texture2D> Marked()
{
    // The sides differ, so a decoder that swapped width and height would be noticed too.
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
    // Pixel 0 is left unwritten. The format holds red alone, so the other channels are expected
    // back as green 0, blue 0 and alpha 255 in both pixels.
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
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "not a PNG image"));
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "missing.png"));
}

namespace
{
// Overwrites four bytes with the value, highest byte first, as PNG stores its numbers: 8193
// becomes 00 00 20 01. The bytes are taken by value, so the caller's picture stays intact, and
// at() throws if the offset runs past the end.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + size_t(i)) = std::uint8_t(value >> (24 - 8 * i));
    return bytes;
}
} // namespace

TEST(ImageConversionTest, OnlySoundPngWithinTheSizeCapIsDecoded)
{
    TestWorld world;
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*Marked());
    // The patches below rely on this layout: an 8-byte signature, a 4-byte length, the type at
    // byte 12, then the width at 16 and the height at 20.
    ASSERT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // The end is moved back by one to leave out the literal's closing zero. Subtracting 4 steps
    // from the chunk's type to the length before it: a type at byte 37 gives 33.
    const size_t idat = size_t(std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1) - png.begin()) - 4;
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Patching does not recompute the chunk's checksum, so the size cases must be refused for the
    // size itself and not for a damaged header.
    const Case cases[] = {
        {"zero width", Patched(png, 16, 0), "zero side"},
        {"zero height", Patched(png, 20, 0), "zero side"},
        {"past the cap", Patched(Patched(png, 16, 8193), 20, 8192), "too large (8193 x 8192)"},
        {"cut short for its size", Patched(Patched(png, 16, 4096), 20, 4096), "cut short"},
        {"cut in half", std::vector<std::uint8_t>(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)),
         "does not decode"},
        {"lying chunk length", Patched(png, idat, 0x7FFFFFF0u), "does not decode"},
        {"gif", bytes("GIF89a\xff\xff\xff\xff\x00\x00\x00"), "not a PNG image"},
        {"tga", bytes(std::string_view("\0\0\x02\0\0\0\0\0\0\0\0\0\xff\xff\xff\xff\x20\0\0\0\0\0\0\0\0\0", 26)),
         "not a PNG image"},
        {"16-bit pnm", bytes("P5 1 1 65535\n\x01"), "not a PNG image"},
    };
    for (const Case& c : cases)
    {
        // Without this, a message left by an earlier case could satisfy a later one; the first two
        // expect the same reason.
        world.Log().Clear();
        EXPECT_EQ(ImageConversion::LoadImage(c.bytes), nullptr) << c.name;
        EXPECT_TRUE(world.Log().Contains(LogType::Error, c.reason)) << c.name;
    }
    EXPECT_NE(ImageConversion::LoadImage(png), nullptr) << "the unpatched picture still reads";
}
