#include "engine/platform/ImageConversion.h"

#include "engine/log/Debug.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/FileUtil.h"

#include <png.h>
#include <zlib.h>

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

namespace
{
// libpng reports errors by long jump; the message is kept for the log.
struct PngWrite
{
    std::vector<std::uint8_t>* out = nullptr;
    std::string error;
};

void OnPngError(png_structp png, png_const_charp message)
{
    static_cast<PngWrite*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendPng(png_structp png, png_bytep data, png_size_t size)
{
    auto* write = static_cast<PngWrite*>(png_get_io_ptr(png));
    write->out->insert(write->out->end(), data, data + size);
}

void FlushPng(png_structp) {}

// Rows go to libpng one at a time from the top down: straight out of an RGBA32 buffer, through
// one converted row otherwise. Deflate's fastest level, run-length matches over up-filtered
// rows: flat areas and gradients (most of a frame) pack well at a fraction of the default time.
bool WriteRows(png_structp png, png_infop info, const PixelBuffer& pixels, std::vector<std::uint8_t>& row)
{
    const int width = pixels.Width(), height = pixels.Height();
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    const bool rgba = pixels.Format() == TextureFormat::RGBA32;
    const std::uint8_t* bytes = pixels.Bytes().data();
    for (int y = height - 1; y >= 0; --y)
    {
        const std::uint8_t* source = bytes + size_t(y) * size_t(width) * 4;
        if (!rgba)
        {
            for (int x = 0; x < width; ++x)
            {
                const Color32 color = pixels.GetPixel32(x, y);
                std::uint8_t* pixel = &row[size_t(x) * 4];
                pixel[0] = color.r;
                pixel[1] = color.g;
                pixel[2] = color.b;
                pixel[3] = color.a;
            }
            source = row.data();
        }
        png_write_row(png, const_cast<png_bytep>(source));
    }
    png_write_end(png, nullptr);
    return true;
}

// False when libpng gave up (its long jump lands here, where no local changes after setjmp).
bool Encode(png_structp png, png_infop info, PngWrite& write, const PixelBuffer& pixels, std::vector<std::uint8_t>& row)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_write_fn(png, &write, AppendPng, FlushPng);
    return WriteRows(png, info, pixels, row);
}

// Reads the header of PNG bytes into `image`, set to decode as RGBA; false, logged, when it does not read.
bool BeginRgba(std::span<const std::uint8_t> bytes, png_image& image)
{
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    {
        Debug::LogError(std::string("ImageConversion: the PNG data does not decode (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    return true;
}

// Decodes the image begun into `pixels`, the last row first: textures keep their rows from the
// bottom up. False, logged, when the data is cut short or does not decode.
bool FinishRgba(png_image& image, std::span<std::uint8_t> pixels)
{
    const png_int_32 stride = -png_int_32(image.width * 4);
    if (pixels.size() != PNG_IMAGE_SIZE(image) || !png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr))
    {
        Debug::LogError(std::string("ImageConversion: the PNG data does not decode (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    return true;
}
} // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const PixelBuffer& pixels)
{
    if (pixels.Empty())
        return {};
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> row(pixels.Format() == TextureFormat::RGBA32 ? 0 : size_t(pixels.Width()) * 4);
    PngWrite write{&png, {}};
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &write, OnPngError, OnPngWarning);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    const bool written = info && Encode(writer, info, write, pixels, row);
    png_destroy_write_struct(writer ? &writer : nullptr, info ? &info : nullptr);
    if (!written)
    {
        Debug::LogError("ImageConversion: PNG encoding failed (" +
                        (write.error.empty() ? std::string("out of memory") : write.error) + ")");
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
    if (!BeginRgba(bytes, image))
        return nullptr;
    // Decoded once to know that it reads to the end; the texture keeps the file's bytes and
    // decodes them again when its pixels are first read (a renderer's upload or a read here), so
    // a picture nothing reads costs its file, not its pixels.
    if (std::vector<std::uint8_t> check(PNG_IMAGE_SIZE(image)); !FinishRgba(image, check))
        return nullptr;
    auto png = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return Texture2D::Painted(int(image.width), int(image.height), TextureFormat::RGBA32, [png](Texture2D& texture) {
        png_image again{};
        if (BeginRgba(*png, again))
            FinishRgba(again, texture.GetRawTextureData());
    });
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
