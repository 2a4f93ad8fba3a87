/*
 * Keeps a texture's pixels in main memory and reads, writes and samples them there. Pixels come
 * from a size, a ready buffer or a paint function that runs at the first access. Reads go through
 * Pixels() and writes through Writable(); both paint pending pixels first, and Writable() then
 * drops the paint function, since its result no longer describes the pixels. Writes leave the
 * version alone, so a batch of them needs one Apply() at the end to be uploaded.
 */
#include "engine/render3d/Texture2D.h"

#include "engine/log/Debug.h"
#include "engine/render3d/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine
{

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : m_MipChain(mipChain)
{
    if (width <= 0 || height <= 0)
        Debug::LogError("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not valid; the texture is empty");
    m_Pixels.Reset(width, height, format);
    // Read back from the buffer so that the texture's size is the one really allocated.
    m_Width = m_Pixels.Width();
    m_Height = m_Pixels.Height();
}

// The nullptr selects the paint constructor, as it doesn't convert implicitly to the bool of the
// public one; so the temporary 0 x 0 size logs no error.
Texture2D::Texture2D(PixelBuffer pixels) : Texture2D(0, 0, pixels.Format(), nullptr)
{
    m_Pixels = std::move(pixels);
    m_Width = m_Pixels.Width();
    m_Height = m_Pixels.Height();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, std::function<void(Texture2D&)> paint)
    : m_Paint(std::move(paint))
{
    // The empty buffer carries the format, so Format() answers before painting and FetchPixels
    // knows what to allocate. The size is kept in m_Width and m_Height meanwhile.
    m_Pixels.Reset(0, 0, format);
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_PixelsBehind = m_Paint != nullptr;
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, TextureFormat format,
                                              std::function<void(Texture2D&)> paint)
{
    // With no area or no paint function there is nothing to defer: the paint runs at once and
    // isn't kept, so ReleasePaintedPixels returns false for such a texture.
    if (width <= 0 || height <= 0 || !paint)
    {
        auto texture = std::make_shared<Texture2D>(width, height, format);
        if (paint)
            paint(*texture);
        return texture;
    }
    // The paint constructor is private, so std::make_shared can't reach it.
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, format, std::move(paint)));
}

void Texture2D::FetchPixels() const
{
    // Cleared before painting: the paint reaches the pixels through Pixels() or Writable(), which
    // would otherwise call back into here without end.
    m_PixelsBehind = false;
    if (!m_Paint)
        return;
    // The paint's own writes would forget it (Writable): it is put back once they are done.
    std::function<void(Texture2D&)> paint = std::move(m_Paint);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_Paint = nullptr;
    auto& self = const_cast<Texture2D&>(*this);
    self.m_Pixels.Reset(m_Width, m_Height, m_Pixels.Format());
    paint(self);
    m_Paint = std::move(paint);
}

bool Texture2D::ReleasePaintedPixels() const
{
    if (!m_Paint || m_PixelsBehind)
        return false;
    // Only the buffer goes; m_Width, m_Height, the format and m_Paint stay, which is all
    // FetchPixels needs to rebuild it. The version stays too, so no new upload is prompted.
    const_cast<Texture2D&>(*this).m_Pixels = PixelBuffer(0, 0, m_Pixels.Format());
    m_PixelsBehind = true;
    return true;
}

// Maps any coordinate into 0..size-1. The size must be above 0, which GetPixel ensures by
// returning early for an empty buffer.
int Texture2D::Wrap(int coordinate, int size) const
{
    switch (m_WrapMode)
    {
    case TextureWrapMode::Clamp:
        return std::clamp(coordinate, 0, size - 1);
    case TextureWrapMode::Mirror:
    {
        // The pattern repeats every two sizes, its second half reversed. For size 4, coordinate 4
        // gives 3 and -1 gives 7, then 0.
        const int period = 2 * size;
        int c = ((coordinate % period) + period) % period;
        return c < size ? c : period - 1 - c;
    }
    case TextureWrapMode::Repeat:
        break;
    }
    // The remainder of a negative number is negative or zero in C++, hence the added size: for
    // size 4, -1 gives -1 + 4 = 3.
    return ((coordinate % size) + size) % size;
}

Color Texture2D::GetPixel(int x, int y) const
{
    const PixelBuffer& pixels = Pixels();
    if (pixels.Empty())
        return Color::clear;
    return pixels.GetPixel32(Wrap(x, Width()), Wrap(y, Height()));
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    PixelBuffer& pixels = Writable();
    if (pixels.Contains(x, y))
        pixels.SetPixel32(x, y, Color32(color));
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    if (Pixels().Empty())
        return Color::clear;
    // The half shift puts texel centres on whole numbers: at width 4, u = 0.5 gives x = 1.5, an
    // even blend of texels 1 and 2.
    const float x = u * float(Width()) - 0.5f;
    const float y = v * float(Height()) - 0.5f;
    // Floor, not a cast, which rounds toward zero: u = 0 gives x = -0.5, which must start at texel
    // -1 with weight 0.5. GetPixel then wraps the -1.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = int(fx), y0 = int(fy);
    const float tx = x - fx, ty = y - fy;
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

namespace
{
template <class T> std::vector<T> ReadAll(const PixelBuffer& pixels)
{
    std::vector<T> colors;
    colors.reserve(size_t(pixels.Width()) * size_t(pixels.Height()));
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            colors.push_back(T(pixels.GetPixel32(x, y)));
    return colors;
}

template <class T> void WriteAll(PixelBuffer& pixels, std::span<const T> colors, const std::string& what)
{
    // All or nothing: a wrong count changes no pixel, and the loops below can index colors without
    // a check.
    if (colors.size() != size_t(pixels.Width()) * size_t(pixels.Height()))
    {
        Debug::LogError(what + ": " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels.Width() * pixels.Height()) + " pixels; ignored");
        return;
    }
    size_t i = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            pixels.SetPixel32(x, y, Color32(colors[i++]));
}
} // namespace

std::vector<Color> Texture2D::GetPixels() const
{
    return ReadAll<Color>(Pixels());
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    return ReadAll<Color32>(Pixels());
}

void Texture2D::SetPixels(std::span<const Color> colors)
{
    WriteAll(Writable(), colors, "Texture2D.SetPixels on " + Name());
}

void Texture2D::SetPixels32(std::span<const Color32> colors)
{
    WriteAll(Writable(), colors, "Texture2D.SetPixels32 on " + Name());
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes)
{
    auto target = Writable().Bytes();
    // The sizes must agree exactly, as the copy below has no bound of its own.
    if (bytes.size() != target.size())
    {
        Debug::LogError("Texture2D.LoadRawTextureData on " + Name() + ": " + std::to_string(bytes.size()) +
                        " bytes for " + std::to_string(target.size()) + "; ignored");
        return;
    }
    std::copy(bytes.begin(), bytes.end(), target.begin());
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/)
{
    // The CPU copy stays readable: tools read their textures back throughout a level.
    Touch();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/)
{
    RenderTexture* active = RenderTexture::Active();
    if (!active)
    {
        Debug::LogError("Texture2D.ReadPixels on " + Name() + ": no active render texture");
        return;
    }
    active->Create();
    const PixelBuffer& from = active->Pixels();
    const int sx = int(std::lround(source.XMin()));
    const int sy = int(std::lround(source.YMin()));
    const int w = int(std::lround(std::fabs(source.width)));
    const int h = int(std::lround(std::fabs(source.height)));
    const bool sameFormat = from.Format() == Format();
    const int bpp = BytesPerPixel(Format());
    PixelBuffer& to = Writable();
    auto toBytes = to.Bytes();
    auto fromBytes = from.Bytes();
    for (int row = 0; row < h; ++row)
    {
        const int fy = sy + row, ty = destY + row;
        if (fy < 0 || fy >= from.Height() || ty < 0 || ty >= Height())
            continue;
        // Clip the row against both textures.
        const int start = std::max({0, -sx, -destX});
        // Columns count from the left of the source rect. With sx = -2, destX = 0, w = 10, a
        // source 5 wide and a target 8 wide, start is 2 and end is 7: source columns 0 to 4 land
        // in target columns 2 to 6.
        const int end = std::min({w, from.Width() - sx, Width() - destX});
        if (end <= start)
            continue;
        // Equal formats let a row be copied as one block of bytes; otherwise each pixel is
        // converted through Color32.
        if (sameFormat)
        {
            const size_t fromAt = (size_t(fy) * size_t(from.Width()) + size_t(sx + start)) * size_t(bpp);
            const size_t toAt = (size_t(ty) * size_t(Width()) + size_t(destX + start)) * size_t(bpp);
            std::memcpy(&toBytes[toAt], &fromBytes[fromAt], size_t(end - start) * size_t(bpp));
        }
        else
            for (int col = start; col < end; ++col)
                to.SetPixel32(destX + col, ty, from.GetPixel32(sx + col, fy));
    }
}

} // namespace engine
