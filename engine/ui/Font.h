#pragma once
#include "engine/ui/FontAtlas.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

// A TrueType font: metrics for text layout and glyphs rasterised on demand into its atlas.
// Sizes are the em height in pixels. Fonts are shared assets: every text using one holds it.
// A character the font lacks is taken, glyph by glyph, from its fallback fonts in the order
// they were added, and drawn into the same atlas; line metrics stay the font's own.
class Font
{
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Outline emoji and symbols (fonts-symbola), which DejaVu Sans lacks.
    static constexpr const char* DefaultFallbackPath = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

    struct Glyph
    {
        bool visible = false; // false for blanks and characters the font lacks
        // Bitmap box relative to the pen on the baseline, pixels at the rasterised size, y up.
        float left = 0.f;
        float top = 0.f;
        float right = 0.f;
        float bottom = 0.f;
        int atlasX = 0;
        int atlasY = 0;
        int width = 0;
        int height = 0;
    };

    // A font that fails to load logs an error and draws nothing, so a missing file is no crash.
    static std::shared_ptr<Font> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<Font> FromBytes(std::vector<unsigned char> bytes, std::string name);
    // DejaVu Sans with Symbola behind it, loaded once.
    static const std::shared_ptr<Font>& Default();

    // Adds a font file to take missing characters from; it is read when first needed (a file
    // that is no TrueType font is then logged and passed over). Add fallbacks before the font
    // is first used: a character already looked up stays as found.
    void AddFallback(const std::filesystem::path& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_Name; }
    bool IsValid() const { return m_Valid; }
    // The font file as loaded, for other rasterisers that can share it.
    std::span<const unsigned char> Bytes() const; // the font's own file, without its fallbacks

    float Ascent(float size) const { return m_Ascent * m_EmScale * size; }
    float Descent(float size) const { return m_Descent * m_EmScale * size; } // below zero
    float LineHeight(float size) const { return (m_Ascent - m_Descent + m_LineGap) * m_EmScale * size; }
    bool HasCharacter(char32_t character) const;
    float Advance(char32_t character, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;

    // Rasterises on first use; a full atlas is cleared and refilled, which bumps its generation.
    const Glyph& GetGlyph(char32_t character, int pixelSize);
    const FontAtlas& Atlas() const { return m_Atlas; }

private:
    struct Face;
    // Where a character's glyph is: the face that has it (the font's own when none does) and its
    // index there, 0 when missing.
    struct GlyphRef
    {
        const Face* face = nullptr;
        int index = 0;
    };

    Font(std::vector<unsigned char> bytes, std::string name);
    GlyphRef Find(char32_t character) const;

    std::string m_Name;
    std::vector<std::unique_ptr<Face>> m_Faces; // the font's own first, then its fallbacks
    bool m_Valid = false;
    float m_EmScale = 0.f; // font units to pixels for a size of 1
    int m_Ascent = 0;
    int m_Descent = 0;
    int m_LineGap = 0;
    mutable std::unordered_map<char32_t, GlyphRef> m_GlyphIndices;
    mutable std::vector<char32_t> m_ReportedMissing;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    FontAtlas m_Atlas;
};

} // namespace engine
