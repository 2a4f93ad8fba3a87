#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

class Font;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode
{
    Wrap,
    Overflow,
};

enum class VerticalWrapMode
{
    Truncate, // lines that do not fit the rect's height are dropped
    Overflow,
};

struct TextSettings
{
    Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    Color color = Color::white;
    Rect rect;                 // the area the text is laid out in, local units
    float pixelsPerUnit = 1.f; // glyphs are rasterised at size x this, for crisp scaled canvases
};

// One laid-out character. Blanks are listed too (not visible), line breaks are not.
struct TextGlyph
{
    char32_t character = 0;
    size_t sourceIndex = 0; // byte offset in the text given, tags included
    int line = 0;
    Vector2 origin{0.f}; // the pen on the baseline
    float advance = 0.f;
    float size = 0.f;
    Rect box;            // the glyph's quad, local units
    Vector2 uvMin{0.f};  // in the font atlas
    Vector2 uvMax{0.f};
    Color color;
    bool visible = false;
};

struct TextLine
{
    int firstGlyph = 0;
    int glyphCount = 0;
    float baseline = 0.f;
    float height = 0.f;
    float width = 0.f; // trailing blanks left out
};

struct TextLayout
{
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    int fontSize = 0;  // after best fit
    Vector2 size{0.f}; // of the laid-out block
    std::uint64_t atlasGeneration = 0;
};

// Lays text out in a rect: rich-text styles, word wrap, line spacing, alignment, vertical
// truncation and best fit. Pure: reads the font and fills its atlas, nothing else.
class TextGenerator
{
public:
    static TextLayout Generate(std::string_view text, const TextSettings& settings);
    // Width of the longest line without wrapping.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    // Height when wrapped to the settings' rect width (no truncation, no best fit).
    static float PreferredHeight(std::string_view text, const TextSettings& settings);
};

} // namespace engine
