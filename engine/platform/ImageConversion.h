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

// PNG encoding and decoding of textures (stb_image_write, stb_image).
class ImageConversion
{
public:
    // Eight bits per channel with alpha; one-byte textures as they read back (R8 red, Alpha8
    // white with alpha). Empty for a texture without pixels.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture& texture);
    static std::vector<std::uint8_t> EncodeToPNG(const PixelBuffer& pixels);
    // Written atomically; false (logged) when encoding or writing fails.
    static bool WritePNG(const Texture& texture, const std::filesystem::path& file);
    static bool WritePNG(const PixelBuffer& pixels, const std::filesystem::path& file);

    // An RGBA32 texture from PNG (or JPEG, BMP, TGA) bytes; none, logged, for data that is not
    // an image.
    static std::shared_ptr<Texture2D> LoadImage(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& file);
};

} // namespace engine
