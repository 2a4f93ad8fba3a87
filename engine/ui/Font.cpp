#include "engine/ui/Font.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdio>

namespace engine
{

struct Font::Impl
{
    stbtt_fontinfo info{};
};

namespace
{
std::uint64_t GlyphKey(char32_t character, int pixelSize)
{
    return (static_cast<std::uint64_t>(character) << 16) | static_cast<std::uint16_t>(pixelSize);
}

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r' ||
           character == 0xA0 || character == 0x200B;
}
} // namespace

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& path)
{
    // Read at its exact size: the bytes stay in memory as long as the font does.
    std::optional<std::vector<std::uint8_t>> bytes = FileUtil::ReadBytes(path);
    if (!bytes)
        Debug::LogError("Font: cannot read " + path.string());
    return FromBytes(bytes ? std::move(*bytes) : std::vector<unsigned char>(), path.stem().string());
}

std::shared_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, std::string name)
{
    return std::shared_ptr<Font>(new Font(std::move(bytes), std::move(name)));
}

const std::shared_ptr<Font>& Font::Default()
{
    static const std::shared_ptr<Font> font = LoadFromFile(DefaultFontPath);
    return font;
}

Font::Font(std::vector<unsigned char> bytes, std::string name)
    : m_Name(std::move(name)), m_Bytes(std::move(bytes)), m_Impl(std::make_unique<Impl>())
{
    if (m_Bytes.empty())
        return;
    const int offset = stbtt_GetFontOffsetForIndex(m_Bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&m_Impl->info, m_Bytes.data(), offset))
    {
        Debug::LogError("Font: " + m_Name + " is not a TrueType font");
        return;
    }
    m_Valid = true;
    m_EmScale = stbtt_ScaleForMappingEmToPixels(&m_Impl->info, 1.f);
    stbtt_GetFontVMetrics(&m_Impl->info, &m_Ascent, &m_Descent, &m_LineGap);
}

Font::~Font() = default;

int Font::GlyphIndex(char32_t character) const
{
    if (!m_Valid)
        return 0;
    auto it = m_GlyphIndices.find(character);
    if (it != m_GlyphIndices.end())
        return it->second;
    const int index = stbtt_FindGlyphIndex(&m_Impl->info, static_cast<int>(character));
    m_GlyphIndices.emplace(character, index);
    if (index == 0 && !IsBlank(character) &&
        std::find(m_ReportedMissing.begin(), m_ReportedMissing.end(), character) == m_ReportedMissing.end())
    {
        m_ReportedMissing.push_back(character);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        Debug::LogWarning("Font: " + m_Name + " has no glyph for " + code + "; it is left blank");
    }
    return index;
}

bool Font::HasCharacter(char32_t character) const
{
    return GlyphIndex(character) != 0;
}

float Font::Advance(char32_t character, float size) const
{
    if (!m_Valid)
        return 0.f;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_Impl->info, GlyphIndex(character), &advance, &bearing);
    return static_cast<float>(advance) * m_EmScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const
{
    if (!m_Valid)
        return 0.f;
    const int kern = stbtt_GetGlyphKernAdvance(&m_Impl->info, GlyphIndex(left), GlyphIndex(right));
    return static_cast<float>(kern) * m_EmScale * size;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const std::uint64_t key = GlyphKey(character, pixelSize);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return it->second;

    Glyph glyph;
    const int index = GlyphIndex(character);
    if (index != 0 && !IsBlank(character))
    {
        const float scale = m_EmScale * static_cast<float>(pixelSize);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&m_Impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
        const int width = x1 - x0;
        const int height = y1 - y0;
        if (width > 0 && height > 0)
        {
            FontAtlas::Slot slot = m_Atlas.Reserve(width, height);
            if (!slot.ok)
            {
                // Full at its largest: start over; texts rebuild their glyphs on the new generation.
                m_Glyphs.clear();
                m_Atlas.Clear();
                slot = m_Atlas.Reserve(width, height);
            }
            if (slot.ok)
            {
                std::vector<unsigned char> bitmap(static_cast<size_t>(width) * height);
                stbtt_MakeGlyphBitmap(&m_Impl->info, bitmap.data(), width, height, width, scale, scale, index);
                m_Atlas.Write(slot, width, height, bitmap.data(), width);
                glyph.visible = true;
                glyph.left = static_cast<float>(x0);
                glyph.right = static_cast<float>(x1);
                glyph.top = static_cast<float>(-y0);
                glyph.bottom = static_cast<float>(-y1);
                glyph.atlasX = slot.x;
                glyph.atlasY = slot.y;
                glyph.width = width;
                glyph.height = height;
            }
        }
    }
    return m_Glyphs.emplace(key, glyph).first->second;
}

} // namespace engine
