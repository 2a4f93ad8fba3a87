/*
 * Packs bitmaps into one texture, left to right on shelves stacked upwards. Reserve() hands out a
 * place and may replace the texture with a taller one, and Write() then fills that place. Growing
 * keeps earlier slots valid, while Clear() voids them.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine
{

FontAtlas::FontAtlas() : m_Texture(std::make_shared<Texture2D>(InitialSize, InitialSize, TextureFormat::R8))
{
    m_Texture->SetName("Font Atlas");
    m_Texture->SetWrapMode(TextureWrapMode::Clamp);
}

FontAtlas::Slot FontAtlas::Reserve(int width, int height)
{
    // The padding leaves an empty column and row between neighbours, so filtered sampling does not
    // pick up the next glyph.
    const int w = width + Padding;
    const int h = height + Padding;
    // Growing adds height only, so a bitmap wider than the atlas can never fit.
    if (w > Width())
        return {};
    if (m_ShelfX + w > Width())
    {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    // At height 1024, a shelf at 1010 with h = 20 ends at 1030, so the atlas grows to 2048.
    while (m_ShelfY + h > Height())
    {
        if (Height() >= MaxSize)
            return {};
        Grow();
    }
    Slot slot{m_ShelfX, m_ShelfY, true};
    m_ShelfX += w;
    m_ShelfHeight = std::max(m_ShelfHeight, h);
    return slot;
}

void FontAtlas::Write(const Slot& slot, int width, int height, const std::uint8_t* pixels, int stride)
{
    std::span<std::uint8_t> bytes = m_Texture->GetRawTextureData();
    const int atlasWidth = Width();
    // Texture rows run bottom up: the glyph's top row lands highest.
    for (int row = 0; row < height; ++row)
        std::memcpy(&bytes[size_t(slot.y + height - 1 - row) * atlasWidth + slot.x], pixels + row * stride,
                    size_t(width));
    m_Texture->Apply();
}

void FontAtlas::Grow()
{
    // Rows keep their place: growing only adds empty rows on top.
    auto grown = std::make_shared<Texture2D>(Width(), Height() * 2, TextureFormat::R8);
    grown->SetName(m_Texture->Name());
    grown->SetWrapMode(TextureWrapMode::Clamp);
    std::span<const std::uint8_t> old = m_Texture->GetRawTextureData();
    std::copy(old.begin(), old.end(), grown->GetRawTextureData().begin());
    grown->Apply();
    m_Texture = std::move(grown);
    // Pixel positions survive but normalised ones do not: y = 512 was 0.5 of 1024 and is now 0.25
    // of 2048.
    ++m_Generation;
}

void FontAtlas::Clear()
{
    std::span<std::uint8_t> bytes = m_Texture->GetRawTextureData();
    std::fill(bytes.begin(), bytes.end(), 0);
    m_Texture->Apply();
    m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    ++m_Generation;
}

} // namespace engine
