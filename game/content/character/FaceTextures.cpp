/*
 * Paints the face's skin, the irises and a few small helper textures from numbers, using
 * TexturePainter. Skin and iris paintings are handed to TexturePainter::Later as closures, so
 * whatever they need must be captured by value; the helper textures are painted at once through
 * ToTexture. Skin positions come mostly from FaceLayout, and a number changed there moves the
 * painted feature with it. The irises, dashes, disc and tick sit in function statics, made on the
 * first call and shared by later callers, while Skin and Solid start a texture on each call.
 */
#include "game/content/character/FaceTextures.h"

#include "game/content/ContentMath.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceLayout.h"

#include <cmath>

using engine::Color;
using engine::Vector2;

namespace
{
// A brow's centre line from the inner end to the tail, in face UV.
std::vector<Vector2> BrowLine(bool left, float arch)
{
    // `out` mirrors the line, so x = 1 is the outer corner on both sides. The left tail, at x =
    // 1.1, lands at u = 0.33 - 1.1 * 0.085 * 1.15, about 0.22.
    const Vector2 eye = left ? FaceLayout::LeftEye : FaceLayout::RightEye;
    const float out = left ? -1.f : 1.f;
    std::vector<Vector2> points;
    for (int i = 0; i <= 12; ++i)
    {
        const float t = float(i) / 12.f;
        const float x = -0.95f + 2.05f * t; // a little past the eye's outer corner
        // The sine peaks near t = 0.39 and is held from t = 0.74 on, where the t * t term keeps
        // pulling the tail down. With arch 0.5 the peak adds about 0.018 and the tail ends about
        // 0.009 below the line's base.
        const float lift = (0.012f + 0.016f * arch) * std::sin(std::min(t * 1.35f, 1.f) * 3.14159f * 0.95f) - 0.012f * t * t;
        points.emplace_back(eye.x + out * x * FaceLayout::EyeHalfWidth * 1.15f, FaceLayout::BrowV - 0.01f + lift);
    }
    return points;
}

// The weight of the lip colour at a face point: 1 between the lip edges, fading over 0.006 to
// either side of each. In the middle of the mouth the edges are v = 0.262 and v = 0.324.
float LipCoverage(float u, float v)
{
    const float top = FaceLayout::UpperLipEdge(u), bottom = FaceLayout::LowerLipEdge(u);
    // Outside the mouth both edges fall on the lip line. Without this exit their soft borders
    // would overlap there and leave a faint streak across the cheeks.
    if (top - bottom < 1e-4f)
        return 0.f;
    const float soft = 0.006f;
    return SmoothEdge(bottom - soft, bottom + soft, v) * (1.f - SmoothEdge(top - soft, top + soft, v));
}

// Later layers cover earlier ones, so the order counts: grain first, then shading, lashes, brows
// and lips, then the jaw shadow and freckles. The opaque white over the back of the head comes
// last because it must wipe out the grain there too. White leaves the skin colour unchanged, since
// the texture multiplies it.
TexturePainter PaintSkin(const FaceTextures::SkinLook& look)
{
    TexturePainter painter(256);
    painter.Fill([&](float u, float v) {
        const float grain = 0.975f + 0.025f * ValueNoise(u * 48.f, v * 48.f, 48, look.seed);
        return Color(grain, grain, grain, 1.f);
    });
    const Color shadow(0.86f, 0.8f, 0.78f);
    // Cheeks.
    if (look.blush > 0.f)
        for (Vector2 cheek : {FaceLayout::LeftCheek, FaceLayout::RightCheek})
            painter.SoftEllipse(cheek + Vector2(0.f, 0.02f), Vector2(0.11f, 0.075f), Color(1.f, 0.78f, 0.76f, look.blush), 0.1f);
    // Nose: shaded sides, a lighter ridge, the nostrils.
    for (float s : {-1.f, 1.f})
    {
        // No ridge is painted: the shadows centred on u = 0.45 and 0.55 reach 0.025 inwards, and
        // the strip left between them reads as the lighter ridge.
        painter.SoftEllipse(Vector2(0.5f + s * 0.05f, 0.53f), Vector2(0.025f, 0.1f), Color(shadow.r, shadow.g, shadow.b, 0.55f), 0.2f);
        painter.SoftEllipse(Vector2(0.5f + s * 0.036f, 0.437f), Vector2(0.016f, 0.009f), Color(0.42f, 0.3f, 0.3f, 0.9f), 0.3f);
    }
    painter.SoftEllipse(Vector2(0.5f, 0.43f), Vector2(0.05f, 0.012f), Color(0.8f, 0.7f, 0.68f, 0.6f), 0.2f);
    // Under the eyes and the lid creases.
    for (Vector2 eye : {FaceLayout::LeftEye, FaceLayout::RightEye})
    {
        // v runs upwards, so the ellipse added above the eye is the crease and the one subtracted
        // below is the shade under it.
        painter.SoftEllipse(eye + Vector2(0.f, 0.034f), Vector2(0.1f, 0.012f), Color(0.8f, 0.7f, 0.7f, 0.45f), 0.2f);
        painter.SoftEllipse(eye - Vector2(0.f, 0.03f), Vector2(0.08f, 0.016f), Color(0.88f, 0.8f, 0.82f, 0.35f), 0.2f);
        // The lash line along the lid line, fuller towards the outer corner.
        const float out = eye.x < 0.5f ? -1.f : 1.f;
        std::vector<Vector2> lash;
        for (int i = 0; i <= 16; ++i)
        {
            // x runs from the inner corner (-1) to the outer (1), as in BrowLine. The left eye's
            // line goes from u = 0.415 to u = 0.245.
            const float x = -1.f + 2.f * float(i) / 16.f;
            lash.emplace_back(eye.x + out * x * FaceLayout::EyeHalfWidth, eye.y + 0.002f);
        }
        painter.Stroke(lash, look.male ? 0.007f : 0.011f, Color(0.12f, 0.08f, 0.08f, 0.95f));
        // The extra stroke thickens the outer end and carries it past the corner, to 1.12
        // half-widths, rising slightly.
        if (!look.male)
            painter.Stroke({eye + Vector2(out * FaceLayout::EyeHalfWidth * 0.7f, 0.003f),
                            eye + Vector2(out * FaceLayout::EyeHalfWidth * 1.12f, 0.012f)},
                           0.008f, Color(0.12f, 0.08f, 0.08f, 0.9f));
    }
    // The brows' soft shading.
    for (bool left : {true, false})
        painter.Stroke(BrowLine(left, look.browArch), 0.022f * (0.8f + 0.35f * look.browWeight),
                       Color(0.45f, 0.36f, 0.32f, 0.45f + 0.4f * look.browWeight));
    // Lips, a darker line where they meet, and a soft shadow under the lower lip.
    painter.Blend(look.lips, LipCoverage);
    // Drawn after the lip colour, which would otherwise cover it, and derived from that colour so
    // it suits any lip shade. The default red of 0.86 becomes about 0.47.
    painter.Stroke({Vector2(0.5f - FaceLayout::MouthHalfWidth, FaceLayout::Lips.y), Vector2(0.5f, FaceLayout::Lips.y - 0.002f),
                    Vector2(0.5f + FaceLayout::MouthHalfWidth, FaceLayout::Lips.y)},
                   0.007f, Color(look.lips.r * 0.55f, look.lips.g * 0.5f, look.lips.b * 0.5f, 0.9f));
    // The ellipse's top, v = 0.26, lies just under the lower lip's edge at 0.262, so the shadow
    // stays off the lip.
    painter.SoftEllipse(Vector2(0.5f, 0.245f), Vector2(0.07f, 0.015f), Color(0.85f, 0.78f, 0.76f, 0.5f), 0.2f);
    if (look.male)
        painter.Blend(Color(0.78f, 0.76f, 0.8f, 0.35f), [](float u, float v) {
            // A shaved jaw's shadow, lighter over the lips.
            const float lips = SmoothEdge(0.23f, 0.26f, v) * (1.f - SmoothEdge(0.31f, 0.34f, v));
            // Full strength needs u within 0.3 of the middle and v between 0.06 and 0.3; beyond
            // that each factor fades it out. Where `lips` is 1 only 0.3 of it remains, so at v =
            // 0.28 the blend is 0.35 * 0.3, about 0.1.
            return (1.f - SmoothEdge(0.3f, 0.4f, std::abs(u - 0.5f))) * (1.f - SmoothEdge(0.3f, 0.38f, v)) *
                   SmoothEdge(0.02f, 0.06f, v) * (1.f - 0.7f * lips);
        });
    if (look.freckles > 0.f)
        painter.Blend(Color(0.7f, 0.5f, 0.4f, look.freckles), [&](float u, float v) {
            // Only the noise's peaks above 0.78 become spots, weighted to fade away from the nose
            // and upper cheeks. The shifted seed keeps them from following the grain.
            const float spots = ValueNoise(u * 90.f, v * 90.f, 90, look.seed + 7);
            const float region = EllipseFalloff((u - 0.5f) / 0.3f, (v - 0.48f) / 0.08f);
            return spots > 0.78f ? region : 0.f;
        });
    // The back of the head stays plain skin.
    painter.Blend(Color(1.f, 1.f, 1.f, 1.f), [](float, float v) { return v < FaceLayout::BackOfHeadV ? 1.f : 0.f; });
    return painter;
}
} // namespace

std::shared_ptr<engine::Texture2D> FaceTextures::Skin(const SkinLook& look, const std::string& name)
{
    // `look` is copied because the painting can run after the caller's object is gone. The 256
    // here matches the painter's size in PaintSkin; change both together.
    return TexturePainter::Later(name, 256, [look] { return PaintSkin(look); });
}

const std::vector<std::shared_ptr<engine::Texture2D>>& FaceTextures::Irises()
{
    static const std::vector<std::shared_ptr<engine::Texture2D>> irises = []
    {
        struct Iris
        {
            const char* name;
            Color inner, outer;
        };
        // The order is the one the header gives, and it also sets each iris's seed, 1 to 5, so
        // moving an entry changes its streaks as well as its index.
        const Iris kinds[] = {
            {"IrisBrown", {0.42f, 0.25f, 0.12f}, {0.25f, 0.14f, 0.07f}},
            {"IrisHazel", {0.62f, 0.5f, 0.22f}, {0.3f, 0.36f, 0.2f}},
            {"IrisGreen", {0.4f, 0.62f, 0.32f}, {0.16f, 0.36f, 0.2f}},
            {"IrisBlue", {0.45f, 0.66f, 0.9f}, {0.16f, 0.32f, 0.6f}},
            {"IrisGrey", {0.66f, 0.7f, 0.74f}, {0.36f, 0.4f, 0.46f}},
        };
        std::vector<std::shared_ptr<engine::Texture2D>> textures;
        unsigned seed = 1;
        for (const Iris& kind : kinds)
        {
            // `kind` and `seed` are copied since the array and the counter no longer exist once
            // this function has returned. The name pointer stays good, being a string literal.
            textures.push_back(TexturePainter::Later(
                kind.name, 128,
                [kind, seed]
                {
                    TexturePainter painter(128);
                    painter.Fill(
                        [&](float u, float v)
                        {
                            const float dx = u - 0.5f, dy = v - 0.5f;
                            const float r = std::sqrt(dx * dx + dy * dy);
                            Color sclera(0.97f, 0.95f, 0.93f);
                            sclera =
                                Color::Lerp(sclera, Color(0.93f, 0.78f, 0.76f), SmoothEdge(0.3f, 0.5f, r));
                            const float angle = std::atan2(dy, dx);
                            // The noise changes quickly with the angle and slowly with the radius,
                            // which draws the streaks out from the pupil. Adding 40 keeps the
                            // coordinate positive: angles of -pi to pi give about 2 to 78.
                            const float streak = ValueNoise(angle * 12.f + 40.f, r * 20.f, 1000, seed);
                            Color iris = Color::Lerp(kind.inner, kind.outer, SmoothEdge(0.06f, 0.2f, r));
                            iris = Color::Lerp(iris, iris * 1.35f, 0.35f * streak);
                            iris = Color::Lerp(iris, Color(0.05f, 0.04f, 0.04f),
                                               SmoothEdge(0.17f, 0.2f, r)); // limbal ring
                            // The dark ring is complete at r = 0.2, while the white takes over
                            // between 0.195 and 0.21, so just a thin dark rim shows.
                            Color c = Color::Lerp(iris, sclera, SmoothEdge(0.195f, 0.21f, r));
                            c = Color::Lerp(Color(0.03f, 0.02f, 0.02f), c,
                                            SmoothEdge(0.07f, 0.085f, r)); // pupil
                            const float gx = u - 0.56f, gy = v - 0.44f;
                            // The highlight lies about 0.085 from the centre, on the pupil's rim,
                            // and so has to be blended after the pupil.
                            c = Color::Lerp(c, Color::white,
                                            1.f - SmoothEdge(0.015f, 0.028f, std::sqrt(gx * gx + gy * gy)));
                            return Color(c.r, c.g, c.b, 1.f);
                        });
                    return painter;
                }));
            ++seed;
        }
        return textures;
    }();
    return irises;
}

std::shared_ptr<engine::Texture2D> FaceTextures::DashesAlongV()
{
    static const auto texture = [] {
        TexturePainter painter(32);
        // The tile holds one dash and one gap: opaque for the first 55 percent of v, clear for the
        // rest.
        painter.Fill([](float, float v) { return Color(1.f, 1.f, 1.f, v < 0.55f ? 1.f : 0.f); });
        return painter.ToTexture("GuideDashesV");
    }();
    return texture;
}

std::shared_ptr<engine::Texture2D> FaceTextures::DashesAlongU()
{
    static const auto texture = [] {
        TexturePainter painter(32);
        painter.Fill([](float u, float) { return Color(1.f, 1.f, 1.f, u < 0.55f ? 1.f : 0.f); });
        return painter.ToTexture("GuideDashesU");
    }();
    return texture;
}

std::shared_ptr<engine::Texture2D> FaceTextures::SoftDisc()
{
    static const auto texture = [] {
        // The clear background is white too, so blending or filtering at the rim doesn't pull in a
        // dark fringe.
        TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
        painter.SoftEllipse(Vector2(0.5f), Vector2(0.5f), Color::white, 0.3f);
        return painter.ToTexture("SoftDisc");
    }();
    return texture;
}

std::shared_ptr<engine::Texture2D> FaceTextures::Tick()
{
    static const auto texture = [] {
        TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
        painter.Stroke({Vector2(0.18f, 0.52f), Vector2(0.42f, 0.26f), Vector2(0.84f, 0.8f)}, 0.16f, Color::white);
        return painter.ToTexture("Tick");
    }();
    return texture;
}

std::shared_ptr<engine::Texture2D> FaceTextures::Solid(const Color& color)
{
    // Each colour gets the same name, "Solid", so the name can't tell two of these textures apart.
    TexturePainter painter(4, color);
    return painter.ToTexture("Solid");
}
