#pragma once
#include "engine/render3d/Texture2D.h"

#include <cstdint>
#include <memory>

namespace engine
{

// One 8-bit coverage texture (R8) holding the rasterised glyphs of a font, packed in shelves
// from the bottom up. The renderer draws text straight from Texture(); glyph boxes are kept in
// pixels, so a grown atlas only needs new texture coordinates: Generation() tells meshes that.
class FontAtlas
{
public:
    static constexpr int InitialSize = 1024;
    static constexpr int MaxSize = 4096;
    static constexpr int Padding = 1;

    struct Slot
    {
        int x = 0;
        int y = 0;
        bool ok = false;
    };

    FontAtlas();

    // Room for a width x height bitmap; grows the atlas when it is full. Fails only when the
    // atlas is at its largest: the caller then clears it and starts again.
    Slot Reserve(int width, int height);
    // `pixels` holds rows from the top down, as rasterisers give them.
    void Write(const Slot& slot, int width, int height, const std::uint8_t* pixels, int stride);
    void Clear();

    int Width() const { return m_Texture->Width(); }
    int Height() const { return m_Texture->Height(); }
    const std::shared_ptr<Texture2D>& Texture() const { return m_Texture; }
    // Rises when the size changes or the atlas is cleared: texture coordinates are stale.
    std::uint64_t Generation() const { return m_Generation; }

private:
    void Grow();

    std::shared_ptr<Texture2D> m_Texture;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    std::uint64_t m_Generation = 1;
};

} // namespace engine
