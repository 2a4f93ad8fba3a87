/*
 * Paints lip textures for the lipstick shades and for the bare lips of the character types. Both
 * lists go through DrawLips, which differs between them just in shade and gloss. For each point it
 * asks LipsArea for the coverage, then maps the point to face UV to place the shading. The lists
 * and the colour table are function statics, made on the first call and shared by reference
 * afterwards.
 */
#include "game/content/levelart/LipArt.h"

#include "game/content/ContentMath.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/levelart/TargetShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Color;
using engine::Vector2;

namespace
{
std::shared_ptr<engine::Texture2D> DrawLips(const std::string& name, const Color& shade, float gloss)
{
    // The callback captures by value, so it owns its copy of the shade and does not depend on the
    // caller's reference staying alive.
    return TexturePainter::Later(
        name, TargetShapes::kCanvasSize,
        [=]
        {
            TexturePainter canvas = TargetShapes::Canvas();
            canvas.Paint(Vector2(0.f), Vector2(1.f),
                         [&](float u, float v)
                         {
                             const Vector2 uv(u, v);
                             const float cover = LipArt::LipsArea(uv.x, uv.y);
                             // Points off the lips stay fully transparent, which keeps them out of
                             // the target's alive pixels.
                             if (cover <= 0.f)
                                 return Color(0.f, 0.f, 0.f, 0.f);
                             const Vector2 face = FaceLayout::LipsToFaceUv(uv);
                             // Darker where the lips meet, a soft highlight across the lower lip.
                             const float line =
                                 std::exp(-std::pow((face.y - FaceLayout::Lips.y) / 0.006f, 2.f));
                             // Centred 0.018 below the lips' middle, as v grows upwards here.
                             const float highlight =
                                 gloss * EllipseFalloff((face.x - 0.5f) / 0.05f,
                                                        (face.y - (FaceLayout::Lips.y - 0.018f)) / 0.008f);
                             // On the meeting line itself line is 1 and dark 0.65, so a red of
                             // 0.80 drops to 0.52. At 0.006 away line is already down to about
                             // 0.37.
                             const float dark = 1.f - 0.35f * line;
                             // Each channel is darkened, then moved towards white by the
                             // highlight: 0.80 with dark 1 and highlight 0.45 gives 0.80 + 0.20 *
                             // 0.45 = 0.89.
                             Color color(shade.r * dark + (1.f - shade.r) * highlight,
                                         shade.g * dark + (1.f - shade.g) * highlight,
                                         shade.b * dark + (1.f - shade.b) * highlight, 0.95f * cover);
                             return color;
                         });
            return canvas;
        });
}
} // namespace

namespace LipArt
{
float LipsArea(float u, float v)
{
    const Vector2 face = FaceLayout::LipsToFaceUv(Vector2(u, v));
    const float half = FaceLayout::MouthHalfWidth;
    // Past the mouth's corners there are no lips, so the edge curves are not evaluated there.
    if (std::abs(face.x - 0.5f) >= half)
        return 0.f;
    // The smaller of the depths below the upper edge and above the lower edge; it turns negative
    // as soon as the point leaves either one.
    const float inside =
        std::min(FaceLayout::UpperLipEdge(face.x) - face.y, face.y - FaceLayout::LowerLipEdge(face.x));
    return SmoothEdge(0.f, 0.003f, inside);
}

const std::vector<Color>& ShadeColors()
{
    static const std::vector<Color> colors{
        Color(0.80f, 0.08f, 0.14f), Color(0.92f, 0.30f, 0.42f), Color(0.78f, 0.46f, 0.42f),
        Color(0.55f, 0.10f, 0.24f), Color(0.98f, 0.45f, 0.38f), Color(0.62f, 0.22f, 0.40f),
        Color(0.95f, 0.58f, 0.66f), Color(0.70f, 0.05f, 0.08f), Color(0.85f, 0.55f, 0.50f),
        Color(0.45f, 0.12f, 0.18f), Color(0.96f, 0.20f, 0.52f), Color(0.74f, 0.36f, 0.30f),
        Color(0.88f, 0.40f, 0.60f), Color(0.60f, 0.30f, 0.28f), Color(0.99f, 0.62f, 0.48f),
        Color(0.40f, 0.08f, 0.30f), Color(0.84f, 0.18f, 0.30f), Color(0.68f, 0.48f, 0.46f),
        Color(0.90f, 0.12f, 0.36f), Color(0.52f, 0.24f, 0.20f),
    };
    return colors;
}

const Textures& Shades()
{
    static const Textures textures = []
    {
        Textures list;
        const std::vector<Color>& colors = ShadeColors();
        // Texture i takes colour i, so the two lists stay in step; the names count from 1,
        // LipStick1 to LipStick20.
        for (size_t i = 0; i < colors.size(); ++i)
            list.push_back(DrawLips("LipStick" + std::to_string(i + 1), colors[i], 0.45f));
        return list;
    }();
    return textures;
}

const Textures& BareLips()
{
    static const Textures textures = []
    {
        // Caucasian, Asian, African, the two VIP women and the VIP man.
        const Color bare[] = {Color(0.86f, 0.52f, 0.52f), Color(0.84f, 0.56f, 0.54f),
                              Color(0.52f, 0.30f, 0.28f), Color(0.88f, 0.54f, 0.56f),
                              Color(0.80f, 0.50f, 0.48f), Color(0.72f, 0.48f, 0.44f)};
        Textures list;
        // These names count from 0, unlike the lipsticks', and the lower gloss keeps bare lips
        // duller than painted ones.
        for (size_t i = 0; i < std::size(bare); ++i)
            list.push_back(DrawLips("BareLips" + std::to_string(i), bare[i], 0.2f));
        return list;
    }();
    return textures;
}
} // namespace LipArt
