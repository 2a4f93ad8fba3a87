#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine
{

class PixelBuffer;
class Texture;
class Texture2D;

// PNG encoding and decoding of textures (libpng). Only PNG is read: the game's textures and the
// gallery are PNG, and every other decoder is more input to trust.
class ImageConversion
{
public:
    // Larger images are refused from their header, before anything is allocated for them.
    static constexpr std::uint64_t kMaxPixels = 8192ull * 8192ull;

    // Eight bits per channel with alpha, compressed for speed (captures and gallery pictures are
    // written while the game runs); one-byte textures as they read back (R8 red, Alpha8 white
    // with alpha). Empty for a texture without pixels.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture& texture);
    static std::vector<std::uint8_t> EncodeToPNG(const PixelBuffer& pixels);
    // Written atomically; false (logged) when encoding or writing fails.
    static bool WritePNG(const Texture& texture, const std::filesystem::path& file);
    static bool WritePNG(const PixelBuffer& pixels, const std::filesystem::path& file);

    // An RGBA32 texture from PNG bytes; none, logged with the reason, for data that is no PNG,
    // is cut short, has a zero side or holds more than kMaxPixels. The texture keeps the bytes
    // and decodes them again when its pixels are first read.
    static std::shared_ptr<Texture2D> LoadImage(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& file);
};

} // namespace engine
