#include "engine/platform/ImageConversion.h"

#include "engine/log/Debug.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/FileUtil.h"

#include <png.h>

#include <cstring>
#include <string>

namespace engine
{
namespace
{
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate never packs more than 1032 bytes into one, so a file shorter than its rows allow is cut short.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// What the header promises, read before libpng is asked to decode; empty when it is fine.
std::string CheckHeader(std::span<const std::uint8_t> bytes)
{
    // Signature, then the IHDR chunk: length, type, width, height, bit depth.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return "not a PNG image";
    if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return "the PNG header is cut short or missing";
    const std::uint64_t width = ReadU32(bytes.data() + 16);
    const std::uint64_t height = ReadU32(bytes.data() + 20);
    const unsigned bitDepth = std::max(1u, unsigned(bytes[24]));
    if (width == 0 || height == 0)
        return "the image has a zero side (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    if (width * height > ImageConversion::kMaxPixels)
        return "the image is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    const std::uint64_t leastRows = height * ((width * bitDepth + 7) / 8 + 1);
    if (bytes.size() < leastRows / kMaxDeflateRatio)
        return "the PNG data is cut short";
    return {};
}
} // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const PixelBuffer& pixels)
{
    if (pixels.Empty())
        return {};
    const int width = pixels.Width(), height = pixels.Height();
    std::vector<std::uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const Color32 color = pixels.GetPixel32(x, y);
            std::uint8_t* pixel = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = color.a;
        }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The buffer's rows run from the bottom up, a PNG's from the top down: a negative stride.
    const png_int_32 stride = -png_int_32(width * 4);
    std::vector<std::uint8_t> png(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = png.size();
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), stride, nullptr))
    {
        Debug::LogError(std::string("ImageConversion: PNG encoding failed (") + image.message + ")");
        png_image_free(&image);
        return {};
    }
    png.resize(size);
    return png;
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture& texture) { return EncodeToPNG(texture.Pixels()); }

bool ImageConversion::WritePNG(const PixelBuffer& pixels, const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> png = EncodeToPNG(pixels);
    if (png.empty())
    {
        Debug::LogError("ImageConversion: nothing to write to " + file.string());
        return false;
    }
    if (!FileUtil::WriteBytesAtomic(file, png))
    {
        Debug::LogError("ImageConversion: could not write " + file.string());
        return false;
    }
    return true;
}

bool ImageConversion::WritePNG(const Texture& texture, const std::filesystem::path& file)
{
    return WritePNG(texture.Pixels(), file);
}

std::shared_ptr<Texture2D> ImageConversion::LoadImage(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
    {
        Debug::LogError("ImageConversion: no image data");
        return nullptr;
    }
    if (const std::string problem = CheckHeader(bytes); !problem.empty())
    {
        Debug::LogError("ImageConversion: " + problem);
        return nullptr;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    {
        Debug::LogError(std::string("ImageConversion: the PNG data does not decode (") + image.message + ")");
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture2D>(int(image.width), int(image.height), TextureFormat::RGBA32);
    std::span<std::uint8_t> pixels = texture->GetRawTextureData();
    // Textures keep their rows from the bottom up: decode into the last row first.
    const png_int_32 stride = -png_int_32(image.width * 4);
    if (pixels.size() != PNG_IMAGE_SIZE(image) ||
        !png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr))
    {
        Debug::LogError(std::string("ImageConversion: the PNG data does not decode (") + image.message + ")");
        png_image_free(&image);
        return nullptr;
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> ImageConversion::LoadImageFile(const std::filesystem::path& file)
{
    const auto bytes = FileUtil::ReadBytes(file);
    if (!bytes)
    {
        Debug::LogError("ImageConversion: could not read " + file.string());
        return nullptr;
    }
    auto texture = LoadImage(*bytes);
    if (texture)
        texture->SetName(file.stem().string());
    return texture;
}

} // namespace engine
