/*
 * Paints the word game's icons into textures at run time and hands them out as shared sprites. The
 * shape helpers each return a function from a point (u, v) to a coverage of 0 to 1, and the
 * painter blends a colour through it. Positions and sizes are fractions of the texture, with v
 * growing upward. Blends land in call order, so later shapes cover earlier ones and reordering
 * them changes the picture. Finish turns the painting into a sprite, and Cached keeps it, so each
 * icon is painted at its first request and shared afterwards.
 */
#include "game/content/wordgame/WordGameIcons.h"

#include "engine/render3d/Sprite.h"
#include "game/content/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
using engine::Color;
using engine::Vector2;

// Side of the usual icon in pixels, and also the scale Edge works with, whatever size the painter
// has. On the 256-pixel textures below, the soft edge is therefore two pixels wide instead of one.
constexpr int kSize = 128;
// Transparent white rather than transparent black, so that filtering across an icon's border does
// not pull a dark colour into it.
const Color kClear(1.f, 1.f, 1.f, 0.f);
const Color kWhite(1.f, 1.f, 1.f, 1.f);
const Color kInk(0.22f, 0.2f, 0.28f, 1.f);

// Turns a signed distance, negative inside the shape, into coverage with a ramp one pixel wide at
// kSize. On the outline it gives 0.5; half a pixel inside (-1/256) gives 1 and half a pixel
// outside gives 0.
float Edge(float distance) { return std::clamp(0.5f - distance * float(kSize), 0.f, 1.f); }

std::function<float(float, float)> Circle(Vector2 c, float r)
{
    return [=](float u, float v) { return Edge(std::hypot(u - c.x, v - c.y) - r); };
}

// The band straddles `r`, half the width on each side: radius 0.3 with width 0.04 covers distances
// from 0.28 to 0.32.
std::function<float(float, float)> Ring(Vector2 c, float r, float width)
{
    return [=](float u, float v) { return Edge(std::abs(std::hypot(u - c.x, v - c.y) - r) - width / 2.f); };
}

// A rounded box from `low` to `high` with corner radius `radius`.
std::function<float(float, float)> Box(Vector2 low, Vector2 high, float radius)
{
    return [=](float u, float v) {
        // The box is first shrunk by the radius, and the same radius is taken off the distance at
        // the end, which rounds the corners without moving the sides. The radius must not exceed
        // half the shorter side, or `half` turns negative. At exactly half, as with the hand's
        // fingers, the ends become semicircles.
        const Vector2 centre = (low + high) * 0.5f, half = (high - low) * 0.5f - Vector2(radius);
        const float qx = std::abs(u - centre.x) - half.x, qy = std::abs(v - centre.y) - half.y;
        // The hypot term measures points beyond the shrunken box, corners included; the min term
        // gives the negative depth of points within it. At most one of the two is non-zero.
        const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
        return Edge(outside);
    };
}

std::function<float(float, float)> Triangle(Vector2 a, Vector2 b, Vector2 c)
{
    return [=](float u, float v) {
        // Signed distance from (u, v) to the line through p0 and p1; which side counts as negative
        // depends on the direction of the edge. The two points must differ, as the edge's length
        // is the divisor.
        const auto side = [&](Vector2 p0, Vector2 p1) {
            const Vector2 e = p1 - p0;
            return ((u - p0.x) * e.y - (v - p0.y) * e.x) / std::hypot(e.x, e.y);
        };
        // Inside the triangle all three sides share one sign, set by the order of the corners. `s`
        // is negative inside for one order and `flip` for the other, while outside both are
        // positive, so the smaller one works for corners given either way round.
        const float s = std::max({side(a, b), side(b, c), side(c, a)});
        const float flip = std::max({-side(a, b), -side(b, c), -side(c, a)});
        return Edge(std::min(s, flip));
    };
}

// The sprite covers the whole texture with its pivot in the middle. `border` is in pixels, the
// same on all four sides, and 0 leaves the sprite unsliced.
std::shared_ptr<engine::Sprite> Finish(const TexturePainter& painter, const char* name, float border = 0.f)
{
    auto texture = painter.ToTexture(name);
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(painter.Size()), float(painter.Size())),
                                                   Vector2(0.5f));
    if (border > 0.f)
        sprite->SetBorder(engine::Vector4(border));
    return sprite;
}

// `slot` is the calling getter's own static variable, so every icon has its own. The slot keeps a
// reference too, so the sprite stays alive when all users have dropped theirs.
template <class Draw> std::shared_ptr<engine::Sprite> Cached(std::shared_ptr<engine::Sprite>& slot, Draw draw)
{
    if (!slot)
        slot = draw();
    return slot;
}

// A five-pointed star's outline around `c`.
std::vector<Vector2> Star(Vector2 c, float outer, float inner)
{
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i)
    {
        // Starts straight up and goes counterclockwise in steps of 36 degrees. Even indices are
        // the outer tips and odd ones the notches between them; FillStar relies on this.
        const float angle = 3.14159265f / 2.f + float(i) * 3.14159265f / 5.f;
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(c.x + std::cos(angle) * r, c.y + std::sin(angle) * r);
    }
    return points;
}

void FillStar(TexturePainter& painter, Vector2 c, float outer, float inner, const Color& colour)
{
    const std::vector<Vector2> star = Star(c, outer, inner);
    // A star is not convex, so it is cut into ten triangles around its centre, two for each tip.
    // This pass joins each tip to the next notch.
    for (int i = 0; i < 10; i += 2)
        painter.Blend(colour, Triangle(c, star[size_t(i)], star[size_t((i + 1) % 10)]));
    // Joins each tip to the notch before it; i + 9 modulo 10 is i - 1 with wrapping, so tip 0
    // pairs with notch 9. These triangles wind the other way from the first pass, which Triangle
    // accepts.
    for (int i = 0; i < 10; i += 2)
        painter.Blend(colour, Triangle(c, star[size_t(i)], star[size_t((i + 9) % 10)]));
}
} // namespace

std::shared_ptr<engine::Sprite> WordGameIcons::Coin()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(Color(0.78f, 0.5f, 0.08f), Circle({0.5f, 0.5f}, 0.47f));
        // The face sits 0.02 above the centre of the dark disc, leaving a rim of 0.08 at the
        // bottom and 0.04 at the top, which makes the coin look thick.
        p.Blend(Color(1.f, 0.8f, 0.2f), Circle({0.5f, 0.52f}, 0.41f));
        p.Blend(Color(0.93f, 0.63f, 0.1f), Ring({0.5f, 0.52f}, 0.3f, 0.04f));
        FillStar(p, {0.5f, 0.52f}, 0.2f, 0.09f, Color(1.f, 0.95f, 0.6f));
        return Finish(p, "wordgame_coin");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Close()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Stroke({{0.28f, 0.28f}, {0.72f, 0.72f}}, 0.14f, kWhite);
        p.Stroke({{0.28f, 0.72f}, {0.72f, 0.28f}}, 0.14f, kWhite);
        return Finish(p, "wordgame_close");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Home()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Triangle({0.5f, 0.85f}, {0.12f, 0.5f}, {0.88f, 0.5f}));
        // The walls reach up to 0.55, past the roof's base at 0.5, so no seam shows between them.
        // At that height the roof is still wider than the walls and hides their top corners.
        p.Blend(kWhite, Box({0.22f, 0.15f}, {0.78f, 0.55f}, 0.03f));
        return Finish(p, "wordgame_home");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Shuffle()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        // Two arrows chasing each other round a circle.
        for (int half = 0; half < 2; ++half)
        {
            std::vector<Vector2> arc;
            // The second arrow starts half a turn after the first. Each arc sweeps 2.3 of the 3.14
            // radians it has, and the rest leaves room for the arrowhead and a gap.
            const float start = float(half) * 3.14159265f + 0.35f;
            for (int i = 0; i <= 12; ++i)
            {
                const float a = start + float(i) / 12.f * 2.3f;
                arc.emplace_back(0.5f + std::cos(a) * 0.3f, 0.5f + std::sin(a) * 0.3f);
            }
            p.Stroke(arc, 0.1f, kWhite);
            const float end = start + 2.3f;
            const Vector2 tip(0.5f + std::cos(end) * 0.3f, 0.5f + std::sin(end) * 0.3f);
            // `along` is the direction of travel at the arc's end and `out` points away from the
            // centre. The head's base is 0.24 wide across the 0.1 stroke, and its point lies 0.14
            // further on.
            const Vector2 along(-std::sin(end), std::cos(end)), out(std::cos(end), std::sin(end));
            p.Blend(kWhite, Triangle(tip + along * 0.14f, tip + out * 0.12f, tip - out * 0.12f));
        }
        return Finish(p, "wordgame_shuffle");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Bulb()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(Color(1.f, 0.9f, 0.35f), Circle({0.5f, 0.6f}, 0.27f));
        // The neck starts inside the glass, whose lowest point is 0.33, and has the same colour,
        // so the two read as one shape. The grey cap then begins exactly where the neck ends.
        p.Blend(Color(1.f, 0.9f, 0.35f), Box({0.38f, 0.3f}, {0.62f, 0.45f}, 0.03f));
        p.Blend(Color(0.75f, 0.75f, 0.8f), Box({0.38f, 0.14f}, {0.62f, 0.3f}, 0.05f));
        p.Blend(Color(1.f, 1.f, 0.85f), Circle({0.42f, 0.68f}, 0.07f));
        return Finish(p, "wordgame_bulb");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Target()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Ring({0.5f, 0.5f}, 0.36f, 0.08f));
        p.Blend(kWhite, Ring({0.5f, 0.5f}, 0.2f, 0.08f));
        p.Blend(kWhite, Circle({0.5f, 0.5f}, 0.07f));
        return Finish(p, "wordgame_target");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Sparkles()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        // The inner radius is at most 0.4 of the outer one, against 0.45 for the coin's star,
        // which gives these stars thinner points.
        FillStar(p, {0.4f, 0.42f}, 0.3f, 0.1f, kWhite);
        FillStar(p, {0.76f, 0.76f}, 0.16f, 0.06f, kWhite);
        FillStar(p, {0.78f, 0.24f}, 0.1f, 0.04f, kWhite);
        return Finish(p, "wordgame_sparkles");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Video()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Box({0.1f, 0.28f}, {0.68f, 0.72f}, 0.06f));
        // The triangle's tip at 0.66 lies just within the body, which ends at 0.68, so the two
        // parts join.
        p.Blend(kWhite, Triangle({0.66f, 0.5f}, {0.92f, 0.72f}, {0.92f, 0.28f}));
        p.Blend(Color(0.9f, 0.3f, 0.35f), Triangle({0.3f, 0.62f}, {0.3f, 0.38f}, {0.5f, 0.5f}));
        return Finish(p, "wordgame_video");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Brain()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        const Color pink(0.98f, 0.6f, 0.72f), fold(0.82f, 0.36f, 0.52f);
        // Six overlapping discs of one opaque colour merge into a single lumpy outline. The folds
        // have to come after them, or the discs would paint them over.
        for (const Vector2 c : {Vector2(0.33f, 0.6f), Vector2(0.5f, 0.68f), Vector2(0.67f, 0.6f), Vector2(0.36f, 0.42f),
                                Vector2(0.64f, 0.42f), Vector2(0.5f, 0.45f)})
            p.Blend(pink, Circle(c, 0.2f));
        p.Stroke({{0.5f, 0.85f}, {0.5f, 0.3f}}, 0.03f, fold);
        p.Stroke({{0.25f, 0.58f}, {0.36f, 0.64f}, {0.42f, 0.55f}}, 0.03f, fold);
        p.Stroke({{0.75f, 0.58f}, {0.64f, 0.64f}, {0.58f, 0.55f}}, 0.03f, fold);
        p.Stroke({{0.3f, 0.42f}, {0.4f, 0.38f}}, 0.03f, fold);
        p.Stroke({{0.7f, 0.42f}, {0.6f, 0.38f}}, 0.03f, fold);
        p.Blend(pink, Box({0.46f, 0.12f}, {0.56f, 0.3f}, 0.03f));
        return Finish(p, "wordgame_brain");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::GiftBox()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(Color(0.55f, 0.35f, 0.85f), Box({0.14f, 0.06f}, {0.86f, 0.7f}, 0.05f));
        p.Blend(Color(1.f, 0.82f, 0.3f), Box({0.44f, 0.06f}, {0.56f, 0.7f}, 0.01f));
        // Painted after the ribbon, so the darker band under the lid runs unbroken across the box.
        p.Blend(Color(0.45f, 0.27f, 0.72f), Box({0.14f, 0.62f}, {0.86f, 0.7f}, 0.01f));
        return Finish(p, "wordgame_giftbox");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::GiftLid()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(Color(1.f, 0.82f, 0.3f), Circle({0.38f, 0.72f}, 0.12f));
        p.Blend(Color(1.f, 0.82f, 0.3f), Circle({0.62f, 0.72f}, 0.12f));
        // The bow's loops reach down to 0.60 and the lid's top is at 0.62, so the lid, painted
        // later, covers their lower ends and the bow seems to rest on it.
        p.Blend(Color(0.62f, 0.42f, 0.92f), Box({0.08f, 0.38f}, {0.92f, 0.62f}, 0.05f));
        p.Blend(Color(1.f, 0.82f, 0.3f), Box({0.43f, 0.38f}, {0.57f, 0.62f}, 0.01f));
        return Finish(p, "wordgame_giftlid");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Spark()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        // Half the usual size. The glow comes from the painter's SoftEllipse instead of a shape
        // with a hard outline, so Edge and kSize play no part here.
        TexturePainter p(64, kClear);
        p.SoftEllipse({0.5f, 0.5f}, {0.5f, 0.5f}, Color(1.f, 0.95f, 0.7f), 0.15f);
        return Finish(p, "wordgame_spark");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Book()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Box({0.14f, 0.2f}, {0.49f, 0.8f}, 0.04f));
        // The pages stop 0.02 apart, about two and a half pixels, and that clear gap is the spine.
        p.Blend(kWhite, Box({0.51f, 0.2f}, {0.86f, 0.8f}, 0.04f));
        for (float y : {0.62f, 0.5f, 0.38f})
        {
            p.Stroke({{0.2f, y}, {0.43f, y}}, 0.03f, kInk);
            p.Stroke({{0.57f, y}, {0.8f, y}}, 0.03f, kInk);
        }
        return Finish(p, "wordgame_book");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Disc()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        // The radius stays below 0.5 so that the soft edge fits within the texture; at 0.5 the
        // disc would look cut off at its four extremes.
        p.Blend(kWhite, Circle({0.5f, 0.5f}, 0.48f));
        return Finish(p, "wordgame_disc");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Panel()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Box({0.02f, 0.02f}, {0.98f, 0.98f}, 0.25f));
        // The border must contain the rounded corners, or slicing would stretch them. The corner
        // takes a margin of 0.02 and a radius of 0.25, or 0.27 * 128 = 34.56 pixels, which 36 just
        // covers. Change the border along with the box.
        return Finish(p, "wordgame_panel", 36.f);
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Lock()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        // The shackle is a whole ring; the body, painted next in the same white, swallows its
        // lower part and leaves only the arch.
        p.Blend(kWhite, Ring({0.5f, 0.6f}, 0.17f, 0.08f));
        p.Blend(kWhite, Box({0.24f, 0.14f}, {0.76f, 0.56f}, 0.06f));
        p.Blend(kInk, Circle({0.5f, 0.38f}, 0.06f));
        p.Blend(kInk, Box({0.475f, 0.22f}, {0.525f, 0.36f}, 0.02f));
        return Finish(p, "wordgame_lock");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Check()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(Color(0.3f, 0.72f, 0.4f), Circle({0.5f, 0.5f}, 0.46f));
        p.Stroke({{0.27f, 0.52f}, {0.43f, 0.35f}, {0.74f, 0.67f}}, 0.11f, kWhite);
        return Finish(p, "wordgame_check");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Play()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Circle({0.5f, 0.5f}, 0.46f));
        // The triangle's three corners average to (0.5, 0.5), so its weight sits on the disc's
        // centre. Centring its bounding box instead would make it look shifted to the left.
        p.Blend(Color(0.98f, 0.55f, 0.3f), Triangle({0.38f, 0.27f}, {0.38f, 0.73f}, {0.74f, 0.5f}));
        return Finish(p, "wordgame_play");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::BackArrow()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Stroke({{0.56f, 0.22f}, {0.28f, 0.5f}, {0.56f, 0.78f}}, 0.13f, kWhite);
        p.Stroke({{0.3f, 0.5f}, {0.78f, 0.5f}}, 0.13f, kWhite);
        return Finish(p, "wordgame_back");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Hand()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        // A pointing hand, the fingertip at the top-left corner's third, outlined in ink.
        TexturePainter p(kSize, kClear);
        const Color skin(1.f, 0.86f, 0.74f);
        // The same parts are painted twice, first all in ink and enlarged by 0.035, then all in
        // skin at their true size. Finishing one part before starting the next would leave ink
        // lines where the fingers meet the palm. The corner radius grows by the same amount, which
        // keeps the outline evenly thick round the bends.
        for (const auto& [colour, grow] : {std::pair{kInk, 0.035f}, std::pair{skin, 0.f}})
        {
            p.Blend(colour, Box({0.36f - grow, 0.5f - grow}, {0.5f + grow, 0.95f + grow}, 0.07f + grow)); // index finger
            p.Blend(colour, Box({0.3f - grow, 0.08f - grow}, {0.86f + grow, 0.58f + grow}, 0.14f + grow)); // palm
            // The two other fingers are folded: they end at 0.70 and 0.66 against the index
            // finger's 0.95, and their lower ends vanish into the palm, which reaches 0.58.
            p.Blend(colour, Box({0.5f - grow, 0.42f - grow}, {0.64f + grow, 0.7f + grow}, 0.07f + grow));
            p.Blend(colour, Box({0.64f - grow, 0.4f - grow}, {0.78f + grow, 0.66f + grow}, 0.07f + grow));
            p.Blend(colour, Box({0.14f - grow, 0.24f - grow}, {0.4f + grow, 0.4f + grow}, 0.08f + grow)); // thumb
        }
        p.Blend(Color(1.f, 0.95f, 0.92f), Box({0.39f, 0.82f}, {0.47f, 0.92f}, 0.03f)); // nail
        return Finish(p, "wordgame_hand");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Clock()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        p.Blend(kWhite, Circle({0.5f, 0.5f}, 0.46f));
        p.Blend(Color(0.3f, 0.62f, 0.95f), Ring({0.5f, 0.5f}, 0.38f, 0.08f));
        // The longer hand points straight up and the shorter one to the lower right, close to four
        // o'clock. The hub comes last and covers the point where they meet.
        p.Stroke({{0.5f, 0.5f}, {0.5f, 0.76f}}, 0.07f, kInk);
        p.Stroke({{0.5f, 0.5f}, {0.68f, 0.42f}}, 0.07f, kInk);
        p.Blend(kInk, Circle({0.5f, 0.5f}, 0.05f));
        return Finish(p, "wordgame_clock");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::Heart()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        TexturePainter p(kSize, kClear);
        const Color red(1.f, 0.35f, 0.5f);
        p.Blend(red, Circle({0.33f, 0.62f}, 0.2f));
        p.Blend(red, Circle({0.67f, 0.62f}, 0.2f));
        // The triangle's upper corners lie on the discs' outlines: at v = 0.56 the left disc
        // reaches out to 0.33 - 0.191, about 0.14. Moving or resizing a disc without the triangle
        // leaves a step in the heart's side.
        p.Blend(red, Triangle({0.14f, 0.56f}, {0.86f, 0.56f}, {0.5f, 0.12f}));
        return Finish(p, "wordgame_heart");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::ScreenPattern()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        // Scattered letter tiles over the whole screen, white: the material tints them.
        TexturePainter p(256, kClear);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 5; ++col)
            {
                // Odd rows shift by half a column, like bricks. The outermost tiles still fit
                // whole: the first even column spans u from 0.005 to 0.095 and the last odd one
                // from 0.905 to 0.995.
                const float u = (float(col) + (row % 2 ? 0.75f : 0.25f)) / 5.f, v = (float(row) + 0.5f) / 9.f;
                p.Blend(Color(1.f, 1.f, 1.f, 0.55f), Box({u - 0.045f, v - 0.025f}, {u + 0.045f, v + 0.025f}, 0.01f));
            }
        return Finish(p, "wordgame_screen_pattern");
    });
}

std::shared_ptr<engine::Sprite> WordGameIcons::ScreenTitle()
{
    static std::shared_ptr<engine::Sprite> sprite;
    return Cached(sprite, [] {
        // The word game's badge in the screen's upper middle: a cross of letter tiles.
        TexturePainter p(256, kClear);
        const Vector2 tiles[] = {{0.38f, 0.68f}, {0.5f, 0.68f}, {0.62f, 0.68f}, {0.5f, 0.61f}, {0.5f, 0.54f}, {0.62f, 0.54f}};
        // The backing plate comes first, slightly see-through, and reaches past the tiles on all
        // sides.
        p.Blend(Color(1.f, 1.f, 1.f, 0.9f), Box({0.28f, 0.47f}, {0.72f, 0.75f}, 0.04f));
        for (const Vector2& t : tiles)
        {
            // Each tile is an ink box with a smaller white one on top, which leaves a thin ink
            // frame. Tile centres are 0.12 apart across and 0.07 apart in height, so neighbouring
            // frames do not touch.
            p.Blend(kInk, Box({t.x - 0.05f, t.y - 0.03f}, {t.x + 0.05f, t.y + 0.03f}, 0.012f));
            p.Blend(kWhite, Box({t.x - 0.035f, t.y - 0.018f}, {t.x + 0.035f, t.y + 0.018f}, 0.008f));
        }
        return Finish(p, "wordgame_screen_title");
    });
}
