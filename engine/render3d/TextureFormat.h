#pragma once

namespace engine
{

// Pixel layouts kept in main memory. RGBA32 stores the bytes red, green, blue, alpha; the
// one-byte formats keep red (R8) or alpha (Alpha8) only.
enum class TextureFormat
{
    RGBA32,
    R8,
    Alpha8,
};

enum class RenderTextureFormat
{
    ARGB32, // eight bits per channel with alpha; kept as RGBA32 bytes on the CPU side
    R8,
    Default = ARGB32,
};

enum class TextureWrapMode
{
    Repeat,
    Clamp,
    Mirror,
};

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear,
};

constexpr int BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::RGBA32 ? 4 : 1;
}

constexpr TextureFormat ToTextureFormat(RenderTextureFormat format)
{
    return format == RenderTextureFormat::R8 ? TextureFormat::R8 : TextureFormat::RGBA32;
}

} // namespace engine
