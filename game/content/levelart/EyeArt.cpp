/*
 * Paints the eye make-up by code: plain and VIP eye shadows and liners, the liner pictures for the
 * dial, and the masks for free painting. Tables give the colours and sizes, while FaceLayout gives
 * the outlines in the texture coordinates of the face, so each texture covers both eyes in place.
 * The Draw functions pass a painting function to the texture, which works out each pixel's
 * coverage first and its colour after. The public functions fill a static list on their first call
 * and return a reference to that same list from then on. List positions tie everything together: a
 * table row, its guide shape, its texture and its thumbnail share one index.
 */
#include "game/content/levelart/EyeArt.h"

#include "engine/math/Mathf.h"
#include "game/content/ContentMath.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/levelart/TargetShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using engine::Color;
using engine::Vector2;

namespace
{
// Below 1 so that some of the skin shows through even in the middle of the lid.
constexpr float kShadowAlpha = 0.85f;
// Width of the shadow's soft edge, in texture coordinates.
constexpr float kFeather = 0.006f;
// Scales the widths in kLiners when they are drawn: 0.008 becomes 0.0112, or 0.0056 to each side
// of the path.
constexpr float kLinerBoldness = 1.4f;

// Blends alpha along with the colour and does not clamp t, so callers keep t within 0 to 1 and set
// the final alpha themselves.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A fixed sparkle: a few bright texels in every hundred.
float Sparkle(Vector2 uv, unsigned seed)
{
    // The position is cut to a grid of 256 by 256 cells, so the sparkles keep their size and place
    // whatever the canvas size. The coordinates must not be negative, because they are cast to
    // unsigned. The seed shifts the hash, giving each look its own pattern.
    const float r = HashUnit(unsigned(uv.x * 256.f) + seed * 7919u, unsigned(uv.y * 256.f));
    // Stretches the top of the range to 0 to 1, so sparkles differ in strength: a hash of 0.965
    // gives 0.5.
    return r > 0.93f ? (r - 0.93f) / 0.07f : 0.f;
}

struct Shadow
{
    // Only the stem of the texture's name; Numbered adds the digits. Painting functions copy this
    // pointer, not the text, so it must be a string literal.
    const char* name;
    Color lid, crease;
    bool sparkle;
};

// Pads to two digits, so 3 gives "03" after the stem. The stem may be empty.
std::string Numbered(const char* stem, int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return stem + std::string(digits);
}

// Both eyes in the shape: the lid colour at the lash line blending into the crease colour.
std::shared_ptr<engine::Texture2D> DrawShadow(const std::string& name, int shape, const Shadow& look,
                                              unsigned seed)
{
    // Everything is captured by value, the look included, so the painter does not depend on this
    // call's arguments still being there when it runs.
    return TexturePainter::Later(
        name, TargetShapes::kCanvasSize,
        [=]
        {
            TexturePainter canvas = TargetShapes::Canvas();
            for (bool left : {true, false})
            {
                const std::vector<Vector2> outline = FaceLayout::EyeShadowShape(shape, left);
                const Vector2 eye = left ? FaceLayout::LeftEye : FaceLayout::RightEye;
                Vector2 low, high;
                // The margin of 0.01 is wider than kFeather, which leaves room for the soft edge
                // inside the painted box.
                TargetShapes::Bounds(outline, low, high, 0.01f);
                canvas.Paint(low, high,
                             [&](float u, float v)
                             {
                                 const Vector2 uv(u, v);
                                 const float cover = TargetShapes::Coverage(outline, uv, kFeather);
                                 if (cover <= 0.f)
                                     return Color(0.f, 0.f, 0.f, 0.f);
                                 // Height above the eye's centre, reaching 1 at 0.085; points
                                 // below the centre count as 0 and keep the lid colour.
                                 const float up = engine::Mathf::Clamp01((uv.y - eye.y) / 0.085f);
                                 const float out = engine::Mathf::Clamp01(std::abs(uv.x - eye.x) /
                                                                          (FaceLayout::EyeHalfWidth * 1.4f));
                                 // The greater of height and sideways distance decides the blend.
                                 // Sideways distance counts for at most 0.7, short of the 0.9
                                 // where the blend ends, so the full crease colour is reached by
                                 // height alone.
                                 Color color = Mix(look.lid, look.crease,
                                                   SmoothEdge(0.15f, 0.9f, std::max(up, out * 0.7f)));
                                 if (look.sparkle)
                                     color = Mix(color, Color(1.f, 0.97f, 0.9f), 0.7f * Sparkle(uv, seed));
                                 // Set last, because the mixing above also blended the alphas.
                                 color.a = kShadowAlpha * cover;
                                 return color;
                             });
            }
            return canvas;
        });
}

// The guide shapes of the twenty eye shadows, in list order, and of the five VIP ones.
constexpr std::array<int, 20> kShadowShapes{2, 2, 1, 4, 3, 0, 3, 3, 3, 3, 1, 2, 0, 2, 3, 0, 3, 3, 1, 0};
// Entry i goes with kVipShadows[i]; the values are shape numbers for FaceLayout::EyeShadowShape.
constexpr std::array<int, 5> kVipShadowShapes{1, 1, 1, 1, 0};

// Ten plain looks, then ten glittering ones. EyeShadows numbers each group from 1 by taking the
// index modulo 10, so both groups must stay ten long, and a row must move together with its entry
// in kShadowShapes.
const Shadow kShadows[20] = {
    {"EyeShadow", Color(0.93f, 0.56f, 0.66f), Color(0.80f, 0.42f, 0.58f), false},    // rose
    {"EyeShadow", Color(0.74f, 0.62f, 0.88f), Color(0.55f, 0.42f, 0.76f), false},    // lavender
    {"EyeShadow", Color(0.52f, 0.74f, 0.93f), Color(0.30f, 0.52f, 0.82f), false},    // sky
    {"EyeShadow", Color(0.98f, 0.72f, 0.56f), Color(0.86f, 0.54f, 0.42f), false},    // peach
    {"EyeShadow", Color(0.58f, 0.88f, 0.74f), Color(0.32f, 0.70f, 0.58f), false},    // mint
    {"EyeShadow", Color(0.78f, 0.55f, 0.34f), Color(0.55f, 0.35f, 0.22f), false},    // bronze
    {"EyeShadow", Color(0.62f, 0.32f, 0.52f), Color(0.42f, 0.18f, 0.38f), false},    // plum
    {"EyeShadow", Color(0.98f, 0.50f, 0.44f), Color(0.85f, 0.34f, 0.36f), false},    // coral
    {"EyeShadow", Color(0.95f, 0.80f, 0.42f), Color(0.80f, 0.60f, 0.25f), false},    // gold
    {"EyeShadow", Color(0.62f, 0.56f, 0.54f), Color(0.36f, 0.32f, 0.32f), false},    // smoky taupe
    {"EyeShadowGlam", Color(0.95f, 0.35f, 0.75f), Color(0.50f, 0.22f, 0.70f), true}, // magenta to violet
    {"EyeShadowGlam", Color(0.98f, 0.85f, 0.45f), Color(0.65f, 0.42f, 0.20f), true}, // gold to bronze
    {"EyeShadowGlam", Color(0.30f, 0.78f, 0.80f), Color(0.12f, 0.22f, 0.52f), true}, // teal to navy
    {"EyeShadowGlam", Color(0.96f, 0.72f, 0.66f), Color(0.80f, 0.48f, 0.48f), true}, // rose gold
    {"EyeShadowGlam", Color(0.30f, 0.72f, 0.45f), Color(0.80f, 0.70f, 0.30f), true}, // emerald to gold
    {"EyeShadowGlam", Color(0.86f, 0.87f, 0.90f), Color(0.30f, 0.30f, 0.34f), true}, // silver to charcoal
    {"EyeShadowGlam", Color(0.85f, 0.48f, 0.30f), Color(0.50f, 0.14f, 0.22f), true}, // copper to burgundy
    {"EyeShadowGlam", Color(0.82f, 0.68f, 0.95f), Color(0.92f, 0.45f, 0.66f), true}, // lilac to pink
    {"EyeShadowGlam", Color(0.25f, 0.50f, 0.98f), Color(0.45f, 0.20f, 0.70f),
     true}, // electric blue to purple
    {"EyeShadowGlam", Color(0.96f, 0.88f, 0.72f), Color(0.55f, 0.38f, 0.28f), true}, // champagne to brown
};
const Shadow kVipShadows[5] = {
    {"VIPEyeShadow", Color(0.98f, 0.84f, 0.40f), Color(0.78f, 0.56f, 0.18f), true}, // gold leaf
    {"VIPEyeShadow", Color(0.62f, 0.38f, 0.86f), Color(0.34f, 0.16f, 0.56f), true}, // royal purple
    {"VIPEyeShadow", Color(0.26f, 0.40f, 0.80f), Color(0.10f, 0.12f, 0.34f), true}, // midnight
    {"VIPEyeShadow", Color(0.88f, 0.20f, 0.36f), Color(0.52f, 0.08f, 0.20f), true}, // ruby
    {"VIPEyeShadow", Color(0.98f, 0.90f, 0.80f), Color(0.78f, 0.62f, 0.50f), true}, // champagne
};

// One liner style: its width at the inner corner and at the outer end of the lash line, the
// wing's extra reach and lift, and whether it also lines the lower lid.
struct Liner
{
    // In texture coordinates. The first two are full widths before kLinerBoldness; wing and lift
    // move the path's last point.
    float inner, outer, wing, lift;
    bool lower;
    // The plain liner's colour and the VIP liner's; the two share the rest of the row.
    Color color, vip;
};

// Row i makes plain liner i + 1 and VIP liner i + 1, so changing a row's sizes alters both.
const Liner kLiners[20] = {
    {0.004f, 0.008f, 0.00f, 0.000f, false, Color(0.06f, 0.05f, 0.06f), Color(0.85f, 0.68f, 0.25f)},
    {0.004f, 0.010f, 0.02f, 0.006f, false, Color(0.06f, 0.05f, 0.06f), Color(0.80f, 0.80f, 0.84f)},
    {0.005f, 0.012f, 0.04f, 0.012f, false, Color(0.06f, 0.05f, 0.06f), Color(0.90f, 0.55f, 0.30f)},
    {0.006f, 0.014f, 0.06f, 0.018f, false, Color(0.06f, 0.05f, 0.06f), Color(0.20f, 0.55f, 0.85f)},
    {0.003f, 0.007f, 0.00f, 0.000f, true, Color(0.06f, 0.05f, 0.06f), Color(0.62f, 0.30f, 0.78f)},
    {0.005f, 0.011f, 0.03f, 0.010f, true, Color(0.06f, 0.05f, 0.06f), Color(0.85f, 0.68f, 0.25f)},
    {0.004f, 0.009f, 0.02f, 0.004f, false, Color(0.30f, 0.18f, 0.10f), Color(0.74f, 0.46f, 0.22f)},
    {0.005f, 0.012f, 0.05f, 0.014f, false, Color(0.30f, 0.18f, 0.10f), Color(0.90f, 0.72f, 0.45f)},
    {0.004f, 0.008f, 0.00f, 0.000f, true, Color(0.30f, 0.18f, 0.10f), Color(0.66f, 0.40f, 0.30f)},
    {0.004f, 0.010f, 0.03f, 0.008f, false, Color(0.10f, 0.16f, 0.40f), Color(0.25f, 0.40f, 0.95f)},
    {0.006f, 0.013f, 0.05f, 0.016f, false, Color(0.10f, 0.16f, 0.40f), Color(0.40f, 0.70f, 0.98f)},
    {0.004f, 0.009f, 0.02f, 0.006f, true, Color(0.10f, 0.16f, 0.40f), Color(0.30f, 0.30f, 0.80f)},
    {0.004f, 0.010f, 0.03f, 0.010f, false, Color(0.10f, 0.38f, 0.24f), Color(0.20f, 0.75f, 0.45f)},
    {0.005f, 0.012f, 0.05f, 0.015f, false, Color(0.10f, 0.38f, 0.24f), Color(0.45f, 0.85f, 0.55f)},
    {0.004f, 0.010f, 0.03f, 0.008f, false, Color(0.36f, 0.12f, 0.40f), Color(0.75f, 0.35f, 0.85f)},
    {0.005f, 0.012f, 0.05f, 0.016f, true, Color(0.36f, 0.12f, 0.40f), Color(0.90f, 0.45f, 0.80f)},
    {0.005f, 0.011f, 0.04f, 0.012f, false, Color(0.08f, 0.06f, 0.08f), Color(0.95f, 0.85f, 0.50f)},
    {0.004f, 0.009f, 0.02f, 0.006f, false, Color(0.45f, 0.10f, 0.14f), Color(0.90f, 0.25f, 0.35f)},
    {0.006f, 0.014f, 0.07f, 0.022f, false, Color(0.06f, 0.05f, 0.06f), Color(0.70f, 0.70f, 0.76f)},
    {0.005f, 0.012f, 0.05f, 0.014f, true, Color(0.06f, 0.05f, 0.06f), Color(0.98f, 0.78f, 0.30f)},
};

// The liner path of one style: the guide's path with its wing stretched out and lifted.
std::vector<Vector2> StylePath(bool left, const Liner& style)
{
    std::vector<Vector2> path = FaceLayout::LinerPath(left);
    // Outwards is towards -x for the left eye and +x for the right, so a wing of 0.06 moves the
    // left tip by -0.06.
    const float out = left ? -1.f : 1.f;
    Vector2& tip = path.back();
    tip += Vector2(out * style.wing, style.lift);
    return path;
}

// Finds how far the point lies inside the stroke, taking the best result over all segments of the
// path. The path's last segment is the wing and the ones before it are the lash line, so it needs
// at least three points.
float LinerCoverage(const std::vector<Vector2>& path, const Liner& style, Vector2 uv)
{
    // The width runs from the inner corner to the outer end of the lash line, then narrows to
    // nothing at the wing's tip.
    const size_t lash = path.size() - 2;
    // Lower than a real result could be, so the first segment always replaces it.
    float best = -1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        const Vector2 a = path[i], b = path[i + 1], ab = b - a;
        // This is the squared length, which is what the projection on the next line divides by. A
        // segment whose ends coincide takes t = 0, so there is no division by zero.
        const float length = glm::dot(ab, ab);
        const float t = length > 0.f ? std::clamp(glm::dot(uv - a, ab) / length, 0.f, 1.f) : 0.f;
        const float distance = glm::length(uv - (a + ab * t));
        // Progress along the lash line counted in segments, not in distance: with three lash
        // segments, the middle of the second gives (1 + 0.5) / 3 = 0.5. The first row's width
        // there is 0.006 before the boldness.
        const float along = (float(i) + t) / float(lash);
        // Drawn a little bolder than the widths given, so the thinnest still reads on the lid.
        const float width = kLinerBoldness * (i < lash ? style.inner + (style.outer - style.inner) * along
                                                       : style.outer * (1.f - t) + 0.0015f * t);
        // Positive inside the stroke and negative outside. Taking the maximum joins the segments
        // without gaps or darker overlaps.
        best = std::max(best, width * 0.5f - distance);
    }
    // Full cover needs a depth of 0.0025. At the wing's tip half the width is only 0.0015 * 1.4 /
    // 2 = 0.00105, so the point fades out.
    return SmoothEdge(0.f, 0.0025f, best);
}

// Coverage of a thin line under the eye, for the styles that also line the lower lid.
float LowerLine(bool left, Vector2 uv)
{
    const Vector2 eye = left ? FaceLayout::LeftEye : FaceLayout::RightEye;
    const float x = (uv.x - eye.x) / FaceLayout::EyeHalfWidth;
    // Beyond the corners there is no line, and this also keeps the square root below from a
    // negative argument.
    if (std::abs(x) >= 1.f)
        return 0.f;
    // The line sags towards the middle, from 0.006 below the eye's centre at the corners to 0.010
    // below it halfway.
    const float centre = eye.y - 0.006f - 0.004f * (1.f - x * x);
    // Half the thickness, thinning to nothing at the corners: at x = 0.6 it is 0.0025 * 0.8 =
    // 0.002.
    const float half = 0.0025f * std::sqrt(1.f - x * x);
    return SmoothEdge(0.f, 0.0015f, half - std::abs(uv.y - centre));
}

// Paints one style on both eyes in the colour given. The seed matters only with glitter, so the
// plain liners pass 0.
std::shared_ptr<engine::Texture2D> DrawLiner(const std::string& name, const Liner& style, const Color& color,
                                             bool glitter, unsigned seed)
{
    return TexturePainter::Later(name, TargetShapes::kCanvasSize,
                                 [=]
                                 {
                                     TexturePainter canvas = TargetShapes::Canvas();
                                     for (bool left : {true, false})
                                     {
                                         const std::vector<Vector2> path = StylePath(left, style);
                                         Vector2 low, high;
                                         // The path itself has no width. The widest stroke reaches
                                         // 0.014 * 1.4 / 2 = 0.0098 from it, well inside the
                                         // margin of 0.03.
                                         TargetShapes::Bounds(path, low, high, 0.03f);
                                         canvas.Paint(low, high,
                                                      [&](float u, float v)
                                                      {
                                                          const Vector2 uv(u, v);
                                                          float cover = LinerCoverage(path, style, uv);
                                                          // The greater cover wins instead of a sum, so the
                                                          // two lines do not darken where they meet at the
                                                          // corners.
                                                          if (style.lower)
                                                              cover = std::max(cover, LowerLine(left, uv));
                                                          if (cover <= 0.f)
                                                              return Color(0.f, 0.f, 0.f, 0.f);
                                                          Color shade = color;
                                                          if (glitter)
                                                              shade = Mix(shade, Color(1.f, 1.f, 0.95f),
                                                                          0.6f * Sparkle(uv, seed));
                                                          // Set after the glitter, which would otherwise pull
                                                          // the alpha towards its own.
                                                          shade.a = 0.95f * cover;
                                                          return shade;
                                                      });
                                     }
                                     return canvas;
                                 });
}

// A liner style on a small eye, as the dial shows it: the right eye's box of the liner texture.
std::shared_ptr<engine::Sprite> DrawThumbnail(std::shared_ptr<const engine::Texture2D> liner, int index)
{
    constexpr int kSize = 128;
    const Vector2 eye = FaceLayout::RightEye;
    // A box centred on the right eye. It is wider than high but fills a square picture, so the eye
    // appears stretched upwards by 0.24 / 0.20 = 1.2.
    const Vector2 from(eye.x - 0.12f, eye.y - 0.10f), span(0.24f, 0.20f);
    // The painter holds a share of the liner texture, since it has to read that texture's pixels
    // when it runs.
    auto texture = engine::Texture2D::Painted(
        kSize, kSize, engine::TextureFormat::RGBA32,
        [liner, eye, from, span](engine::Texture2D& target)
        {
            std::vector<Color> pixels(size_t(kSize * kSize));
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                {
                    // The half steps take the middle of the pixel, so the picture stays centred.
                    const Vector2 p((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize);
                    const Vector2 uv = from + p * span;
                    // A pale disc behind the eye, so the picture reads on any backdrop.
                    const float disc = 1.f - SmoothEdge(0.46f, 0.5f, glm::length(p - Vector2(0.5f)));
                    Color color(0.98f, 0.93f, 0.92f, disc);
                    // The open eye: white almond, iris and pupil.
                    const float ex = (uv.x - eye.x) / FaceLayout::EyeHalfWidth;
                    // The almond's height from 0 at the corners to 1 in the middle. The test
                    // guards the power, which has no real value for a negative base.
                    const float opening = std::abs(ex) < 1.f ? std::pow(1.f - ex * ex, 0.65f) : 0.f;
                    const float top = eye.y + FaceLayout::EyeOpeningUp * opening,
                                bottom = eye.y - FaceLayout::EyeOpeningDown * opening;
                    // The iris is drawn only inside this opening, so the lids cut it off at the
                    // top and bottom.
                    if (uv.y < top && uv.y > bottom)
                    {
                        color = Color(0.97f, 0.97f, 0.97f, 1.f);
                        const float iris =
                            glm::length((uv - Vector2(eye.x, eye.y + 0.006f)) / Vector2(1.f, 1.f));
                        if (iris < 0.021f)
                            color = iris < 0.009f ? Color(0.05f, 0.04f, 0.05f, 1.f)
                                                  : Color(0.35f, 0.48f, 0.7f, 1.f);
                    }
                    // Sampled at the same face coordinates as the eye, so the liner falls on it as
                    // it does on the face.
                    const Color ink = liner->GetPixelBilinear(uv.x, uv.y);
                    // The ink's alpha serves as the blend amount, so its colour goes in with alpha
                    // 1 and is not faded twice.
                    color = Mix(color, Color(ink.r, ink.g, ink.b, 1.f), ink.a);
                    // Taking the ink's alpha where it is greater keeps a wing visible when it
                    // reaches past the edge of the disc.
                    color.a = std::max(color.a * disc, ink.a);
                    pixels[size_t(y * kSize + x)] = color;
                }
            target.SetPixels(pixels);
        });
    texture->SetName("EyeLinerThumbnail" + Numbered("", index + 1));
    texture->Apply();
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(kSize), float(kSize)),
                                            Vector2(0.5f));
}
// Calls draw with 0 to count - 1 in order, so a texture's place in the list is its row in the
// table.
template <class Draw> EyeArt::Textures DrawAll(int count, Draw draw)
{
    EyeArt::Textures list;
    for (int i = 0; i < count; ++i)
        list.push_back(draw(i));
    return list;
}
} // namespace

namespace EyeArt
{
// The same numbers as the textures were drawn with, in the order of EyeShadows.
const std::vector<int>& EyeShadowShapes()
{
    static const std::vector<int> shapes(kShadowShapes.begin(), kShadowShapes.end());
    return shapes;
}

const std::vector<int>& VipEyeShadowShapes()
{
    static const std::vector<int> shapes(kVipShadowShapes.begin(), kVipShadowShapes.end());
    return shapes;
}

const Textures& EyeShadows()
{
    static const Textures textures =
        DrawAll(20,
                [](int i)
                {
                    // Index 12, for example, becomes "EyeShadowGlam03" with guide shape 0 and seed
                    // 13.
                    return DrawShadow(Numbered(kShadows[i].name, i % 10 + 1), kShadowShapes[size_t(i)],
                                      kShadows[i], unsigned(i + 1));
                });
    return textures;
}

const Textures& VipEyeShadows()
{
    static const Textures textures =
        DrawAll(5,
                [](int i)
                {
                    // Seeds 40 to 44 lie apart from the 1 to 20 of the other shadows and the 60 to
                    // 79 of the VIP liners, so no two glittering looks share a pattern.
                    return DrawShadow(Numbered(kVipShadows[i].name, i + 1), kVipShadowShapes[size_t(i)],
                                      kVipShadows[i], unsigned(40 + i));
                });
    return textures;
}

const Textures& EyeLiners()
{
    static const Textures textures =
        DrawAll(20, [](int i)
                { return DrawLiner(Numbered("EyeLiner", i + 1), kLiners[i], kLiners[i].color, false, 0); });
    return textures;
}

const Textures& VipEyeLiners()
{
    static const Textures textures = DrawAll(20,
                                             [](int i) {
                                                 // The same row as the plain liner, with the VIP
                                                 // colour and glitter.
                                                 return DrawLiner(Numbered("VIPEyeLiner", i + 1), kLiners[i],
                                                                  kLiners[i].vip, true, unsigned(60 + i));
                                             });
    return textures;
}

const std::vector<std::shared_ptr<engine::Sprite>>& EyeLinerThumbnails()
{
    static const std::vector<std::shared_ptr<engine::Sprite>> sprites = []
    {
        std::vector<std::shared_ptr<engine::Sprite>> list;
        // Asking for the liners here makes them first if they do not exist yet; the thumbnails are
        // of the plain liners only, in the same order.
        const Textures& liners = EyeLiners();
        for (size_t i = 0; i < liners.size(); ++i)
            list.push_back(DrawThumbnail(liners[i], int(i)));
        return list;
    }();
    return sprites;
}

const Textures& DiyEyeRegions()
{
    // The lid, the lid and crease, a smoky wrap and a wing: red (and opaque) where paint may go.
    static const Textures textures = DrawAll(4,
                                             [](int i)
                                             {
                                                 // The masks reuse the shadow outlines and leave out
                                                 // shape 3, so the fourth mask takes shape 4.
                                                 const int shape = std::array<int, 4>{0, 1, 2, 4}[size_t(i)];
                                                 return TexturePainter::Later(Numbered("DiyEyeRegion", i + 1), TargetShapes::kCanvasSize, [shape] {
                                                     TexturePainter canvas = TargetShapes::Canvas();
                                                     for (bool left : {true, false})
                                                     {
                                                         const auto outline = FaceLayout::EyeShadowShape(shape, left);
                                                         Vector2 low, high;
                                                         // Wider than the mask's soft edge of 0.012, which
                                                         // itself is twice that of the shadows.
                                                         TargetShapes::Bounds(outline, low, high, 0.02f);
                                                         canvas.Blend(Color(1.f, 0.f, 0.f, 1.f),
                                                                      [&](float u, float v) {
                                                                          return TargetShapes::Coverage(outline, Vector2(u, v), 0.012f);
                                                                      },
                                                                      low, high);
                                                     }
                                                     return canvas;
                                                 });
                                             });
    return textures;
}
} // namespace EyeArt
