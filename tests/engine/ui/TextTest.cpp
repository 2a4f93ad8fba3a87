/*
 * Checks text from markup to mesh. The TextLayout tests call TextGenerator and RichText directly
 * with settings built by hand, covering line breaks, fitting, tags, font fallback and alignment;
 * where a size depends on the font, the expected value is derived from the default font's own
 * metrics. TextComponentTest then puts a Text on the fixture's canvas and checks the quads it
 * makes from such a layout and when they become stale.
 */
#include "UIFixture.h"

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine::test
{
namespace
{

TextSettings Settings(Rect rect, int size = 40)
{
    TextSettings settings;
    // The pointer passes no ownership, so the default font has to stay alive while the settings
    // are in use.
    settings.font = Font::Default().get();
    settings.fontSize = size;
    settings.rect = rect;
    return settings;
}

// Invisible glyphs become underscores, so they still count in a comparison. The cast keeps one
// byte per character, which limits this helper to ASCII text.
std::string VisibleText(const TextLayout& layout)
{
    std::string text;
    for (const TextGlyph& glyph : layout.glyphs)
        text += glyph.visible ? char(glyph.character) : '_';
    return text;
}

TEST(TextLayout, MeasuresScaleWithSizeAndWrapAtWords)
{
    ASSERT_TRUE(Font::Default()->IsValid());
    const TextSettings small = Settings(Rect(0.f, 0.f, 10000.f, 1000.f), 20);
    const TextSettings large = Settings(Rect(0.f, 0.f, 10000.f, 1000.f), 40);
    const float width20 = TextGenerator::PreferredWidth("Salon", small);
    EXPECT_GT(width20, 20.f);
    EXPECT_NEAR(TextGenerator::PreferredWidth("Salon", large), 2.f * width20, 0.01f);
    EXPECT_NEAR(TextGenerator::PreferredHeight("Salon", large), Font::Default()->LineHeight(40.f), 0.01f);

    // Wrapping breaks after the last blank that fits; no line is wider than the rect.
    const float wordWidth = TextGenerator::PreferredWidth("beauty", large);
    // One and a half words wide: a word and its blank fit, a second word does not, so three words
    // need three lines.
    TextSettings narrow = Settings(Rect(0.f, 0.f, wordWidth * 1.5f, 1000.f));
    const TextLayout wrapped = TextGenerator::Generate("beauty beauty beauty", narrow);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    for (const TextLine& line : wrapped.lines)
        EXPECT_LE(line.width, narrow.rect.width);
    // firstGlyph indexes the glyphs of the whole layout. A 'b' here means the blank stayed at the
    // end of the line before.
    EXPECT_EQ(wrapped.glyphs[size_t(wrapped.lines[1].firstGlyph)].character, U'b');

    // A word wider than the line is cut inside it; overflow mode never wraps.
    narrow.rect.width = wordWidth * 0.6f;
    EXPECT_GE(TextGenerator::Generate("beauty", narrow).lines.size(), 2u);
    narrow.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate("beauty beauty", narrow).lines.size(), 1u);

    // Line breaks always break; line spacing spreads the baselines.
    TextSettings spaced = large;
    const TextLayout two = TextGenerator::Generate("a\nb", spaced);
    spaced.lineSpacing = 2.f;
    const TextLayout twoSpaced = TextGenerator::Generate("a\nb", spaced);
    // Y points up, so the first line has the higher baseline and the gap is positive.
    const float gap = two.lines[0].baseline - two.lines[1].baseline;
    EXPECT_NEAR(gap, Font::Default()->LineHeight(40.f), 0.01f);
    EXPECT_NEAR(twoSpaced.lines[0].baseline - twoSpaced.lines[1].baseline, 2.f * gap, 0.01f);
}

TEST(TextLayout, TruncatesLinesThatDoNotFitAndBestFitFindsTheLargestSize)
{
    const float line = Font::Default()->LineHeight(40.f);
    // Room for two and a half lines: a line that only partly fits is dropped whole, so two of
    // three remain.
    TextSettings settings = Settings(Rect(0.f, 0.f, 1000.f, line * 2.5f));
    EXPECT_EQ(TextGenerator::Generate("one\ntwo\nthree", settings).lines.size(), 2u);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate("one\ntwo\nthree", settings).lines.size(), 3u);

    TextSettings fit = Settings(Rect(0.f, 0.f, 300.f, 60.f));
    fit.bestFit = true;
    fit.bestFitMinSize = 10;
    fit.bestFitMaxSize = 80;
    const std::string text = "Best fit text";
    const int size = TextGenerator::Generate(text, fit).fontSize;
    // A size strictly between the limits shows that the box decided it and not the minimum or
    // maximum.
    ASSERT_GT(size, 10);
    ASSERT_LT(size, 80);
    // Wrapped at the chosen size everything fits; one size larger does not.
    TextSettings check = fit;
    check.bestFit = false;
    // Overflow keeps the lines that do not fit, so the reported height is that of the whole
    // wrapped text. Truncating would hide the excess that size + 1 has to show.
    check.verticalOverflow = VerticalWrapMode::Overflow;
    check.fontSize = size;
    EXPECT_LE(TextGenerator::Generate(text, check).size.y, 60.f + 0.01f);
    check.fontSize = size + 1;
    EXPECT_GT(TextGenerator::Generate(text, check).size.y, 60.f);
}

TEST(TextLayout, ColourTagsColourTheirRunAndAreNotShown)
{
    TextSettings settings = Settings(Rect(0.f, 0.f, 2000.f, 200.f));
    // The half alpha is carried into the coloured runs: opaque red comes out as red at 0.5.
    // Closing the inner tag returns to the enclosing colour, so "d" is red again, and tag names
    // match in either case.
    settings.color = Color(1.f, 1.f, 1.f, 0.5f);
    const TextLayout layout =
        TextGenerator::Generate("a<color=#FF0000>b<COLOR=blue>c</color>d</Color>e<size=80>F</size>", settings);
    ASSERT_EQ(VisibleText(layout), "abcdeF");
    const Color expected[] = {Color(1.f, 1.f, 1.f, 0.5f), Color(1.f, 0.f, 0.f, 0.5f), Color(0.f, 0.f, 1.f, 0.5f),
                              Color(1.f, 0.f, 0.f, 0.5f), Color(1.f, 1.f, 1.f, 0.5f), Color(1.f, 1.f, 1.f, 0.5f)};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(Color::Approximately(layout.glyphs[i].color, expected[i])) << i;
    // "a" is offset 0 and the 15 characters of the opening tag take 1 to 15, which puts "b" at 16.
    EXPECT_EQ(layout.glyphs[1].sourceIndex, 16u); // offsets count the tags
    EXPECT_FLOAT_EQ(layout.glyphs[5].size, 80.f);
    EXPECT_FLOAT_EQ(layout.glyphs[4].size, 40.f);

    // What is not a known tag, or closes nothing, is text.
    EXPECT_EQ(RichText::StripTags("<b>x</b></color><color=nope>y"), "<b>x</b></color><color=nope>y");
    EXPECT_EQ(RichText::StripTags("BONUS <color=yellow>$25</color>"), "BONUS $25");
    // Each "<" takes the next ">" after it, however many "<" share it.
    EXPECT_EQ(RichText::StripTags("<<color=red>x</color>"), "<x");
    // The first "<" reaches as far as the ">" after "size=5"; "b<size=5" is no tag, so that "<" is
    // kept as text and reading goes on behind it. The second "<" then finds a proper size tag,
    // which is removed although nothing closes it. The last "<" has no ">" and stays.
    EXPECT_EQ(RichText::StripTags("a<b<size=5>c>d<"), "a<bc>d<");
    EXPECT_EQ(RichText::StripTags("<color=" + std::string(60, 'a') + ">x"), "<color=" + std::string(60, 'a') + ">x");
    settings.richText = false;
    // With markup off the tags are laid out as well: 11 characters, the "r" and 8 more make 20.
    EXPECT_EQ(TextGenerator::Generate("<color=red>r</color>", settings).glyphs.size(), 20u);
}

TEST(TextLayout, EmojiTheFontLacksAreDrawnFromTheFallbackFont)
{
    // Has to exist before the text is generated, or the warning about the missing glyph would not
    // be captured.
    LogCapture log;
    // The default texts end in the first two (which DejaVu Sans has); the salon's own symbols,
    // lipstick, nail polish and sparkles, only the fallback has.
    const TextLayout layout = TextGenerator::Generate("Hi \U0001F60A\U0001F60D\U0001F484\U0001F485\u2728\U0010FFFD",
                                                      Settings(Rect(0.f, 0.f, 2000.f, 200.f)));
    // Three for "Hi ", five symbols and the character no font has, which keeps its entry so that
    // indexes still match the text.
    ASSERT_EQ(layout.glyphs.size(), 9u);
    for (size_t i = 3; i < 8; ++i)
    {
        EXPECT_TRUE(layout.glyphs[i].visible) << i;
        EXPECT_GT(layout.glyphs[i].advance, 20.f) << i;
        EXPECT_GT(layout.glyphs[i].box.width, 10.f) << i;
    }
    EXPECT_FALSE(layout.glyphs[8].visible) << "no font has it";
    EXPECT_TRUE(log.Contains(LogType::Warning, "no glyph for U+10FFFD"));
    EXPECT_FALSE(log.Contains("U+1F484"));

    Font& font = *Font::Default();
    const Font::Glyph& lipstick = font.GetGlyph(U'\U0001F484', 40);
    const auto pixels = font.Atlas().Texture()->GetRawTextureData();
    int inked = 0;
    // The atlas holds one byte per pixel, so a pixel's index is row times atlas width plus column,
    // without a channel factor. Pixels above half strength count as ink, and a tenth of the
    // glyph's box has to be inked, which an empty box would fail.
    for (int y = 0; y < lipstick.height; ++y)
        for (int x = 0; x < lipstick.width; ++x)
            inked += pixels[size_t(lipstick.atlasY + y) * size_t(font.Atlas().Width()) + size_t(lipstick.atlasX + x)] > 128;
    EXPECT_GT(inked, lipstick.width * lipstick.height / 10) << "drawn into the font's own atlas";

    // Loading the file directly gives the font without its fallback, so the two can be compared:
    // the fallback adds characters but must not change the advances or line height of the main
    // font.
    const auto plain = Font::LoadFromFile(Font::DefaultFontPath);
    EXPECT_FALSE(plain->HasCharacter(U'\U0001F484')) << "DejaVu Sans alone lacks it";
    EXPECT_EQ(plain->Advance(U'A', 40.f), font.Advance(U'A', 40.f)) << "the font's own glyphs come first";
    EXPECT_EQ(plain->LineHeight(40.f), font.LineHeight(40.f));
}

TEST(TextLayout, AlignmentPlacesLinesInTheRect)
{
    const Rect rect(-500.f, -100.f, 1000.f, 200.f);
    struct Case
    {
        TextAnchor anchor;
        float horizontal; // where the line's middle sits: 0 left edge, 1 right edge
        float vertical;   // where the block's middle sits: 0 bottom, 1 top
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0.f, 1.f},
                          {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 1.f, 0.f}};
    for (const Case& c : cases)
    {
        TextSettings settings = Settings(rect);
        settings.alignment = c.anchor;
        const TextLayout layout = TextGenerator::Generate("Salon", settings);
        const TextLine& line = layout.lines[0];
        const float left = layout.glyphs[0].origin.x;
        // The free width is split by the fraction: none of it left of the line for 0, half for
        // 0.5, all for 1. The vertical check below does the same with the free height, measured
        // down from the top edge.
        const float expectedLeft = rect.XMin() + (rect.width - line.width) * c.horizontal;
        EXPECT_NEAR(left, expectedLeft, 0.01f);
        const float top = line.baseline + Font::Default()->Ascent(40.f);
        const float expectedTop = rect.YMax() - (rect.height - layout.size.y) * (1.f - c.vertical);
        EXPECT_NEAR(top, expectedTop, 0.01f);
    }
}

class TextComponentTest : public UIFixture
{
};

TEST_F(TextComponentTest, BuildsOneQuadPerVisibleGlyphFromTheAtlas)
{
    Text* text = Add<Text>(MakeBox("Label", {0.f, 0.f}, {600.f, 100.f}));
    text->SetFontSize(30);
    text->SetText("Hi there");
    const VertexHelper& mesh = text->GetMesh();
    // "Hi there" has eight characters, but the blank draws nothing: seven quads of four vertices,
    // with two triangles, six indices, each.
    EXPECT_EQ(mesh.CurrentVertCount(), 7 * 4);
    EXPECT_EQ(mesh.CurrentIndexCount(), 7 * 6);
    EXPECT_EQ(text->MainTexture(), Font::Default()->Atlas().Texture());
    // Glyph 0's top-left vertex carries the top-left atlas corner of the glyph.
    const TextGlyph& first = text->Layout().glyphs[0];
    EXPECT_EQ(mesh.GetVertex(0).uv0, Vector2(first.uvMin.x, first.uvMax.y));
    EXPECT_FLOAT_EQ(mesh.GetVertex(0).position.x, first.box.XMin());
    // GetMesh has built the vertices, which clears the flag. A colour change sets it again, and
    // the new colour is only read after another GetMesh.
    EXPECT_FALSE(text->VerticesDirty());

    text->SetColor(Color::red);
    EXPECT_TRUE(text->VerticesDirty());
    EXPECT_EQ(text->GetMesh().GetVertex(0).color, Color32(255, 0, 0, 255));
}

} // namespace
} // namespace engine::test
