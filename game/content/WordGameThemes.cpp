/*
 * Draws the word game's themes pixel by pixel from a table of palettes and hands them out by name.
 * Get looks in its cache first; on a miss it finds the palette and lets Draw build the whole theme
 * out of RoundedBox, Disc and Dots, with Mix deriving the lighter and darker shades. Callers
 * asking for the same name share one object, so a change made through one pointer shows for all of
 * them.
 */
#include "game/content/WordGameThemes.h"

#include "engine/log/Debug.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace
{
using engine::Color;

// One row of the theme table. Get compares `name` exactly, case included, and falls back on the
// first row, so the order of the rows matters.
struct Palette
{
    const char* name;
    Color main;    // screen and background
    Color pattern; // background pattern
    Color accent;  // cells, bar, buttons
    Color letter;  // wheel letters
};

// Soft, bright colours a salon would pick; each pair of neighbours in the catalogue differs.
const std::array<Palette, 8> kPalettes = {{
    {"mint", {0.64f, 0.89f, 0.80f}, {0.55f, 0.82f, 0.73f}, {0.16f, 0.60f, 0.52f}, {0.10f, 0.36f, 0.32f}},
    {"peach", {0.99f, 0.83f, 0.70f}, {0.96f, 0.75f, 0.61f}, {0.93f, 0.51f, 0.36f}, {0.55f, 0.25f, 0.15f}},
    {"rose", {0.98f, 0.78f, 0.84f}, {0.94f, 0.69f, 0.77f}, {0.86f, 0.33f, 0.52f}, {0.52f, 0.13f, 0.29f}},
    {"lavender", {0.84f, 0.80f, 0.96f}, {0.77f, 0.72f, 0.92f}, {0.51f, 0.40f, 0.82f}, {0.28f, 0.19f, 0.52f}},
    {"coral", {1.00f, 0.76f, 0.70f}, {0.98f, 0.67f, 0.60f}, {0.95f, 0.40f, 0.33f}, {0.58f, 0.17f, 0.12f}},
    {"ocean", {0.66f, 0.85f, 0.96f}, {0.57f, 0.78f, 0.92f}, {0.13f, 0.50f, 0.78f}, {0.06f, 0.27f, 0.45f}},
    {"sunset", {1.00f, 0.86f, 0.59f}, {0.98f, 0.78f, 0.50f}, {0.91f, 0.49f, 0.16f}, {0.50f, 0.23f, 0.05f}},
    {"forest", {0.74f, 0.87f, 0.66f}, {0.66f, 0.80f, 0.58f}, {0.30f, 0.55f, 0.25f}, {0.15f, 0.32f, 0.12f}},
}};

// Moves from `a` at t = 0 to `b` at t = 1, alpha included. `t` is not clamped, so callers keep it
// within 0..1.
Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage of a rounded rectangle at a pixel centre, with a one-pixel soft edge.
float RoundedCoverage(float x, float y, float width, float height, float radius)
{
    // Both values measure from the rectangle left after taking `radius` off every side, and are
    // negative inside it. In a 64 by 64 box with radius 12, the pixel at (0.5, 32) gets 11.5 and
    // -20.
    const float qx = std::abs(x - width / 2.f) - (width / 2.f - radius);
    const float qy = std::abs(y - height / 2.f) - (height / 2.f - radius);
    // A signed distance to the outline, negative inside. That pixel gives 11.5 - 12 = -0.5 and
    // full coverage; the corner pixel at (0.5, 0.5) gives about 16.3 - 12 = 4.3 and none.
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    return std::clamp(0.5f - outside, 0.f, 1.f);
}

// A rounded box with a darker rim and a lighter top half, bordered for nine-slicing.
std::shared_ptr<engine::Sprite> RoundedBox(int width, int height, float radius, const Color& fill, const Color& rim)
{
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    std::vector<Color> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float outer = RoundedCoverage(px, py, float(width), float(height), radius);
            // The same shape, three pixels smaller on each side, marks where the fill shows; what
            // lies between the two outlines is the rim. The radius shrinks along with it to keep
            // the rim even round the corners, but not below 1.
            const float inner = RoundedCoverage(px - 3.f, py - 3.f, float(width) - 6.f, float(height) - 6.f,
                                                std::max(1.f, radius - 3.f));
            // At a height of 64 the limit is 35.2, so rows 35 and up take the lighter fill.
            Color colour = Mix(rim, py > float(height) * 0.55f ? Mix(fill, Color::white, 0.12f) : fill, inner);
            // Alpha comes from the outer shape alone. Clear pixels keep the rim's colour
            // underneath, so smooth scaling brings no foreign colour into the edge.
            colour.a = outer;
            pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
        }
    texture->SetPixels(pixels);
    texture->Apply();
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(width), float(height)),
                                                   engine::Vector2(0.5f));
    // The two extra pixels keep the whole curve inside the corner slices. For a 64 pixel cell with
    // radius 12 the border is 14, which leaves 36 pixels in the middle to stretch.
    sprite->SetBorder(engine::Vector4(radius + 2.f));
    return sprite;
}

// A disc with a soft rim, for the wheel.
std::shared_ptr<engine::Sprite> Disc(int size, const Color& fill, const Color& rim)
{
    // A radius of half the size shrinks the inner rectangle to a point, which leaves a circle.
    return RoundedBox(size, size, float(size) / 2.f, fill, rim);
}

// Small dots on clear ground, tiled behind the screens.
std::shared_ptr<engine::Sprite> Dots(const Color& colour)
{
    constexpr int size = 32;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    std::vector<Color> pixels(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Each 32 pixel tile holds one dot around (8, 8). Coverage is full up to 3.5 pixels
            // from there, half at 4 and gone at 4.5, so the dot stays clear of the tile's borders
            // and repeats without a seam.
            const float d = std::hypot(float(x) + 0.5f - 8.f, float(y) + 0.5f - 8.f);
            Color c = colour;
            c.a = std::clamp(4.5f - d, 0.f, 1.f);
            pixels[size_t(y) * size + size_t(x)] = c;
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(size), float(size)), engine::Vector2(0.5f));
}

std::shared_ptr<Lexicrest::PackTheme> Draw(const Palette& palette)
{
    auto theme = std::make_shared<Lexicrest::PackTheme>();
    theme->name = palette.name;
    theme->color = palette.main;
    theme->patternColor = palette.pattern;
    theme->_TempColor = palette.accent;
    theme->wheelLetterColor = palette.letter;
    // Keeps 70 percent of the accent: mint's 0.60 green becomes 0.42.
    const Color dark = Mix(palette.accent, Color::black, 0.3f);
    const Color paper(0.99f, 0.98f, 0.96f);
    theme->patternSprite = Dots(palette.pattern);
    theme->letterWheelSprite = Disc(256, Mix(paper, palette.main, 0.25f), Mix(palette.accent, Color::white, 0.35f));
    // A radius of half the height gives the bar fully round ends.
    theme->scoreBackgroundSprite = RoundedBox(160, 56, 28.f, Mix(palette.accent, Color::white, 0.15f), dark);
    theme->wordBackgroundSprite = RoundedBox(160, 64, 20.f, palette.accent, dark);
    theme->emptyLetterCellSprite = RoundedBox(64, 64, 12.f, paper, Mix(palette.main, Color::black, 0.15f));
    theme->normalLetterCellSprite = RoundedBox(64, 64, 12.f, Color::white, Mix(palette.accent, Color::white, 0.4f));
    theme->crossLetterCellSprite = RoundedBox(64, 64, 12.f, Mix(palette.accent, Color::white, 0.75f), palette.accent);
    theme->buttonBgSprite = RoundedBox(128, 64, 24.f, palette.accent, dark);
    // Fixed greens, not taken from the palette, so this button looks the same in every theme.
    theme->nextButtonBgSprite = RoundedBox(128, 64, 24.f, Color(0.35f, 0.75f, 0.35f), Color(0.2f, 0.5f, 0.2f));
    theme->backButtonBgSprite = RoundedBox(64, 64, 32.f, Mix(palette.accent, Color::white, 0.3f), dark);
    return theme;
}
} // namespace

const std::vector<std::string>& WordGameThemes::Names()
{
    // Filled by the first call, in table order; the returned reference stays valid afterwards.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Palette& palette : kPalettes)
            all.emplace_back(palette.name);
        return all;
    }();
    return names;
}

std::shared_ptr<Lexicrest::PackTheme> WordGameThemes::Get(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<Lexicrest::PackTheme>> drawn;
    if (auto found = drawn.find(name); found != drawn.end())
        return found->second;
    const auto palette = std::find_if(kPalettes.begin(), kPalettes.end(),
                                      [&](const Palette& p) { return name == p.name; });
    if (palette == kPalettes.end())
    {
        engine::Debug::LogError("[WordGameThemes] No theme named \"" + name + "\"; using \"" + kPalettes[0].name + "\"");
        // The first name is in the table, so this second call ends there. The unknown name is not
        // cached, and asking for it again logs again.
        return Get(kPalettes[0].name);
    }
    return drawn[name] = Draw(*palette);
}
