/*
 * Paints the lobby and menu pictures with code: filled shapes and strokes blended one after
 * another onto a clear square canvas. Coordinates run from 0 to 1 across the canvas with v growing
 * upward, so the numbers do not depend on the pixel size. The shape helpers turn a signed
 * distance, negative inside, into a coverage from 0 to 1, and later shapes cover earlier ones, so
 * the order of calls in a painter is part of the picture. LobbyIcons::Get pairs each painter with
 * a sprite once and hands out the same set afterwards; the pixels are painted only when first
 * needed.
 */
#include "game/content/lobby/LobbyIcons.h"

#include "engine/math/Rect.h"
#include "engine/render3d/Sprite.h"
#include "game/content/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Color;
using engine::Vector2;

namespace
{
constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;
const Color kWhite = Color::white;
// Fully transparent but with white channels, not black, so untouched texels hold no dark colour
// for filtering to mix into a white edge.
const Color kClear{1.f, 1.f, 1.f, 0.f};

// The icon "Icon<name>", `size` texels square, which `paint` paints when its pixels are first needed.
std::shared_ptr<engine::Sprite> Icon(const std::string& name, TexturePainter (*paint)(), int size = kSize)
{
    // The sprite's rect spans the whole texture and its pivot is the centre. `size` has to equal
    // the canvas the painter creates, because nothing here reads it back from the painter.
    return std::make_shared<engine::Sprite>(TexturePainter::Later("Icon" + name, size, paint),
                                            engine::Rect(0.f, 0.f, float(size), float(size)), Vector2(0.5f));
}

// Coverage for a signed distance `d`: 1 from half an `edge` inside, 0.5 on the outline, 0 from
// half an `edge` outside. With d = edge / 4 it gives 0.25.
float Smooth(float edge, float d) { return std::clamp(0.5f - d / edge, 0.f, 1.f); }

// 1 inside the polygon (any winding), with a soft edge of one texel.
float InPolygon(const std::vector<Vector2>& points, float u, float v)
{
    // Two results come out of one walk over the sides: whether the point is inside, by counting
    // the sides a horizontal ray crosses, and how far the nearest side is. An empty list skips the
    // loop and yields 0, as `nearest` stays huge.
    bool inside = false;
    float nearest = 1e9f;
    // `j` trails `i` and starts at the last point, so the closing side is included and callers
    // must not repeat the first point.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Vector2 a = points[i], b = points[j];
        // The first test passes only when the side's ends lie on different sides of v, which also
        // keeps b.y - a.y from being zero in the division.
        if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        const Vector2 ab = b - a;
        // `t` is the closest place along the side, held between its two ends. The small floor
        // avoids dividing by zero when two neighbouring points coincide.
        const float t = std::clamp(((u - a.x) * ab.x + (v - a.y) * ab.y) / std::max(1e-6f, ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        const float dx = u - (a.x + ab.x * t), dy = v - (a.y + ab.y * t);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
    }
    const float edge = 1.f / float(kSize);
    // Both branches meet at 0.5 on the outline, so there is no step. A point 1/256 inside is half
    // a texel away and already gives 1; the same distance outside gives 0.
    return inside ? std::clamp(0.5f + nearest / edge, 0.f, 1.f) : std::clamp(0.5f - nearest / edge, 0.f, 1.f);
}

void Polygon(TexturePainter& p, const std::vector<Vector2>& points, const Color& color)
{
    // The points are captured by reference and Box passes a temporary list, so the callback must
    // be finished with before this returns.
    p.Blend(color, [&](float u, float v) { return InPolygon(points, u, v); });
}

void Disc(TexturePainter& p, Vector2 centre, float radius, const Color& color)
{
    const float edge = 1.f / float(kSize);
    p.Blend(color, [=](float u, float v) {
        return Smooth(edge, std::hypot(u - centre.x, v - centre.y) - radius);
    });
}

void Ring(TexturePainter& p, Vector2 centre, float radius, float width, const Color& color)
{
    const float edge = 1.f / float(kSize);
    p.Blend(color, [=](float u, float v) {
        // The distance is measured from the ring's middle line, so `width` is split evenly: radius
        // 0.17 and width 0.08 cover 0.13 to 0.21.
        return Smooth(edge, std::abs(std::hypot(u - centre.x, v - centre.y) - radius) - width * 0.5f);
    });
}

void Box(TexturePainter& p, Vector2 from, Vector2 to, const Color& color)
{
    Polygon(p, {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}}, color);
}

TexturePainter Gear()
{
    TexturePainter p(kSize, kClear);
    const float edge = 1.f / float(kSize);
    p.Blend(kWhite, [=](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // The outline's radius switches between tooth and gap as the angle turns. cos(8a) peaks
        // eight times a turn, giving eight teeth, and the threshold of 0.2 makes each about 20 of
        // its 45 degrees wide.
        const float tooth = std::cos(a * 8.f) > 0.2f ? 0.44f : 0.34f;
        // The second factor cuts the round hole of radius 0.15 by removing its coverage instead of
        // painting over it, so whatever lies behind the icon shows through.
        return Smooth(edge, r - tooth) * (1.f - Smooth(edge, r - 0.15f));
    });
    return p;
}

TexturePainter Cross()
{
    TexturePainter p(kSize, kClear);
    p.Stroke({{0.22f, 0.22f}, {0.78f, 0.78f}}, 0.13f, kWhite);
    p.Stroke({{0.22f, 0.78f}, {0.78f, 0.22f}}, 0.13f, kWhite);
    return p;
}

// Scissors over a comb.
TexturePainter Tools()
{
    TexturePainter p(kSize, kClear);
    Ring(p, {0.3f, 0.25f}, 0.1f, 0.055f, kWhite);
    Ring(p, {0.7f, 0.25f}, 0.1f, 0.055f, kWhite);
    p.Stroke({{0.36f, 0.33f}, {0.64f, 0.88f}}, 0.07f, kWhite);
    p.Stroke({{0.64f, 0.33f}, {0.36f, 0.88f}}, 0.07f, kWhite);
    // The rivet sits where the two blades cross, at about (0.5, 0.605), and goes last so that it
    // stays visible on the white.
    Disc(p, {0.5f, 0.6f}, 0.035f, Color(0.3f, 0.2f, 0.3f, 1.f));
    return p;
}

TexturePainter Camera()
{
    TexturePainter p(kSize, kClear);
    Box(p, {0.12f, 0.25f}, {0.88f, 0.72f}, kWhite);
    Box(p, {0.36f, 0.72f}, {0.6f, 0.8f}, kWhite);
    Disc(p, {0.5f, 0.48f}, 0.17f, Color(0.35f, 0.25f, 0.4f, 1.f));
    // Painted over the dark disc, it leaves a dark band 0.07 wide as the lens rim.
    Disc(p, {0.5f, 0.48f}, 0.1f, kWhite);
    Disc(p, {0.78f, 0.64f}, 0.03f, Color(0.35f, 0.25f, 0.4f, 1.f));
    return p;
}

TexturePainter Levels()
{
    TexturePainter p(kSize, kClear);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            // The last tile starts at 0.14 + 2 * 0.26 = 0.66 and ends at 0.86, so the margin is
            // 0.14 on both sides and the gaps are 0.06.
            const Vector2 from(0.14f + float(col) * 0.26f, 0.14f + float(row) * 0.26f);
            Box(p, from, from + Vector2(0.2f), kWhite);
        }
    return p;
}

// A paint brush: handle, ferrule and a loaded tip.
TexturePainter Brush()
{
    TexturePainter p(kSize, kClear);
    p.Stroke({{0.2f, 0.16f}, {0.56f, 0.56f}}, 0.1f, kWhite);
    p.Stroke({{0.56f, 0.56f}, {0.66f, 0.67f}}, 0.13f, Color(0.8f, 0.8f, 0.84f, 1.f));
    Polygon(p, {{0.62f, 0.72f}, {0.72f, 0.62f}, {0.9f, 0.9f}}, Color(1.f, 0.55f, 0.72f, 1.f));
    return p;
}

// Three letter tiles, the word game's.
TexturePainter Letters()
{
    TexturePainter p(kSize, kClear);
    const Color ink(0.4f, 0.25f, 0.55f, 1.f);
    for (int i = 0; i < 3; ++i)
    {
        // The middle tile stands 0.08 higher. The letter strokes below use fixed coordinates that
        // already include this, so moving a tile means moving its letter too.
        const Vector2 from(0.06f + float(i) * 0.3f, 0.34f + (i == 1 ? 0.08f : 0.f));
        Box(p, from, from + Vector2(0.26f, 0.3f), kWhite);
    }
    p.Stroke({{0.1f, 0.4f}, {0.19f, 0.58f}, {0.28f, 0.4f}}, 0.04f, ink); // A
    p.Stroke({{0.14f, 0.47f}, {0.24f, 0.47f}}, 0.035f, ink);
    p.Stroke({{0.4f, 0.48f}, {0.4f, 0.66f}, {0.5f, 0.6f}, {0.4f, 0.56f}, {0.52f, 0.5f}, {0.4f, 0.48f}}, 0.035f, ink); // B
    p.Stroke({{0.84f, 0.62f}, {0.72f, 0.62f}, {0.7f, 0.5f}, {0.72f, 0.4f}, {0.84f, 0.4f}}, 0.04f, ink); // C
    return p;
}

TexturePainter Lock()
{
    TexturePainter p(kSize, kClear);
    Ring(p, {0.5f, 0.6f}, 0.17f, 0.08f, kWhite);
    // Covers the lower part of the ring, which leaves only the shackle's arch showing above the
    // body.
    Box(p, {0.26f, 0.14f}, {0.74f, 0.56f}, kWhite);
    Disc(p, {0.5f, 0.38f}, 0.06f, Color(0.3f, 0.25f, 0.35f, 1.f));
    p.Stroke({{0.5f, 0.36f}, {0.5f, 0.24f}}, 0.05f, Color(0.3f, 0.25f, 0.35f, 1.f));
    return p;
}

TexturePainter Crown()
{
    TexturePainter p(kSize, kClear);
    const Color gold(1.f, 0.8f, 0.25f, 1.f);
    Polygon(p, {{0.12f, 0.3f}, {0.88f, 0.3f}, {0.92f, 0.74f}, {0.7f, 0.52f}, {0.5f, 0.84f}, {0.3f, 0.52f}, {0.08f, 0.74f}}, gold);
    Box(p, {0.12f, 0.2f}, {0.88f, 0.3f}, Color(0.95f, 0.68f, 0.18f, 1.f));
    // The balls sit 0.02 above the three spikes of the polygon, so they follow its points only if
    // both are changed together.
    for (const Vector2 tip : {Vector2(0.08f, 0.76f), Vector2(0.5f, 0.86f), Vector2(0.92f, 0.76f)})
        Disc(p, tip, 0.05f, gold);
    Disc(p, {0.5f, 0.42f}, 0.06f, Color(0.9f, 0.2f, 0.4f, 1.f));
    Disc(p, {0.28f, 0.38f}, 0.04f, Color(0.3f, 0.6f, 0.95f, 1.f));
    Disc(p, {0.72f, 0.38f}, 0.04f, Color(0.3f, 0.6f, 0.95f, 1.f));
    return p;
}

// Twelve soft beams from the centre, fading out.
TexturePainter Rays()
{
    // Larger than the other canvases; the size given for this icon in Get must stay 256 as well.
    TexturePainter p(256, kClear);
    p.Blend(kWhite, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        // Doubling the distance makes r reach 1 at the middle of each canvas side, so the beams
        // have faded out before the border and the corners stay empty.
        const float r = std::hypot(dx, dy) * 2.f, a = std::atan2(dy, dx);
        // The power narrows the beams: where the cosine has dropped to 0.5, only about 0.016 is
        // left.
        const float beam = std::pow(std::max(0.f, std::cos(a * 6.f)), 6.f);
        return beam * std::clamp(1.f - r, 0.f, 1.f) * 0.9f;
    });
    return p;
}

TexturePainter Arrow()
{
    TexturePainter p(kSize, kClear);
    // Points downward: the tip is at v = 0.06 and the shaft ends at 0.95.
    Polygon(p, {{0.38f, 0.95f}, {0.62f, 0.95f}, {0.62f, 0.45f}, {0.82f, 0.45f}, {0.5f, 0.06f}, {0.18f, 0.45f}, {0.38f, 0.45f}},
            kWhite);
    return p;
}

// A pointing hand: palm, fist and the raised finger.
TexturePainter Hand()
{
    TexturePainter p(kSize, kClear);
    const Color skin(1.f, 0.86f, 0.74f, 1.f);
    p.Stroke({{0.42f, 0.5f}, {0.42f, 0.9f}}, 0.13f, skin);
    Polygon(p, {{0.3f, 0.08f}, {0.76f, 0.08f}, {0.8f, 0.52f}, {0.3f, 0.56f}}, skin);
    for (float x : {0.56f, 0.68f})
        p.Stroke({{x, 0.52f}, {x, 0.6f}}, 0.1f, skin);
    // The sleeve is painted last, over the bottom of the palm.
    Box(p, {0.3f, 0.02f}, {0.76f, 0.1f}, Color(0.45f, 0.65f, 0.95f, 1.f));
    return p;
}

TexturePainter Coin()
{
    TexturePainter p(kSize, kClear);
    Disc(p, {0.5f, 0.5f}, 0.44f, Color(0.92f, 0.62f, 0.12f, 1.f));
    // Raised by 0.02 against the darker disc, so the rim is 0.09 thick at the bottom and 0.05 at
    // the top, like a coin lit from above.
    Disc(p, {0.5f, 0.52f}, 0.37f, Color(1.f, 0.82f, 0.3f, 1.f));
    const Color ink(0.75f, 0.45f, 0.08f, 1.f);
    p.Stroke({{0.64f, 0.66f}, {0.4f, 0.66f}, {0.36f, 0.56f}, {0.62f, 0.48f}, {0.64f, 0.38f}, {0.36f, 0.38f}}, 0.07f, ink);
    p.Stroke({{0.5f, 0.28f}, {0.5f, 0.76f}}, 0.05f, ink);
    return p;
}

TexturePainter Diamond()
{
    TexturePainter p(kSize, kClear);
    Polygon(p, {{0.14f, 0.62f}, {0.3f, 0.84f}, {0.7f, 0.84f}, {0.86f, 0.62f}, {0.5f, 0.1f}}, Color(0.35f, 0.78f, 1.f, 1.f));
    // Repaints everything below the widest line, v = 0.62, in a darker blue; the paler facet then
    // goes on top.
    Polygon(p, {{0.14f, 0.62f}, {0.86f, 0.62f}, {0.5f, 0.1f}}, Color(0.2f, 0.58f, 0.95f, 1.f));
    Polygon(p, {{0.36f, 0.62f}, {0.5f, 0.84f}, {0.64f, 0.62f}}, Color(0.7f, 0.93f, 1.f, 1.f));
    return p;
}

// A video: a rounded screen with a play triangle.
TexturePainter Video()
{
    TexturePainter p(kSize, kClear);
    Box(p, {0.1f, 0.22f}, {0.9f, 0.78f}, kWhite);
    Polygon(p, {{0.4f, 0.34f}, {0.4f, 0.66f}, {0.66f, 0.5f}}, Color(0.9f, 0.35f, 0.5f, 1.f));
    return p;
}

TexturePainter Star()
{
    TexturePainter p(kSize, kClear);
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i)
    {
        // Starts straight up and steps 36 degrees, alternating outer and inner radius, so five
        // tips and five notches come out in outline order.
        const float a = kPi * 0.5f + float(i) * kPi / 5.f;
        const float r = i % 2 == 0 ? 0.44f : 0.19f;
        // The centre is 0.47 because a star reaches further up than down: its tips span 0.91 to
        // about 0.11, which is close to the middle of the canvas.
        points.emplace_back(0.5f + r * std::cos(a), 0.47f + r * std::sin(a));
    }
    Polygon(p, points, kWhite);
    return p;
}

TexturePainter Heart()
{
    TexturePainter p(kSize, kClear);
    const Color red(1.f, 0.3f, 0.45f, 1.f);
    Disc(p, {0.34f, 0.62f}, 0.19f, red);
    Disc(p, {0.66f, 0.62f}, 0.19f, red);
    // The flat top at 0.58 lies inside the overlap of the two discs, so no gap opens between the
    // lobes, and the shared colour hides the joins.
    Polygon(p, {{0.16f, 0.58f}, {0.84f, 0.58f}, {0.5f, 0.12f}}, red);
    return p;
}

// A smiling face with heart eyes, the rating prompt's.
TexturePainter Smiley()
{
    TexturePainter p(kSize, kClear);
    Disc(p, {0.5f, 0.5f}, 0.46f, Color(1.f, 0.8f, 0.25f, 1.f));
    const Color red(0.95f, 0.2f, 0.35f, 1.f);
    // Each eye is a small heart made as in Heart, two discs and a triangle, placed around x.
    for (float x : {0.33f, 0.67f})
    {
        Disc(p, {x - 0.05f, 0.63f}, 0.065f, red);
        Disc(p, {x + 0.05f, 0.63f}, 0.065f, red);
        Polygon(p, {{x - 0.11f, 0.61f}, {x + 0.11f, 0.61f}, {x, 0.49f}}, red);
    }
    p.Stroke({{0.28f, 0.36f}, {0.4f, 0.26f}, {0.5f, 0.24f}, {0.6f, 0.26f}, {0.72f, 0.36f}}, 0.06f, Color(0.55f, 0.25f, 0.15f, 1.f));
    return p;
}

// An open ring that fades round its length.
TexturePainter Spinner()
{
    TexturePainter p(kSize, kClear);
    const float edge = 1.f / float(kSize);
    p.Blend(kWhite, [=](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        // Maps the angle to 0..1: 0.5 at the right, 0.75 at the top. The jump from 1 back to 0
        // falls at the left, and that is the ring's open end.
        const float turn = (std::atan2(dy, dx) + kPi) / (2.f * kPi);
        return Smooth(edge, std::abs(std::hypot(dx, dy) - 0.36f) - 0.06f) * turn;
    });
    return p;
}

// A slanted white band with soft sides: the serve button's passing shine.
TexturePainter Shine()
{
    TexturePainter p(64, kClear);
    p.Blend(kWhite, [](float u, float v) {
        // The 0.4 slants the band: its middle is at u = 0.3 on the top row and 0.7 on the bottom
        // row. With a half width of 0.22 it stays clear of the left and right borders.
        const float d = std::abs((u - 0.5f) + (v - 0.5f) * 0.4f);
        return std::clamp(1.f - d / 0.22f, 0.f, 1.f) * 0.7f;
    });
    return p;
}

// A ribbon banner with folded ends.
TexturePainter Banner()
{
    TexturePainter p(kSize, kClear);
    // The points at 0.1 and 0.9 cut the V-shaped notches into the two ends.
    Polygon(p, {{0.f, 0.3f}, {1.f, 0.3f}, {0.9f, 0.5f}, {1.f, 0.7f}, {0.f, 0.7f}, {0.1f, 0.5f}}, kWhite);
    Box(p, {0.f, 0.66f}, {1.f, 0.7f}, Color(1.f, 1.f, 1.f, 0.6f));
    return p;
}
// A pair of beamed quavers.
TexturePainter Note()
{
    TexturePainter p(kSize, kClear);
    Disc(p, {0.3f, 0.24f}, 0.11f, kWhite);
    Disc(p, {0.72f, 0.32f}, 0.11f, kWhite);
    p.Stroke({{0.39f, 0.26f}, {0.39f, 0.82f}}, 0.06f, kWhite);
    p.Stroke({{0.81f, 0.34f}, {0.81f, 0.9f}}, 0.06f, kWhite);
    Polygon(p, {{0.36f, 0.74f}, {0.84f, 0.84f}, {0.84f, 0.94f}, {0.36f, 0.84f}}, kWhite);
    return p;
}

// A speaker with two sound waves.
TexturePainter Speaker()
{
    TexturePainter p(kSize, kClear);
    Polygon(p, {{0.1f, 0.38f}, {0.26f, 0.38f}, {0.48f, 0.18f}, {0.48f, 0.82f}, {0.26f, 0.62f}, {0.1f, 0.62f}}, kWhite);
    const float edge = 1.f / float(kSize);
    for (const float radius : {0.2f, 0.34f})
        p.Blend(kWhite, [=](float u, float v) {
            const float dx = u - 0.5f, dy = v - 0.5f;
            // Keeps only the part of each circle within about 48 degrees of straight right, which
            // also holds the waves clear of the cone.
            const float arc = dx > std::abs(dy) * 0.9f ? 1.f : 0.f;
            return arc * Smooth(edge, std::abs(std::hypot(dx, dy) - radius) - 0.03f);
        });
    return p;
}

// A phone shaking: its outline with motion marks either side.
TexturePainter Vibrate()
{
    TexturePainter p(kSize, kClear);
    Box(p, {0.34f, 0.14f}, {0.66f, 0.86f}, kWhite);
    Box(p, {0.39f, 0.24f}, {0.61f, 0.76f}, Color(0.4f, 0.3f, 0.45f, 1.f));
    for (const float x : {0.22f, 0.78f})
        p.Stroke({{x, 0.3f}, {x + (x < 0.5f ? -0.05f : 0.05f), 0.4f}, {x, 0.5f}, {x + (x < 0.5f ? -0.05f : 0.05f), 0.6f}, {x, 0.7f}},
                 0.04f, kWhite);
    return p;
}
// A two-seat sofa seen from the front.
TexturePainter Sofa()
{
    TexturePainter p(kSize, kClear);
    Box(p, {0.2f, 0.42f}, {0.8f, 0.74f}, kWhite);
    Box(p, {0.08f, 0.26f}, {0.92f, 0.46f}, kWhite);
    Box(p, {0.06f, 0.26f}, {0.2f, 0.6f}, kWhite);
    Box(p, {0.8f, 0.26f}, {0.94f, 0.6f}, kWhite);
    Box(p, {0.12f, 0.14f}, {0.18f, 0.26f}, kWhite);
    Box(p, {0.82f, 0.14f}, {0.88f, 0.26f}, kWhite);
    // The boxes merge into one white silhouette, so this darker line is what separates the two
    // seats.
    p.Stroke({{0.5f, 0.48f}, {0.5f, 0.72f}}, 0.025f, Color(0.6f, 0.5f, 0.6f, 1.f));
    return p;
}
} // namespace

// The set is built on the first call and lives until the program ends, so callers may keep the
// reference. The initialiser is positional and all members share one type: an icon added or moved
// out of step with the order in Set would still compile but show the wrong picture. Rays and Shine
// pass their own sizes because their canvases differ from kSize.
const LobbyIcons::Set& LobbyIcons::Get()
{
    static const Set set{Icon("Gear", Gear), Icon("Cross", Cross), Icon("Tools", Tools),
                         Icon("Camera", Camera), Icon("Levels", Levels), Icon("Brush", Brush),
                         Icon("Letters", Letters), Icon("Lock", Lock), Icon("Crown", Crown),
                         Icon("Rays", Rays, 256), Icon("Arrow", Arrow), Icon("Hand", Hand),
                         Icon("Coin", Coin), Icon("Diamond", Diamond), Icon("Video", Video),
                         Icon("Star", Star), Icon("Heart", Heart), Icon("Smiley", Smiley),
                         Icon("Spinner", Spinner), Icon("Shine", Shine, 64), Icon("Banner", Banner),
                         Icon("Note", Note), Icon("Speaker", Speaker), Icon("Vibrate", Vibrate),
                         Icon("Sofa", Sofa)};
    return set;
}
