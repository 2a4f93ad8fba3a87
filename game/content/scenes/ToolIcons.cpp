/*
 * Paints the tool icons in code, so no image files are needed. The first call to Get builds a grey
 * and a coloured sprite for each tool and keeps both lists for the rest of the run. Picture
 * chooses the colours and sets up the texture, and DrawTool puts down the strokes and ellipses.
 * The lists are indexed by the tool's integer value.
 */
#include "game/content/scenes/ToolIcons.h"

#include "engine/math/Rect.h"
#include "engine/render3d/Sprite.h"
#include "game/content/TexturePainter.h"

#include <cmath>
#include <string>

using engine::Color;
using engine::Vector2;

namespace
{
// Side of the square texture in texels. The sprite's rect uses it too, so the sprite always covers
// the whole picture.
constexpr int kSize = 96;
const Color kGrey{0.62f, 0.6f, 0.64f, 1.f};

// One picture per tool in texture space (u right, v up), drawn in `ink` and `accent`.
void DrawTool(TexturePainter& p, ToolType tool, const Color& ink, const Color& accent)
{
    // Base line width in the same 0 to 1 units as the points, about 6.7 of the 96 texels. Several
    // cases scale it.
    const float w = 0.07f;
    // There is no default case: a tool without a drawing here gets a fully transparent icon.
    switch (tool)
    {
    case ToolType::Tool1: // tweezers over a brow
        p.Stroke({{0.3f, 0.85f}, {0.46f, 0.3f}}, w, ink);
        p.Stroke({{0.7f, 0.85f}, {0.54f, 0.3f}}, w, ink);
        p.Stroke({{0.2f, 0.2f}, {0.5f, 0.28f}, {0.8f, 0.2f}}, w, accent);
        break;
    case ToolType::Tool2: // an eye with a shaded lid
        // Order matters in these drawings, as later shapes cover earlier ones. The shade goes down
        // first, so the outline and pupil stay visible on it.
        p.SoftEllipse({0.5f, 0.58f}, {0.34f, 0.16f}, accent, 0.8f);
        p.Stroke({{0.14f, 0.45f}, {0.5f, 0.32f}, {0.86f, 0.45f}, {0.5f, 0.6f}}, w, ink, true);
        p.SoftEllipse({0.5f, 0.45f}, {0.09f, 0.09f}, ink, 0.8f);
        break;
    case ToolType::Tool3: // an eye with a winged line
        p.Stroke({{0.12f, 0.45f}, {0.5f, 0.3f}, {0.84f, 0.45f}, {0.5f, 0.62f}}, w * 0.8f, ink, true);
        p.Stroke({{0.14f, 0.47f}, {0.5f, 0.64f}, {0.84f, 0.48f}, {0.94f, 0.62f}}, w * 1.3f, accent);
        p.SoftEllipse({0.5f, 0.46f}, {0.09f, 0.09f}, ink, 0.8f);
        break;
    case ToolType::Tool4: // a face under a mask
        p.SoftEllipse({0.5f, 0.5f}, {0.3f, 0.38f}, accent, 0.85f);
        p.Stroke({{0.36f, 0.58f}, {0.44f, 0.58f}}, w, ink);
        p.Stroke({{0.56f, 0.58f}, {0.64f, 0.58f}}, w, ink);
        p.Stroke({{0.4f, 0.34f}, {0.5f, 0.3f}, {0.6f, 0.34f}}, w, ink);
        break;
    case ToolType::Tool5: // a wax strip with its tab
        p.Stroke({{0.15f, 0.4f}, {0.75f, 0.62f}}, 0.22f, accent);
        p.Stroke({{0.75f, 0.62f}, {0.88f, 0.66f}}, 0.16f, ink);
        break;
    case ToolType::Tool6: // a nose with blackheads
        p.Stroke({{0.5f, 0.88f}, {0.42f, 0.35f}, {0.5f, 0.25f}, {0.6f, 0.32f}}, w, ink);
        for (const Vector2 dot : {Vector2(0.32f, 0.32f), Vector2(0.68f, 0.4f), Vector2(0.6f, 0.55f), Vector2(0.38f, 0.5f)})
            p.SoftEllipse(dot, {0.05f, 0.05f}, accent, 0.7f);
        break;
    case ToolType::Tool7: // a face with arrows pulling it straight
        p.Stroke({{0.5f, 0.86f}, {0.72f, 0.7f}, {0.7f, 0.32f}, {0.5f, 0.14f}, {0.3f, 0.32f}, {0.28f, 0.7f}}, w, ink, true);
        // Each arrow is a shaft and a bent stroke whose middle point is the shaft's inner end. The
        // right one mirrors the left in x: 0.22 becomes 0.78.
        p.Stroke({{0.06f, 0.5f}, {0.22f, 0.5f}}, w, accent);
        p.Stroke({{0.15f, 0.58f}, {0.22f, 0.5f}, {0.15f, 0.42f}}, w, accent);
        p.Stroke({{0.94f, 0.5f}, {0.78f, 0.5f}}, w, accent);
        p.Stroke({{0.85f, 0.58f}, {0.78f, 0.5f}, {0.85f, 0.42f}}, w, accent);
        break;
    case ToolType::Tool8: // lips
        p.SoftEllipse({0.5f, 0.56f}, {0.34f, 0.12f}, accent, 0.8f);
        p.SoftEllipse({0.5f, 0.42f}, {0.3f, 0.12f}, accent, 0.8f);
        p.Stroke({{0.16f, 0.5f}, {0.5f, 0.47f}, {0.84f, 0.5f}}, w * 0.6f, ink);
        break;
    case ToolType::Tool9: // a spray can and its mist
        p.Stroke({{0.42f, 0.12f}, {0.42f, 0.62f}}, 0.26f, accent);
        p.Stroke({{0.42f, 0.7f}, {0.42f, 0.8f}}, 0.1f, ink);
        for (const Vector2 dot : {Vector2(0.66f, 0.86f), Vector2(0.76f, 0.78f), Vector2(0.84f, 0.9f)})
            p.SoftEllipse(dot, {0.04f, 0.04f}, ink, 0.6f);
        break;
    case ToolType::Tool10: // a syringe
        // Barrel and needle lie on one diagonal and meet at 0.68; the last stroke crosses the
        // barrel's lower end.
        p.Stroke({{0.2f, 0.2f}, {0.68f, 0.68f}}, 0.16f, accent);
        p.Stroke({{0.68f, 0.68f}, {0.86f, 0.86f}}, w * 0.5f, ink);
        p.Stroke({{0.1f, 0.3f}, {0.3f, 0.1f}}, w, ink);
        break;
    case ToolType::Tool11: // an ear with a ring
        p.Stroke({{0.5f, 0.88f}, {0.72f, 0.74f}, {0.7f, 0.45f}, {0.52f, 0.3f}, {0.5f, 0.18f}}, w, ink);
        p.Stroke({{0.5f, 0.2f}, {0.62f, 0.12f}, {0.5f, 0.04f}, {0.38f, 0.12f}}, w * 0.8f, accent, true);
        break;
    }
}

std::shared_ptr<engine::Sprite> Picture(ToolType tool, bool filled)
{
    // The suffix gives the two variants of a tool different texture names. The painter captures by
    // value, so it does not depend on Picture's arguments still being alive when it runs.
    auto texture = TexturePainter::Later(std::string(ToolTypeName(tool)) + (filled ? "Icon" : "IconEmpty"), kSize, [tool, filled] {
        TexturePainter painter(kSize, Color(1.f, 1.f, 1.f, 0.f));
        // Spreads the hues evenly by tool value. The first tool gets 0 and the last stays below 1,
        // where the colour wheel would come back to the first tool's red.
        const float hue = float(int(tool)) / float(ToolTypeCount);
        // An empty icon uses the same grey for accent and ink, which leaves a flat picture without
        // colour.
        const Color accent = filled ? Color::HSVToRGB(hue, 0.55f, 0.95f) : kGrey;
        const Color ink = filled ? Color(0.25f, 0.16f, 0.28f, 1.f) : kGrey;
        DrawTool(painter, tool, ink, accent);
        return painter;
    });
    return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(kSize), float(kSize)), Vector2(0.5f));
}
} // namespace

const ToolIcons::Set& ToolIcons::Get()
{
    // Built once, on the first call. The returned reference stays valid until the program ends.
    static const Set set = [] {
        Set built;
        // Each pass adds one sprite to both lists, so the same index means the same tool in
        // either. This needs tool values that run from 0 without gaps.
        for (int i = 0; i < ToolTypeCount; ++i)
        {
            built.empty.push_back(Picture(ToolType(i), false));
            built.filled.push_back(Picture(ToolType(i), true));
        }
        return built;
    }();
    return set;
}
