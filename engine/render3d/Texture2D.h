#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render3d/Texture.h"

#include <functional>
#include <memory>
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
    // Takes the pixels as they are, with their size and format.
    explicit Texture2D(PixelBuffer pixels);
    Texture2D(const Texture2D& other) = default;
    // A texture whose pixels `paint` writes the first time they are read or written: art built
    // for every choice a level might make costs its memory and time only once it is shown or
    // read. A first read is on the main thread (jobs get views of pixels already there), and
    // `paint` must not depend on anything that may change before then, or before it paints
    // again after ReleasePaintedPixels.
    static std::shared_ptr<Texture2D> Painted(int width, int height, TextureFormat format,
                                              std::function<void(Texture2D&)> paint);
    // Gives back the memory of pixels made by Painted that nothing has written since: the next
    // read or write paints them again, the same, and the GPU copy stays. A reader sees no
    // change, so this is const; no job may hold a view of the pixels. False, with nothing done,
    // for pixels not painted yet, written since, or of a texture made otherwise.
    bool ReleasePaintedPixels() const;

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
    std::span<std::uint8_t> GetRawTextureData() { return Writable().Bytes(); }
    std::span<const std::uint8_t> GetRawTextureData() const { return Pixels().Bytes(); }
    // Replaces the pixel bytes; the size must match.
    void LoadRawTextureData(std::span<const std::uint8_t> bytes);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies `source` (pixels, origin bottom left) of the active render texture to (destX, destY)
    // of this texture, converting the format; parts outside either texture are skipped.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

protected:
    void FetchPixels() const override;

private:
    Texture2D(int width, int height, TextureFormat format, std::function<void(Texture2D&)> paint);
    int Wrap(int coordinate, int size) const;
    PixelBuffer& Writable()
    {
        if (m_PixelsBehind)
            FetchPixels();
        // Written pixels are no longer what the paint makes: they stay.
        m_Paint = nullptr;
        return m_Pixels;
    }
    bool m_MipChain = false;
    // Set while the pixels are (or are to be) exactly what it paints.
    mutable std::function<void(Texture2D&)> m_Paint;
};

} // namespace engine
