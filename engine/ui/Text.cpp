/*
 * Caches a text layout and turns it into glyph quads. The setters do no layout work: they mark the
 * layout dirty, and Layout() rebuilds it on the next request from the settings, colour, rect and
 * canvas scale that CurrentSettings() collects at that moment. Preferred sizes bypass the cache
 * and are measured on each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{

Text::Text() : m_Font(Font::Default())
{
    // The original toolkit's default text colour, a dark grey.
    SetColor(Color(50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f));
}

void Text::Changed(bool affectsLayout)
{
    m_LayoutDirty = true;
    SetVerticesDirty();
    if (affectsLayout)
        SetLayoutDirty();
}

void Text::SetText(std::string text)
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Changed(true);
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    if (font == m_Font)
        return;
    m_Font = std::move(font);
    Changed(true);
}

void Text::SetFontSize(int size)
{
    // Clamped before the comparison, so asking for 0 while 1 is stored counts as no change.
    Set(m_Settings.fontSize, std::max(size, 1), true);
}

void Text::SetAlignment(TextAnchor alignment)
{
    // Alignment moves glyphs inside the rect but enters neither preferred size, so the surrounding
    // layout need not run again.
    Set(m_Settings.alignment, alignment, false);
}

void Text::SetLineSpacing(float spacing)
{
    Set(m_Settings.lineSpacing, spacing, true);
}

void Text::SetSupportRichText(bool richText)
{
    Set(m_Settings.richText, richText, true);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    Set(m_Settings.horizontalOverflow, mode, true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    Set(m_Settings.verticalOverflow, mode, true);
}

void Text::SetResizeTextForBestFit(bool bestFit)
{
    Set(m_Settings.bestFit, bestFit, true);
}

void Text::SetResizeTextMinSize(int size)
{
    Set(m_Settings.bestFitMinSize, std::max(size, 1), true);
}

void Text::SetResizeTextMaxSize(int size)
{
    Set(m_Settings.bestFitMaxSize, std::max(size, 1), true);
}

TextSettings Text::CurrentSettings() const
{
    TextSettings settings = m_Settings;
    // A borrowed pointer: the settings are good only while m_Font keeps this font alive.
    settings.font = m_Font.get();
    settings.color = GetColor();
    const RectTransform* rect = GetRectTransform();
    settings.rect = rect ? rect->GetRect() : Rect();
    const Canvas* canvas = GetCanvas();
    settings.pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1.f;
    return settings;
}

const TextLayout& Text::Layout()
{
    // The font's atlas can change while this text does not, for instance when another text using
    // the font adds glyphs. The cached texture coordinates are then stale, so the dirty flag alone
    // is not enough.
    if (m_LayoutDirty || MeshOutdated())
    {
        m_Layout = TextGenerator::Generate(m_Text, CurrentSettings());
        m_LayoutDirty = false;
    }
    return m_Layout;
}

bool Text::MeshOutdated() const
{
    // Without glyphs there are no texture coordinates that could go stale.
    return m_Font && !m_Layout.glyphs.empty() && m_Layout.atlasGeneration != m_Font->Atlas().Generation();
}

std::shared_ptr<Texture> Text::MainTexture() const
{
    return m_Font ? m_Font->Atlas().Texture() : nullptr;
}

float Text::PreferredWidth() const
{
    return TextGenerator::PreferredWidth(m_Text, CurrentSettings());
}

float Text::PreferredHeight() const
{
    // When wrapping, the height depends on the current rect width, so the width has to be settled
    // before this is asked.
    return TextGenerator::PreferredHeight(m_Text, CurrentSettings());
}

void Text::OnRectTransformDimensionsChange()
{
    m_LayoutDirty = true;
    Graphic::OnRectTransformDimensionsChange();
}

void Text::OnColorChanged()
{
    // Coloured runs keep their colour but take the text's alpha: lay out again.
    m_LayoutDirty = true;
    SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& mesh)
{
    for (const TextGlyph& glyph : Layout().glyphs)
    {
        // Blanks have a glyph entry but no quad, so a quad's index can be lower than its glyph's
        // index.
        if (!glyph.visible)
            continue;
        const Color32 color(glyph.color);
        const Rect& box = glyph.box;
        const UIVertex quad[4] = {
            {{box.XMin(), box.YMax(), 0.f}, color, {glyph.uvMin.x, glyph.uvMax.y}},
            {{box.XMax(), box.YMax(), 0.f}, color, {glyph.uvMax.x, glyph.uvMax.y}},
            {{box.XMax(), box.YMin(), 0.f}, color, {glyph.uvMax.x, glyph.uvMin.y}},
            {{box.XMin(), box.YMin(), 0.f}, color, {glyph.uvMin.x, glyph.uvMin.y}},
        };
        mesh.AddUIVertexQuad(quad);
    }
}

} // namespace engine
