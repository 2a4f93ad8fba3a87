/*
 * Loads TrueType fonts through stb_truetype, measures characters and rasterises glyphs on demand
 * into the font's atlas. Advances, kerning and bitmaps go through Find(), which picks the face
 * that has a character and remembers the answer, so they agree on the face. The font's own face is
 * parsed in the constructor, while a fallback is read by the first lookup that reaches it.
 * GetGlyph() keeps finished boxes per character and pixel size, and drops them together with the
 * atlas contents when no room is left.
 */
#include "engine/ui/Font.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdio>

namespace engine
{

// One font file and its parsed state. `info` points into `bytes`, so the buffer must stay
// unchanged for as long as the face is in use.
struct Font::Face
{
    std::string name;
    std::filesystem::path path; // a fallback's file, read the first time a character is missing
    bool read = false;
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float emScale = 0.f;
    bool valid = false;

    // False (logged) when the bytes are no TrueType font.
    bool Init()
    {
        // Set before the outcome is known, so a file that fails is not read again for the next
        // missing character.
        read = true;
        // Index 0 takes the first font when the file is a collection. Empty bytes skip the parser,
        // which would read a header that is not there.
        const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset))
        {
            // A failed read leaves the bytes empty and was already logged by ReadFontFile().
            if (!bytes.empty())
                Debug::LogError("Font: " + name + " is not a TrueType font");
            return false;
        }
        // Pixels per font unit at an em of one pixel: 1/2048 for a font with 2048 units per em.
        // Callers multiply by the size they want.
        emScale = stbtt_ScaleForMappingEmToPixels(&info, 1.f);
        valid = true;
        return true;
    }

    int GlyphIndex(char32_t character);
};

namespace
{
std::uint64_t GlyphKey(char32_t character, int pixelSize)
{
    // The size takes the low 16 bits and the character the bits above: 'A' (0x41) at 32 pixels
    // gives 0x410020. GetGlyph() clamps the size first, so it fits.
    return (static_cast<std::uint64_t>(character) << 16) | static_cast<std::uint16_t>(pixelSize);
}

bool IsBlank(char32_t character)
{
    // The two numbers are the no-break space and the zero width space.
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r' ||
           character == 0xA0 || character == 0x200B;
}

std::vector<unsigned char> ReadFontFile(const std::filesystem::path& path)
{
    // Read at its exact size: the bytes stay in memory as long as the font does.
    std::optional<std::vector<std::uint8_t>> bytes = FileUtil::ReadBytes(path);
    if (!bytes)
        Debug::LogError("Font: cannot read " + path.string());
    // A failed read becomes an empty vector, which Face::Init() turns into an invalid face.
    return bytes ? std::move(*bytes) : std::vector<unsigned char>();
}
} // namespace

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& path)
{
    return FromBytes(ReadFontFile(path), path.stem().string());
}

std::shared_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, std::string name)
{
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<Font>(new Font(std::move(bytes), std::move(name)));
}

const std::shared_ptr<Font>& Font::Default()
{
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> dejaVu = LoadFromFile(DefaultFontPath);
        // Added before anyone can look up a character, since Find() would keep an earlier miss.
        dejaVu->AddFallback(DefaultFallbackPath);
        return dejaVu;
    }();
    return font;
}

Font::Font(std::vector<unsigned char> bytes, std::string name) : m_Name(std::move(name))
{
    auto face = std::make_unique<Face>();
    face->name = m_Name;
    face->bytes = std::move(bytes);
    m_Valid = face->Init();
    if (m_Valid)
    {
        m_EmScale = face->emScale;
        stbtt_GetFontVMetrics(&face->info, &m_Ascent, &m_Descent, &m_LineGap);
    }
    // Kept even when invalid, so m_Faces.front() exists for every font.
    m_Faces.push_back(std::move(face));
}

Font::~Font() = default;

std::span<const unsigned char> Font::Bytes() const
{
    // The view points into the face's buffer, so it must not outlive the font.
    return m_Faces.front()->bytes;
}

void Font::AddFallback(const std::filesystem::path& path)
{
    auto face = std::make_unique<Face>();
    face->name = path.stem().string();
    face->path = path;
    m_Faces.push_back(std::move(face));
}

// A fallback's file is read only when some text needs it: most never do.
int Font::Face::GlyphIndex(char32_t character)
{
    // The font's own face was marked as read in the constructor, so this loads fallbacks only.
    if (!read)
    {
        bytes = ReadFontFile(path);
        Init();
    }
    // Index 0 is TrueType's missing glyph. An invalid face gives the same answer, so Find() simply
    // moves on to the next one.
    return valid ? stbtt_FindGlyphIndex(&info, static_cast<int>(character)) : 0;
}

Font::GlyphRef Font::Find(char32_t character) const
{
    // The result has a null face here, so callers that dereference the face test m_Valid first.
    // Fallbacks are not asked when the font itself is invalid.
    if (!m_Valid)
        return {};
    auto it = m_GlyphIndices.find(character);
    if (it != m_GlyphIndices.end())
        return it->second;
    GlyphRef found{m_Faces.front().get(), m_Faces.front()->GlyphIndex(character)};
    // Blanks keep the font's own advance, glyph or not.
    for (size_t i = 1; i < m_Faces.size() && found.index == 0 && !IsBlank(character); ++i)
        found = {m_Faces[i].get(), m_Faces[i]->GlyphIndex(character)};
    // After a failed search `found` names the last fallback tried, which may not have parsed.
    // Pointing back at the font's own face gives callers valid metrics for glyph 0.
    if (found.index == 0)
        found.face = m_Faces.front().get();
    m_GlyphIndices.emplace(character, found);
    if (found.index == 0 && !IsBlank(character) &&
        std::find(m_ReportedMissing.begin(), m_ReportedMissing.end(), character) == m_ReportedMissing.end())
    {
        m_ReportedMissing.push_back(character);
        char code[16];
        // At most eight hex digits follow "U+", so 16 bytes are enough.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        Debug::LogWarning("Font: " + m_Name + " has no glyph for " + code + "; it is left blank");
    }
    return found;
}

bool Font::HasCharacter(char32_t character) const
{
    return Find(character).index != 0;
}

float Font::Advance(char32_t character, float size) const
{
    if (!m_Valid)
        return 0.f;
    const GlyphRef glyph = Find(character);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&glyph.face->info, glyph.index, &advance, &bearing);
    // The scale must come from the face that has the glyph, as fallbacks may use other units per
    // em. With 2048 units per em, an advance of 1024 at size 20 gives 10 pixels.
    return static_cast<float>(advance) * glyph.face->emScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const
{
    if (!m_Valid)
        return 0.f;
    const GlyphRef a = Find(left);
    const GlyphRef b = Find(right);
    if (a.face != b.face)
        return 0.f; // kerning pairs only exist within one font
    const int kern = stbtt_GetGlyphKernAdvance(&a.face->info, a.index, b.index);
    return static_cast<float>(kern) * a.face->emScale * size;
}

// The reference stays valid while other glyphs are added, but not once a full atlas empties
// m_Glyphs, so don't hold it across a call for another glyph.
const Font::Glyph& Font::GetGlyph(char32_t character, int pixelSize)
{
    // Sizes of zero or less become 1, and larger ones stop at 1024.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const std::uint64_t key = GlyphKey(character, pixelSize);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return it->second;

    Glyph glyph;
    const GlyphRef found = Find(character);
    const int index = found.index;
    if (index != 0 && !IsBlank(character))
    {
        const stbtt_fontinfo& info = found.face->info;
        const float scale = found.face->emScale * static_cast<float>(pixelSize);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
        const int width = x1 - x0;
        const int height = y1 - y0;
        // A glyph without an outline has an empty box. It stays invisible and takes no atlas
        // space.
        if (width > 0 && height > 0)
        {
            FontAtlas::Slot slot = m_Atlas.Reserve(width, height);
            if (!slot.ok)
            {
                // Full at its largest: start over; texts rebuild their glyphs on the new generation.
                m_Glyphs.clear();
                // Goes together with the glyph map: boxes kept from before would point at erased
                // or reused pixels.
                m_Atlas.Clear();
                slot = m_Atlas.Reserve(width, height);
            }
            // Still false for a bitmap too large for even an empty atlas; the glyph is then
            // remembered as invisible.
            if (slot.ok)
            {
                std::vector<unsigned char> bitmap(static_cast<size_t>(width) * height);
                stbtt_MakeGlyphBitmap(&info, bitmap.data(), width, height, width, scale, scale, index);
                m_Atlas.Write(slot, width, height, bitmap.data(), width);
                glyph.visible = true;
                glyph.left = static_cast<float>(x0);
                glyph.right = static_cast<float>(x1);
                // stb_truetype counts y downwards from the baseline, hence the signs: y0 = -15 and
                // y1 = 3 give top 15, bottom -3 and height 18.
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
