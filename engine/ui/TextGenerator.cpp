/*
 * Turns a string into positioned, textured glyphs in stages: rich text is parsed into characters,
 * Measure() breaks them into lines, Place() sets baselines and glyph boxes, and AssignUVs() adds
 * texture coordinates. Best fit repeats the measuring at several sizes before anything is placed.
 * Measuring uses font metrics alone, while placing also fetches glyphs from the font's atlas,
 * whose generation tells whether the result is still usable. The preferred sizes need only the
 * parsing and measuring stages.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{
constexpr float kFitSlack = 0.01f;

// Decides both where a line may break and which trailing characters are left out of its width.
// 0x3000 is the ideographic space; a no-break space is not listed and so never allows a break.
bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

struct Item
{
    RichText::Character character;
    float size = 0.f;
    float advance = 0.f;
};

struct LineSpan
{
    // Indices into Measured::items. Blanks at a wrap stay at the end of the earlier line.
    size_t begin = 0;
    size_t end = 0; // exclusive; a line break is not part of any line
    float width = 0.f;
    float ascent = 0.f;
    // Positive below the baseline, so it can be added to a height.
    float descent = 0.f;
    float height = 0.f;
};

struct Measured
{
    std::vector<Item> items;
    std::vector<LineSpan> lines;
    float width = 0.f; // widest line
};

float KernBefore(const Font& font, const std::vector<Item>& items, size_t index, size_t lineBegin)
{
    // The first character of a line has no left neighbour, even if the item before it exists on
    // the previous line.
    if (index <= lineBegin)
        return 0.f;
    const Item& left = items[index - 1];
    const Item& right = items[index];
    // A kerning value belongs to one font size, so pairs of mixed size get none.
    if (left.size != right.size)
        return 0.f;
    return font.Kerning(left.character.code, right.character.code, right.size);
}

void FinishLine(const Font& font, Measured& measured, size_t begin, size_t end, float baseSize)
{
    LineSpan line;
    line.begin = begin;
    line.end = end;
    float pen = 0.f;
    float maxSize = 0.f;
    for (size_t i = begin; i < end; ++i)
    {
        const Item& item = measured.items[i];
        pen += KernBefore(font, measured.items, i, begin) + item.advance;
        // Trailing blanks move the pen but do not count as width, which keeps centred and
        // right-aligned lines flush. With advances 10, 10 and 5 for "ab ", the pen ends at 25 and
        // the width is 20.
        if (!IsBlank(item.character.code))
            line.width = pen;
        maxSize = std::max(maxSize, item.size);
    }
    // An empty line still needs a height, so it takes the base size.
    if (maxSize <= 0.f)
        maxSize = baseSize;
    line.ascent = font.Ascent(maxSize);
    line.descent = -font.Descent(maxSize);
    line.height = font.LineHeight(maxSize);
    measured.width = std::max(measured.width, line.width);
    measured.lines.push_back(line);
}

// Breaks the text into lines; `maxWidth` is infinite when not wrapping.
Measured Measure(const std::vector<RichText::Character>& characters, Font& font, float baseSize, float maxWidth)
{
    Measured measured;
    measured.items.reserve(characters.size());
    for (const RichText::Character& character : characters)
    {
        // A size set by rich text replaces the base size, so such runs do not shrink or grow
        // during best fit.
        const float size = character.size > 0.f ? character.size : baseSize;
        measured.items.push_back({character, size, font.Advance(character.code, size)});
    }
    size_t begin = 0;
    size_t breakAt = 0; // first character after the last blank of the line, 0 when none
    float width = 0.f;
    for (size_t i = 0; i < measured.items.size(); ++i)
    {
        const char32_t code = measured.items[i].character.code;
        if (code == U'\n')
        {
            FinishLine(font, measured, begin, i, baseSize);
            begin = i + 1;
            breakAt = 0;
            width = 0.f;
            continue;
        }
        const float step = KernBefore(font, measured.items, i, begin) + measured.items[i].advance;
        if (!IsBlank(code) && i > begin && width + step > maxWidth + kFitSlack)
        {
            // Break after the last blank, or inside a word that is wider than the line.
            const size_t next = breakAt > begin ? breakAt : i;
            FinishLine(font, measured, begin, next, baseSize);
            begin = next;
            breakAt = 0;
            width = 0.f;
            // The characters carried over are summed again because the first of them loses its
            // kerning at the new line start.
            for (size_t j = begin; j <= i; ++j)
                width += KernBefore(font, measured.items, j, begin) + measured.items[j].advance;
            continue;
        }
        width += step;
        if (IsBlank(code))
            breakAt = i + 1;
    }
    // Runs for empty text and after a final line break too, so there is always at least one line.
    FinishLine(font, measured, begin, measured.items.size(), baseSize);
    return measured;
}

// The first line counts its ascent, each later one its spaced height, and the last adds its
// descent. Three lines with ascent 8, height 12 and descent 2 at spacing 1.5 give 8 + 18 + 18 + 2
// = 46.
float LineSpacingHeight(const Measured& measured, float lineSpacing, size_t count)
{
    float height = 0.f;
    for (size_t i = 0; i < count; ++i)
        height += i == 0 ? measured.lines[i].ascent : measured.lines[i].height * lineSpacing;
    return count ? height + measured.lines[count - 1].descent : 0.f;
}

bool Fits(const Measured& measured, const TextSettings& settings)
{
    if (LineSpacingHeight(measured, settings.lineSpacing, measured.lines.size()) > settings.rect.height + kFitSlack)
        return false;
    // Wrapped text has already been broken to the width, so only unwrapped lines are checked
    // against it.
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap || measured.width <= settings.rect.width + kFitSlack;
}

float WrapWidth(const TextSettings& settings)
{
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(settings.rect.width, 0.f)
                                                                   : std::numeric_limits<float>::infinity();
}

// Binary search for the largest whole size that fits, relying on larger sizes not fitting once a
// smaller one fails. Between 10 and 40 with 17 as the answer it tries 25, 17, 21, 19 and 18. If
// nothing fits, the minimum size is returned.
int FitSize(const std::vector<RichText::Character>& characters, Font& font, const TextSettings& settings)
{
    int low = std::max(1, settings.bestFitMinSize);
    int high = std::max(low, settings.bestFitMaxSize);
    int best = low;
    while (low <= high)
    {
        const int middle = (low + high) / 2;
        if (Fits(Measure(characters, font, float(middle), WrapWidth(settings)), settings))
        {
            best = middle;
            low = middle + 1;
        }
        else
        {
            high = middle - 1;
        }
    }
    return best;
}

// Anchors run left, centre, right within each of upper, middle, lower.
float HorizontalFactor(TextAnchor anchor)
{
    // Relies on the numeric order of TextAnchor: value 5 gives column 2, factor 1 (right), and in
    // VerticalFactor() row 1, factor 0.5 (middle).
    return float(int(anchor) % 3) * 0.5f;
}

float VerticalFactor(TextAnchor anchor)
{
    return float(int(anchor) / 3) * 0.5f;
}

TextLayout Place(const Measured& measured, Font& font, const TextSettings& settings, int fontSize)
{
    TextLayout layout;
    layout.fontSize = fontSize;
    size_t lineCount = measured.lines.size();
    // Drops whole lines from the end until the rest fits, possibly all of them.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate)
        while (lineCount > 0 &&
               LineSpacingHeight(measured, settings.lineSpacing, lineCount) > settings.rect.height + kFitSlack)
            --lineCount;
    const float blockHeight = LineSpacingHeight(measured, settings.lineSpacing, lineCount);
    const Rect& rect = settings.rect;
    // With y pointing up, a top edge at 50, height 100, a block of 40 and middle alignment start
    // the text at 50 - 60 * 0.5 = 20. A block taller than the rect makes the difference negative
    // and spills over evenly in the middle case.
    const float top = rect.YMax() - (rect.height - blockHeight) * VerticalFactor(settings.alignment);
    const float ppu = settings.pixelsPerUnit > 0.f ? settings.pixelsPerUnit : 1.f;

    float baseline = top;
    for (size_t l = 0; l < lineCount; ++l)
    {
        const LineSpan& span = measured.lines[l];
        // Must advance exactly as LineSpacingHeight() does, or the block would no longer match the
        // height it was aligned with.
        baseline -= l == 0 ? span.ascent : span.height * settings.lineSpacing;
        TextLine line;
        line.firstGlyph = int(layout.glyphs.size());
        line.baseline = baseline;
        line.height = span.height;
        line.width = span.width;
        float pen = rect.XMin() + (rect.width - span.width) * HorizontalFactor(settings.alignment);
        for (size_t i = span.begin; i < span.end; ++i)
        {
            const Item& item = measured.items[i];
            pen += KernBefore(font, measured.items, i, span.begin);
            TextGlyph glyph;
            glyph.character = item.character.code;
            glyph.sourceIndex = item.character.sourceIndex;
            glyph.line = int(l);
            glyph.origin = {pen, baseline};
            glyph.advance = item.advance;
            glyph.size = item.size;
            glyph.color = settings.color;
            if (item.character.color)
            {
                glyph.color = *item.character.color;
                glyph.color.a *= settings.color.a; // fading the text fades its coloured runs too
            }
            // Glyphs are rasterised at screen pixels and scaled back to layout units: size 14 at
            // 1.5 pixels per unit is rasterised at 21, and each raster pixel then covers 14 / 21
            // of a unit.
            const int pixelSize = std::max(1, int(std::lround(item.size * ppu)));
            const Font::Glyph& raster = font.GetGlyph(item.character.code, pixelSize);
            if (raster.visible)
            {
                const float unit = item.size / float(pixelSize);
                glyph.visible = true;
                glyph.box = Rect::MinMaxRect(pen + raster.left * unit, baseline + raster.bottom * unit,
                                             pen + raster.right * unit, baseline + raster.top * unit);
            }
            // Blanks are added as well, so glyph indices cover every character of the line,
            // visible or not.
            layout.glyphs.push_back(glyph);
            pen += item.advance;
        }
        line.glyphCount = int(layout.glyphs.size()) - line.firstGlyph;
        layout.lines.push_back(line);
    }
    layout.size = {lineCount ? measured.width : 0.f, blockHeight};
    return layout;
}

// Texture coordinates last: rasterising may have grown the atlas on the way.
void AssignUVs(TextLayout& layout, Font& font, float pixelsPerUnit)
{
    const FontAtlas& atlas = font.Atlas();
    const float width = float(atlas.Width());
    const float height = float(atlas.Height());
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 1.f;
    for (TextGlyph& glyph : layout.glyphs)
    {
        if (!glyph.visible)
            continue;
        // Has to be the same formula as in Place(), or the coordinates would belong to a raster of
        // another size than the box.
        const int pixelSize = std::max(1, int(std::lround(glyph.size * ppu)));
        const Font::Glyph& raster = font.GetGlyph(glyph.character, pixelSize);
        // A raster 16 wide at x 64 in an atlas 256 wide gets u from 0.25 to 0.3125.
        glyph.uvMin = {float(raster.atlasX) / width, float(raster.atlasY) / height};
        glyph.uvMax = {float(raster.atlasX + raster.width) / width, float(raster.atlasY + raster.height) / height};
    }
    // Text::MeshOutdated() compares this later with the atlas to notice stale coordinates.
    layout.atlasGeneration = atlas.Generation();
}
} // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextSettings& settings)
{
    TextLayout layout;
    if (!settings.font || !settings.font->IsValid())
        return layout;
    Font& font = *settings.font;
    const std::vector<RichText::Character> characters = RichText::Parse(text, settings.richText);
    const int fontSize = settings.bestFit ? FitSize(characters, font, settings) : std::max(1, settings.fontSize);
    // Done once outside the loop, because line breaks do not depend on the atlas.
    const Measured measured = Measure(characters, font, float(fontSize), WrapWidth(settings));
    // Two passes at most, so an atlas that changes again during the second cannot keep this
    // looping.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const std::uint64_t generation = font.Atlas().Generation();
        layout = Place(measured, font, settings, fontSize);
        AssignUVs(layout, font, settings.pixelsPerUnit);
        // A cleared atlas drops glyphs placed earlier in this layout: place them once more.
        if (font.Atlas().Generation() == generation || attempt == 1)
            break;
    }
    return layout;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings)
{
    if (!settings.font || !settings.font->IsValid())
        return 0.f;
    const auto characters = RichText::Parse(text, settings.richText);
    // The infinite width leaves only explicit line breaks, so this is the widest line of the
    // unwrapped text at the set font size, not the best-fit size.
    return Measure(characters, *settings.font, float(std::max(1, settings.fontSize)),
                   std::numeric_limits<float>::infinity())
        .width;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings)
{
    if (!settings.font || !settings.font->IsValid())
        return 0.f;
    const auto characters = RichText::Parse(text, settings.richText);
    const Measured measured =
        Measure(characters, *settings.font, float(std::max(1, settings.fontSize)), WrapWidth(settings));
    // Counts all lines, without the truncation that Place() may apply.
    return LineSpacingHeight(measured, settings.lineSpacing, measured.lines.size());
}

} // namespace engine
