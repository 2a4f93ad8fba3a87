/*
 * Keeps the pixels as one tightly packed byte array and converts between its format and Color32 on
 * pixel reads and writes. Reset fixes the size and format from which byte positions are worked
 * out, so it has to come before pixel access.
 */
#include "engine/render3d/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine
{

void PixelBuffer::Reset(int width, int height, TextureFormat format)
{
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_Format = format;
    // Widening each factor first keeps a large product out of int: 32768 x 32768 at 4 bytes is
    // 2^32. assign also overwrites bytes left from an earlier size.
    m_Bytes.assign(size_t(m_Width) * size_t(m_Height) * size_t(BytesPerPixel(format)), 0);
}

void PixelBuffer::Release()
{
    m_Bytes.clear();
    m_Bytes.shrink_to_fit();
}

Color32 PixelBuffer::GetPixel32(int x, int y) const
{
    // Pixel (1, 2) of a buffer 4 wide has index 2 * 4 + 1 = 9: byte 36 in RGBA32, byte 9 in the
    // one-byte formats.
    const size_t index = size_t(y) * size_t(m_Width) + size_t(x);
    switch (m_Format)
    {
    case TextureFormat::RGBA32:
    {
        const std::uint8_t* p = &m_Bytes[index * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    case TextureFormat::R8:
        return {m_Bytes[index], 0, 0, 255};
    case TextureFormat::Alpha8:
        return {255, 255, 255, m_Bytes[index]};
    }
    return {};
}

void PixelBuffer::SetPixel32(int x, int y, const Color32& color)
{
    const size_t index = size_t(y) * size_t(m_Width) + size_t(x);
    switch (m_Format)
    {
    case TextureFormat::RGBA32:
    {
        std::uint8_t* p = &m_Bytes[index * 4];
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
        break;
    }
    case TextureFormat::R8:
        m_Bytes[index] = color.r;
        break;
    case TextureFormat::Alpha8:
        m_Bytes[index] = color.a;
        break;
    }
}

void PixelBuffer::Fill(const Color32& color)
{
    if (m_Format != TextureFormat::RGBA32)
    {
        std::fill(m_Bytes.begin(), m_Bytes.end(), m_Format == TextureFormat::R8 ? color.r : color.a);
        return;
    }
    // One pixel, then doubling copies: a full-screen clear every frame stays at memset speed.
    const size_t size = m_Bytes.size() - m_Bytes.size() % 4;
    if (size == 0)
        return;
    const std::uint8_t pixel[4] = {color.r, color.g, color.b, color.a};
    std::memcpy(m_Bytes.data(), pixel, 4);
    // For 20 bytes the copies are 4, 8 and 4 long; min trims the last, and no copy is longer than
    // the filled part, so source and destination never overlap.
    for (size_t done = 4; done < size; done *= 2)
        std::memcpy(m_Bytes.data() + done, m_Bytes.data(), std::min(done, size - done));
}

} // namespace engine
