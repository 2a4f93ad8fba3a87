/*
 * Paints the face's skin targets: clay masks with their tube labels, pimples and fine facial hair.
 * FaceMaskArea is the shared measure: the masks take their coverage from it, and the pimples are
 * accepted just where it is full, so a mask hides them. Random placement comes from hashes of
 * fixed seeds, so a given texture comes out the same each time it is drawn. The public functions
 * keep their lists in function statics, and the drawing itself sits in callbacks handed to
 * TexturePainter::Later.
 */
#include "game/content/levelart/SkinArt.h"

#include "engine/math/Mathf.h"
#include "game/content/ContentMath.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/levelart/TargetShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Color;
using engine::Vector2;

namespace
{
// Width in UV of the soft rim around the holes that Ellipse and Lips cut into the mask.
constexpr float kFeather = 0.008f;

// The face's front, inside the hairline and above the chin.
float FaceOval(float u, float v)
{
    // The oval spans u 0.17 to 0.83 and v 0.10 to 0.84; DrawMask's paint rectangle has to enclose
    // it.
    const float dx = (u - 0.5f) / 0.33f, dy = (v - 0.47f) / 0.37f;
    const float r = std::sqrt(dx * dx + dy * dy);
    // Fades over the outer 3% of the radius. The second factor has its edges from high to low, so
    // it falls from 1 to 0 as v climbs from 0.035 to 0.015 below the hairline.
    return (1.f - SmoothEdge(0.97f, 1.f, r)) *
           SmoothEdge(FaceLayout::HairlineV - 0.015f, FaceLayout::HairlineV - 0.035f, v);
}

// 1 inside the ellipse (radii in UV), falling off over `feather` past its rim.
float Ellipse(float u, float v, Vector2 centre, Vector2 radii)
{
    const float dx = (u - centre.x) / radii.x, dy = (v - centre.y) / radii.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    // The feather is turned into units of the radius, by the smaller radius. With radii 0.02 and
    // 0.016 the rim is 0.008 / 0.016 = 0.5, so the edge fades between r 1 and 1.5.
    const float rim = kFeather / std::min(radii.x, radii.y);
    return 1.f - SmoothEdge(1.f, 1.f + rim, r);
}

// Coverage of the lips grown by a margin on each side, so that the mask keeps clear of the lips
// themselves.
float Lips(float u, float v)
{
    const float margin = 0.014f;
    // Beyond margin and feather the result would be 0 anyway, and the lip edge curves need not be
    // evaluated far outside the mouth.
    if (std::abs(u - 0.5f) > FaceLayout::MouthHalfWidth + margin + kFeather)
        return 0.f;
    const float top = FaceLayout::UpperLipEdge(u) + margin, bottom = FaceLayout::LowerLipEdge(u) - margin;
    const float inside = std::min(top - v, v - bottom);
    const float across = FaceLayout::MouthHalfWidth + margin - std::abs(u - 0.5f);
    // Inside the grown outline this is 1, and the fade lies outside it, over kFeather. Taking the
    // smaller of the vertical and sideways depths closes the shape at the mouth's corners.
    return SmoothEdge(-kFeather, 0.f, std::min(inside, across));
}

std::string Numbered(const char* stem, int number)
{
    return stem + std::to_string(number);
}

// A mask's base colour and the second colour its grain and specks lean towards; the tube label
// uses the base colour alone.
struct Clay
{
    Color color;
    Color speck;
};

std::shared_ptr<engine::Texture2D> DrawMask(const std::string& name, const Clay& clay, unsigned seed)
{
    return TexturePainter::Later(
        name, TargetShapes::kCanvasSize,
        [=]
        {
            TexturePainter canvas = TargetShapes::Canvas();
            // Limits painting to a rectangle around FaceOval's reach; a larger oval would be cut
            // off straight at these bounds.
            canvas.Paint(Vector2(0.1f, 0.06f), Vector2(0.9f, 0.86f),
                         [&](float u, float v)
                         {
                             const Vector2 uv(u, v);
                             const float cover = SkinArt::FaceMaskArea(uv.x, uv.y);
                             if (cover <= 0.f)
                                 return Color(0.f, 0.f, 0.f, 0.f);
                             // A little grain, as clay lies unevenly.
                             const float grain = ValueNoise(uv.x * 48.f, uv.y * 48.f, 48, seed);
                             // The smooth grain adds up to 0.25 and a speck up to 0.3, so even a
                             // full speck goes at most 0.55 of the way to the speck colour. Only
                             // hash values above 0.92 make a speck, and the hash takes whole steps
                             // of 1/256, one per canvas pixel.
                             const float t =
                                 0.25f * grain + 0.3f * SmoothEdge(0.92f, 1.f,
                                                                   HashUnit(unsigned(uv.x * 256.f) + seed,
                                                                            unsigned(uv.y * 256.f)));
                             Color color(clay.color.r + (clay.speck.r - clay.color.r) * t,
                                         clay.color.g + (clay.speck.g - clay.color.g) * t,
                                         clay.color.b + (clay.speck.b - clay.color.b) * t, 0.92f * cover);
                             return color;
                         });
            return canvas;
        });
}

// A tube's label: the tube's white, a band of the clay and a darker cap at the top.
std::shared_ptr<engine::Texture2D> DrawTube(const std::string& name, const Clay& clay)
{
    // The clay is captured by value, so the callback holds its own colours.
    return TexturePainter::Later(name, 128, [clay] {
        TexturePainter painter(128, Color(0.96f, 0.95f, 0.93f));
        painter.Fill(
            [&](float u, float v)
            {
                if (v > 0.85f)
                    return Color(clay.color.r * 0.55f, clay.color.g * 0.55f, clay.color.b * 0.55f);
                if (v > 0.35f && v < 0.7f)
                {
                    // A soft ellipse in the middle of the band, blended towards white.
                    const float leaf = EllipseFalloff((u - 0.5f) / 0.18f, (v - 0.52f) / 0.1f);
                    const Color band = clay.color;
                    return Color(band.r + (1.f - band.r) * leaf, band.g + (1.f - band.g) * leaf,
                                 band.b + (1.f - band.b) * leaf);
                }
                // Rounds the tube by darkening its sides: the factor is 1 at u 0.5 and about 0.93
                // at u 0 and 1.
                const float shade = 0.92f + 0.08f * std::cos((u - 0.5f) * 3.f);
                return Color(0.96f * shade, 0.95f * shade, 0.93f * shade);
            });
        return painter;
    });
}

// The mask and the tube label with the same number both read the same entry, so their colours
// match.
const Clay kClays[4] = {
    {Color(0.56f, 0.76f, 0.52f), Color(0.42f, 0.62f, 0.40f)}, // green clay
    {Color(0.93f, 0.70f, 0.72f), Color(0.82f, 0.56f, 0.60f)}, // pink clay
    {Color(0.93f, 0.92f, 0.88f), Color(0.80f, 0.80f, 0.76f)}, // white clay
    {Color(0.30f, 0.30f, 0.32f), Color(0.18f, 0.18f, 0.20f)}, // charcoal
};
const Clay kVipClays[4] = {
    {Color(0.92f, 0.78f, 0.42f), Color(1.f, 0.94f, 0.70f)}, // gold
    {Color(0.55f, 0.72f, 0.92f), Color(0.80f, 0.90f, 1.f)}, // sea blue
    {Color(0.78f, 0.68f, 0.90f), Color(0.92f, 0.86f, 1.f)}, // lavender
    {Color(0.90f, 0.66f, 0.60f), Color(1.f, 0.86f, 0.80f)}, // rose gold
};

// Scatters spots by trial: hashed positions are tried in turn, and those too near the mask's edge
// are dropped. The layout number sets how many spots are wanted, the seed where they fall.
std::shared_ptr<engine::Texture2D> DrawPimples(const std::string& name, int layout, unsigned seed, bool male)
{
    return TexturePainter::Later(
        name, TargetShapes::kCanvasSize,
        [=]
        {
            TexturePainter canvas = TargetShapes::Canvas();
            // Layouts 0 to 3 ask for 6, 8, 10 and 12 spots.
            const int count = 6 + 2 * layout;
            int placed = 0;
            // The cap on attempts ends the search even if few positions pass, so a layout may hold
            // fewer spots than count. Nothing keeps two spots apart, so they may overlap.
            for (unsigned attempt = 0; placed < count && attempt < 400; ++attempt)
            {
                const Vector2 at(0.2f + 0.6f * HashUnit(seed, attempt * 2),
                                 0.14f + 0.64f * HashUnit(seed, attempt * 2 + 1));
                // Well inside the mask's area, so the mask covers every spot; a man's lower face is his
                // beard.
                if (SkinArt::FaceMaskArea(at.x, at.y) < 1.f ||
                    SkinArt::FaceMaskArea(at.x + 0.03f, at.y) < 1.f ||
                    SkinArt::FaceMaskArea(at.x - 0.03f, at.y) < 1.f ||
                    SkinArt::FaceMaskArea(at.x, at.y + 0.03f) < 1.f ||
                    SkinArt::FaceMaskArea(at.x, at.y - 0.03f) < 1.f || (male && at.y < 0.4f))
                    continue;
                // From 0.011 to 0.019 in UV; hashed by attempt, so each accepted spot draws its
                // own size.
                const float radius = 0.011f + 0.008f * HashUnit(seed + 7, attempt);
                // The red patch fades out at 1.5 radii, within the box of 1.6 radii given as
                // bounds; a smaller box would clip it to a square.
                canvas.Over(
                    Color(0.86f, 0.38f, 0.36f, 0.85f),
                    [&](float u, float v)
                    { return 1.f - SmoothEdge(0.55f, 1.5f, glm::length(Vector2(u, v) - at) / radius); },
                    at - Vector2(radius * 1.6f), at + Vector2(radius * 1.6f));
                // The pale head sits slightly above the centre and goes over the red, so it must
                // be drawn second. It reaches 0.15 + 0.45 = 0.6 radii at most, inside its box of
                // one radius.
                const Vector2 head = at + Vector2(0.f, radius * 0.15f);
                canvas.Over(
                    Color(0.98f, 0.86f, 0.74f, 0.9f),
                    [&](float u, float v)
                    { return 1.f - SmoothEdge(0.f, 0.45f, glm::length(Vector2(u, v) - head) / radius); },
                    at - Vector2(radius), at + Vector2(radius));
                ++placed;
            }
            return canvas;
        });
}

// Short fine hairs growing down and out from the middle of the face.
void LayHairs(TexturePainter& canvas, Vector2 centre, Vector2 radii, int count, unsigned seed, float length)
{
    for (int i = 0; i < count; ++i)
    {
        // The square root spreads the roots evenly over the ellipse; a plain hash as radius would
        // crowd them at the centre.
        const float a = 6.2831853f * HashUnit(seed, unsigned(i) * 3),
                    r = std::sqrt(HashUnit(seed, unsigned(i) * 3 + 1));
        const Vector2 root = centre + Vector2(std::cos(a), std::sin(a)) * radii * r;
        const float side = root.x < 0.5f ? -1.f : 1.f;
        // Starts from straight down and tilts 0.35 to 0.85 radians, about 20 to 49 degrees,
        // towards the side of the face the root is on.
        const float angle = -1.5708f + side * (0.35f + 0.5f * HashUnit(seed + 3, unsigned(i)));
        // Between 0.7 and 1.3 times the given length: a length of 0.016 yields hairs of 0.0112 to
        // 0.0208.
        const Vector2 tip = root + Vector2(std::cos(angle), std::sin(angle)) * length *
                                       (0.7f + 0.6f * HashUnit(seed + 5, unsigned(i)));
        const std::vector<Vector2> hair{root, tip};
        // The box around root and tip is widened by 0.004, more than the 0.0018 at which the
        // hair's edge has faded out.
        canvas.Over(
            Color(0.34f, 0.25f, 0.18f, 0.6f),
            [&](float u, float v)
            { return 1.f - SmoothEdge(0.0006f, 0.0018f, TargetShapes::DistanceToPath(hair, Vector2(u, v))); },
            glm::min(root, tip) - Vector2(0.004f), glm::max(root, tip) + Vector2(0.004f));
    }
}

std::shared_ptr<engine::Texture2D> DrawFaceHair(int variant)
{
    return TexturePainter::Later("FaceHair" + std::to_string(variant + 1), TargetShapes::kCanvasSize, [variant] {
        TexturePainter canvas = TargetShapes::Canvas();
        const unsigned seed = 90u + unsigned(variant);
        // Variants 0 to 2 give 60, 100 and 140 hairs on each cheek and half as many over the lip.
        const int density = 60 + 40 * variant;
        // The upper lip, between the nose and the lips.
        LayHairs(canvas, Vector2(0.5f, 0.36f), Vector2(0.1f, 0.018f), density / 2, seed, 0.014f);
        // Both cheeks; the left one where the wax strip lies.
        const Vector2 left(FaceLayout::LeftCheek.x + 0.01f, FaceLayout::LeftCheek.y - 0.035f);
        // Mirrored about u 0.5. The two cheeks get different seeds below, so their hairs are not
        // mirror images.
        const Vector2 right(1.f - left.x, left.y);
        const Vector2 patch(0.06f + 0.005f * float(variant), 0.035f + 0.004f * float(variant));
        LayHairs(canvas, left, patch, density, seed + 11, 0.016f);
        LayHairs(canvas, right, patch, density, seed + 23, 0.016f);
        return canvas;
    });
}
} // namespace

namespace SkinArt
{
// Starts from the face's oval and multiplies by one minus each hole's coverage, so overlapping
// holes never push the area below 0.
float FaceMaskArea(float u, float v)
{
    float area = FaceOval(u, v);
    if (area <= 0.f)
        return 0.f;
    for (bool left : {true, false})
    {
        const Vector2 eye = left ? FaceLayout::LeftEye : FaceLayout::RightEye;
        // Raised 0.035 above the eye so one ellipse takes in the brow too: its full part runs from
        // 0.05 below the eye's centre to 0.12 above.
        area *= 1.f - Ellipse(u, v, Vector2(eye.x, eye.y + 0.035f), Vector2(0.115f, 0.085f));
        area *=
            1.f - Ellipse(u, v, Vector2(0.5f + (left ? -0.038f : 0.038f), 0.445f), Vector2(0.02f, 0.016f));
    }
    return area * (1.f - Lips(u, v));
}

// The first call makes both lists, whichever flag it passes; the flag just picks the one returned.
// Each mask has its own seed, so the grain differs between clays.
const Textures& FaceMasks(bool vip)
{
    static const Textures normal = []
    {
        Textures list;
        for (int i = 0; i < 4; ++i)
            list.push_back(DrawMask(Numbered("FaceMask", i + 1), kClays[i], 200u + unsigned(i)));
        return list;
    }();
    static const Textures special = []
    {
        Textures list;
        for (int i = 0; i < 4; ++i)
            list.push_back(DrawMask(Numbered("VIPFaceMask", i + 1), kVipClays[i], 210u + unsigned(i)));
        return list;
    }();
    return vip ? special : normal;
}

// Kept in the same order as FaceMasks, so one index picks a mask and its tube.
const Textures& FaceMaskTubeTextures(bool vip)
{
    static const Textures normal = []
    {
        Textures list;
        for (int i = 0; i < 4; ++i)
            list.push_back(DrawTube(Numbered("FaceMaskTube", i + 1), kClays[i]));
        return list;
    }();
    static const Textures special = []
    {
        Textures list;
        for (int i = 0; i < 4; ++i)
            list.push_back(DrawTube(Numbered("VIPFaceMaskTube", i + 1), kVipClays[i]));
        return list;
    }();
    return vip ? special : normal;
}

const Textures& Pimples(PimpleSet set)
{
    // Seeds step by 17 per layout, so the normal set uses 300, 317, 334 and 351. The male flag
    // also keeps spots off the lower face.
    auto draw = [](const char* stem, unsigned seed, bool male)
    {
        Textures list;
        for (int i = 0; i < 4; ++i)
            list.push_back(DrawPimples(Numbered(stem, i + 1), i, seed + unsigned(i) * 17u, male));
        return list;
    };
    static const Textures normal = draw("Pimples", 300u, false);
    static const Textures special = draw("VIPPimples", 400u, false);
    static const Textures male = draw("VIPMalePimples", 500u, true);
    return set == PimpleSet::Normal ? normal : set == PimpleSet::Vip ? special : male;
}

const Textures& FaceHairs()
{
    static const Textures textures = []
    {
        Textures list;
        for (int i = 0; i < 3; ++i)
            list.push_back(DrawFaceHair(i));
        return list;
    }();
    return textures;
}
} // namespace SkinArt
