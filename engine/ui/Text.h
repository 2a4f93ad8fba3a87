/*
 * Declares a graphic that draws a string and reports its preferred size to layout code. Changing a
 * setting only marks the cached layout as stale; Layout() is the accessor that rebuilds it, so
 * reading glyphs or the fitted font size may trigger the whole layout.
 */
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace engine
{

class Font;

// A text laid out in its rect. Each visible glyph is a quad of four vertices (top left, top
// right, bottom right, bottom left) in text order; Layout() tells where every character went.
class Text : public Graphic, public ILayoutElement
{
    ENGINE_COMPONENT(Text)
public:
    Text();
    // The copy shares the font and takes the cached layout together with its dirty flag, so a
    // stale layout stays marked as stale.
    Text(const Text& other) = default;

    const std::string& GetText() const { return m_Text; }
    virtual void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return m_Settings.fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_Settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    float LineSpacing() const { return m_Settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return m_Settings.richText; }
    void SetSupportRichText(bool richText);
    HorizontalWrapMode HorizontalOverflow() const { return m_Settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return m_Settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ResizeTextForBestFit() const { return m_Settings.bestFit; }
    void SetResizeTextForBestFit(bool bestFit);
    int ResizeTextMinSize() const { return m_Settings.bestFitMinSize; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return m_Settings.bestFitMaxSize; }
    void SetResizeTextMaxSize(int size);

    // The text as laid out now (laid out first when something changed).
    const TextLayout& Layout();
    // The size used after best fit.
    int CachedFontSize() { return Layout().fontSize; }

    std::shared_ptr<Texture> MainTexture() const override;

    // Nothing to prepare: the preferred sizes are measured when they are asked for.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.f; }
    float MinHeight() const override { return 0.f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.f; }
    int LayoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void OnColorChanged() override;
    bool MeshOutdated() const override;

private:
    TextSettings CurrentSettings() const;
    void Changed(bool affectsLayout);
    // Assigning an equal value triggers no rebuild. T is deduced from both arguments, so field and
    // value must have exactly the same type.
    template <class T> void Set(T& field, T value, bool affectsLayout)
    {
        if (field == value)
            return;
        field = value;
        Changed(affectsLayout);
    }

    std::string m_Text;
    // May be null; the text then has an empty layout, no texture and preferred sizes of 0.
    std::shared_ptr<Font> m_Font;
    // Holds only what the setters store. Font, colour, rect and pixels per unit are filled into a
    // copy by CurrentSettings(), so do not read them from here.
    TextSettings m_Settings;
    // Current only while m_LayoutDirty is false and the atlas generation matches; go through
    // Layout() to read it.
    TextLayout m_Layout;
    bool m_LayoutDirty = true;
};

} // namespace engine
