#pragma once
#include "engine/math/Color32.h"
#include "engine/render3d/TextureFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

// Main-memory pixels of a texture: rows from the bottom up, pixel (x, y) at byte
// (y * width + x) * BytesPerPixel. One-byte formats read back as (r, 0, 0, 1) for R8 and
// (1, 1, 1, a) for Alpha8, and keep only that byte when written.
class PixelBuffer
{
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, TextureFormat format) { Reset(width, height, format); }

    // New size and format, every byte zero.
    void Reset(int width, int height, TextureFormat format);
    void Release();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    TextureFormat Format() const { return m_Format; }
    bool Empty() const { return m_Bytes.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    // The coordinates must be inside.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, const Color32& color);

    void Fill(const Color32& color);

    std::span<std::uint8_t> Bytes() { return m_Bytes; }
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
    int m_Width = 0;
    int m_Height = 0;
    TextureFormat m_Format = TextureFormat::RGBA32;
};

} // namespace engine
