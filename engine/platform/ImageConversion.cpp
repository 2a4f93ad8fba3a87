#include "engine/platform/ImageConversion.h"

#include "engine/log/Debug.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/FileUtil.h"

#include <climits>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine
{
namespace
{
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const PixelBuffer& pixels)
{
    if (pixels.Empty())
        return {};
    const int width = pixels.Width(), height = pixels.Height();
    // PNG rows run from the top down; the buffer's from the bottom up.
    std::vector<std::uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* row = &rgba[size_t(height - 1 - y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x)
        {
            const Color32 color = pixels.GetPixel32(x, y);
            row[4 * x + 0] = color.r;
            row[4 * x + 1] = color.g;
            row[4 * x + 2] = color.b;
            row[4 * x + 3] = color.a;
        }
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4))
    {
        Debug::LogError("ImageConversion: PNG encoding failed");
        return {};
    }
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
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
    {
        Debug::LogError("ImageConversion: no image data");
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!decoded)
    {
        Debug::LogError(std::string("ImageConversion: not an image (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    // Image rows come from the top down; textures keep theirs from the bottom up.
    std::vector<std::uint8_t> flipped(size_t(width) * size_t(height) * 4);
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[size_t(y) * stride], decoded + size_t(height - 1 - y) * stride, stride);
    stbi_image_free(decoded);
    texture->LoadRawTextureData(flipped);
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
