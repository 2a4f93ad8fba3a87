#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render3d/Texture.h"

#include <span>
#include <vector>

namespace engine
{

// A texture whose pixels live in main memory and are always readable. Writes change the CPU
// pixels at once; Apply() tells the renderer to upload them.
class Texture2D : public Texture
{
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    Texture2D(const Texture2D& other) = default;

    TextureFormat Format() const { return m_Pixels.Format(); }
    bool HasMipChain() const { return m_MipChain; }

    // Coordinates outside the texture wrap or clamp by the wrap mode.
    Color GetPixel(int x, int y) const;
    // Outside the texture nothing is written.
    void SetPixel(int x, int y, const Color& color);
    // u, v in 0..1 across the texture, texel centres at (i + 0.5) / size; filtered bilinearly.
    Color GetPixelBilinear(float u, float v) const;

    // All pixels, rows from the bottom up.
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);

    // The pixel bytes in place, no copy (see PixelBuffer for the layout). Whoever holds the view
    // must keep the texture alive and unchanged while reading it on another thread.
    std::span<std::uint8_t> GetRawTextureData() { return m_Pixels.Bytes(); }
    std::span<const std::uint8_t> GetRawTextureData() const { return m_Pixels.Bytes(); }
    // Replaces the pixel bytes; the size must match.
    void LoadRawTextureData(std::span<const std::uint8_t> bytes);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies `source` (pixels, origin bottom left) of the active render texture to (destX, destY)
    // of this texture, converting the format; parts outside either texture are skipped.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

private:
    int Wrap(int coordinate, int size) const;

    bool m_MipChain = false;
};

} // namespace engine
