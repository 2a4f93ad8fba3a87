/*
 * Builds the three peel-off strips as sheets whose vertices are placed by functions of (u, v).
 * Each builder maps the sheet into a UV region around its spot, asks the oval head for the skin
 * there and expresses the result in the strip's own space through SpotFrame. ToolArt::BuildSheet
 * then turns the placement and any blend shapes into a mesh, which goes on the "Strip" child with
 * its materials and a bend. The placement functions refer to locals of their builder, so the mesh
 * has to be built before the builder returns.
 */
#include "game/content/tools/StripKits.h"

#include "engine/render3d/BendModifier.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/content/ContentMath.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"
#include "game/content/character/StripSpots.h"
#include "game/content/tools/ToolArt.h"

#include <cmath>

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using CustomerLayout::HeadShape;

namespace
{
// A strip's frame on the face: origin at its container, turned 180 degrees about y or not.
struct SpotFrame
{
    // Held by reference, so a copied frame still points at the same head, which must outlive it.
    const HeadGeometry& head;
    Vector2 spot;
    bool turned;

    Vector3 Origin() const { return head.SurfacePoint(spot, StripSpots::ContainerLift); }
    // A face-space point in the strip's space.
    Vector3 ToStrip(const Vector3& face) const
    {
        // A half turn about y negates x and z and keeps y: an offset of (0.01, 0.02, 0.03) becomes
        // (-0.01, 0.02, -0.03).
        const Vector3 d = face - Origin();
        return turned ? Vector3(-d.x, d.y, -d.z) : d;
    }
    // The skin at a face UV, `lift` metres out, in the strip's space.
    Vector3 OnSkin(Vector2 uv, float lift) const { return ToStrip(head.SurfacePoint(uv, lift)); }
};

// The sheet's (u, v) mapped into a UV box around the spot.
Vector2 BoxUv(Vector2 spot, Vector2 halfSize, float u, float v)
{
    return spot + Vector2((u * 2.f - 1.f) * halfSize.x, (v * 2.f - 1.f) * halfSize.y);
}

// Hands back the root and passes the child out through `stripChild`. The life-size scale is on the
// child alone, so the root can be moved in its container's units.
engine::GameObject* StripRoot(const char* name, engine::GameObject*& stripChild)
{
    engine::GameObject* root = ToolArt::Template(name);
    stripChild = engine::GameObject::Create("Strip", root->GetTransform());
    stripChild->GetTransform()->SetLocalScale(Vector3(CustomerLayout::ModelScale));
    return root;
}

// The angle's sign goes with the side the sheet faces: positive for the nose strip, whose outward
// is +z, and negative for the two whose outward is -z.
engine::BendModifier* AddBend(engine::GameObject* strip, float angle)
{
    auto* bend = strip->AddComponent<engine::BendModifier>();
    bend->SetAngle(angle);
    bend->SetRadius(0.02f);
    return bend;
}

std::shared_ptr<engine::Texture2D> PoreDots()
{
    TexturePainter painter(128, Color(0.98f, 0.98f, 0.97f, 1.f));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            // Odd rows are shifted by half a cell, so the dots are staggered: the first dot is at
            // u = 0.25 / 16 in row 0 and at 0.75 / 16 in row 1.
            const Vector2 at((float(x) + (y % 2 ? 0.75f : 0.25f)) / 16.f, (float(y) + 0.5f) / 16.f);
            painter.SoftEllipse(at, Vector2(0.012f), Color(0.72f, 0.74f, 0.76f, 1.f), 0.3f);
        }
    // A soft grey rim so the white strip reads against pale skin.
    painter.Blend(Color(0.62f, 0.64f, 0.68f, 1.f),
                  [](float u, float v) { return SmoothEdge(0.36f, 0.5f, std::max(std::abs(u - 0.5f), std::abs(v - 0.5f))); });
    return painter.ToTexture("NoseStripPores");
}

std::shared_ptr<engine::Texture2D> ClothWeave()
{
    TexturePainter painter(128);
    painter.Fill(
        [](float u, float v)
        {
            // The sine completes 64 waves across u and, below, 48 across v. Their product lifts
            // the brightness from 0.9 to at most 0.97 before the noise is added.
            const float warp = 0.5f + 0.5f * std::sin(u * 128.f * 3.14159f);
            const float weft = 0.5f + 0.5f * std::sin(v * 96.f * 3.14159f);
            const float cloth = 0.9f + 0.07f * warp * weft + 0.04f * ValueNoise(u * 24.f, v * 24.f, 24, 11u);
            const float rim = SmoothEdge(0.4f, 0.5f, std::max(std::abs(u - 0.5f), std::abs(v - 0.5f)));
            // Green loses slightly more than red and blue at the rim, so the edge turns a deeper
            // pink as it darkens.
            return Color(0.98f * cloth - 0.1f * rim, 0.82f * cloth - 0.12f * rim, 0.84f * cloth - 0.1f * rim, 1.f);
        });
    return painter.ToTexture("WaxStripCloth");
}
} // namespace

namespace StripKits
{
Strip NoseStrip()
{
    engine::GameObject* child = nullptr;
    Strip made{StripRoot("NoseStrip", child), {}};
    const SpotFrame oval{HeadGeometry::For(HeadShape::Oval), StripSpots::NoseStrip, false};
    const Vector2 halfSize(0.12f, 0.07f);
    // Narrow over the bridge, wide wings on the sides.
    auto uvAt = [&](float u, float v)
    {
        const float across = std::abs(u * 2.f - 1.f);
        // Height factor about the middle line: 0.55 at the bridge (u = 0.5), rising to 1 at both
        // ends.
        const float waist = 0.55f + 0.45f * std::pow(across, 1.3f);
        return BoxUv(StripSpots::NoseStrip, halfSize, u, 0.5f + (v - 0.5f) * waist);
    };
    ToolArt::Sheet sheet;
    sheet.columns = 36;
    sheet.rows = 20;
    sheet.outward = Vector3(0.f, 0.f, 1.f); // the nose container's z is out of the face
    sheet.place = [&](float u, float v)
    {
        const Vector3 p = oval.OnSkin(uvAt(u, v), 0.f);
        // Depth is dropped, so the unshaped strip is flat and its curve comes wholly from the
        // blend shapes.
        return Vector3(p.x, p.y, 0.f);
    };
    // One fitted shape per head shape, in the order the strip picks them.
    for (HeadShape shape : {HeadShape::Oval, HeadShape::Long, HeadShape::Round})
    {
        // Each head has a frame with its own origin, so the fitted depth is measured from where
        // that head's container sits.
        const SpotFrame frame{HeadGeometry::For(shape), StripSpots::NoseStrip, false};
        // The blend shape's index is its place in this loop, while the number in its name is the
        // enum's value; the two need not agree.
        sheet.shapes.emplace_back("Fit" + std::to_string(int(shape)),
                                  [frame, &oval](const Vector3& front)
                                  {
                                      // Adding the oval's origin undoes ToStrip, which works this
                                      // simply only because the nose frame is not turned. The UV
                                      // found is then looked up on the target head, and only z is
                                      // changed, so the outline keeps its cut.
                                      const Vector2 uv = oval.head.UvOf(front + oval.Origin());
                                      const Vector3 skin = frame.OnSkin(uv, 0.0012f);
                                      return Vector3(0.f, 0.f, skin.z - front.z);
                                  });
    }
    auto mesh = ToolArt::BuildSheet("NoseStrip", {sheet});
    auto material = ToolArt::SeeThrough("NoseStrip", Color::white, PoreDots());
    auto* renderer = child->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(material);
    AddBend(child, 180.f);
    made.materials = {material};
    return made;
}

Strip WaxStrip()
{
    engine::GameObject* child = nullptr;
    Strip made{StripRoot("WaxStrip", child), {}};
    const SpotFrame oval{HeadGeometry::For(HeadShape::Oval), StripSpots::WaxStrip, true};
    const Vector2 halfSize(0.088f, 0.042f);
    ToolArt::Sheet sheet;
    sheet.outward = Vector3(0.f, 0.f, -1.f); // the wax container's z runs into the face
    sheet.place = [&](float u, float v)
    {
        // Rounded corners: the square pulled in to a superellipse.
        const float x = u * 2.f - 1.f, y = v * 2.f - 1.f;
        // Along an edge's middle, as at (1, 0), r is 1 and nothing moves. At the corner (1, 1) r
        // is about 1.122, so pull is about 0.891 and the corner comes in to (0.891, 0.891). The
        // centre has r = 0 and takes pull 1 to avoid dividing by zero.
        const float r = std::pow(std::pow(std::abs(x), 6.f) + std::pow(std::abs(y), 6.f), 1.f / 6.f);
        const float square = std::max(std::abs(x), std::abs(y));
        const float pull = r > 0.f ? square / r : 1.f;
        const Vector2 uv = BoxUv(StripSpots::WaxStrip, halfSize, 0.5f + x * pull * 0.5f, 0.5f + y * pull * 0.5f);
        // Subtracting the depth at the spot puts the strip's middle at z = 0 while the rest keeps
        // the curve of the face.
        return oval.OnSkin(uv, 0.0006f) - Vector3(0.f, 0.f, oval.OnSkin(StripSpots::WaxStrip, 0.0006f).z);
    };
    const float halfWidth = halfSize.x * 2.f * oval.head.Size().rx;
    sheet.shapes.emplace_back("Unflattened",
                              [halfWidth](const Vector3& front)
                              {
                                  // Held, the strip bows out: its ends stand off the skin.
                                  const float t = front.x / halfWidth;
                                  // Negative z is away from the face here: the middle stands off
                                  // by 0.0015 and the ends, at t = 1 or -1, by 0.0075.
                                  return Vector3(0.f, 0.f, -0.006f * t * t - 0.0015f);
                              });
    auto mesh = ToolArt::BuildSheet("WaxStrip", {sheet});
    auto material = ToolArt::SeeThrough("WaxStrip", Color::white, ClothWeave());
    auto* renderer = child->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(material);
    AddBend(child, -180.f);
    made.materials = {material};
    return made;
}

Strip LipBotoxApplicator()
{
    engine::GameObject* child = nullptr;
    Strip made{StripRoot("LipBotoxApplicator", child), {}};
    const SpotFrame oval{HeadGeometry::For(HeadShape::Oval), StripSpots::LipBotox, true};
    const float half = FaceLayout::MouthHalfWidth + 0.03f;
    const float margin = 0.022f, frame = 0.012f;
    // Lip-shaped: u across the mouth, v from the lower edge to the upper one.
    auto uvAt = [&](float u, float v, float grow)
    {
        const float lipU = 0.5f + (u * 2.f - 1.f) * (half + grow);
        // The applicator is wider than the mouth, so beyond the corners the lip edges are read
        // just inside them.
        const float clamped = std::clamp(lipU, 0.5f - FaceLayout::MouthHalfWidth * 0.999f, 0.5f + FaceLayout::MouthHalfWidth * 0.999f);
        // Falls from 1 over the middle of the mouth to 0 at the applicator's ends, where the
        // margin shrinks to 0.35 of itself and the height is squeezed to a quarter, giving tapered
        // ends.
        const float edgeFade = 1.f - SmoothEdge(FaceLayout::MouthHalfWidth * 0.7f, half + grow, std::abs(lipU - 0.5f));
        const float top = FaceLayout::UpperLipEdge(clamped) + (margin + grow) * (0.35f + 0.65f * edgeFade);
        const float bottom = FaceLayout::LowerLipEdge(clamped) - (margin + grow) * (0.35f + 0.65f * edgeFade);
        const float mid = FaceLayout::Lips.y;
        const float squeeze = 0.25f + 0.75f * edgeFade;
        return Vector2(lipU, mid + (bottom + (top - bottom) * v - mid) * squeeze);
    };
    auto place = [&](float grow)
    {
        return [&oval, uvAt, grow](float u, float v)
        {
            return oval.OnSkin(uvAt(u, v, grow), 0.0045f) - Vector3(0.f, 0.f, oval.OnSkin(StripSpots::LipBotox, 0.0045f).z);
        };
    };
    ToolArt::Sheet gel;
    gel.columns = 30;
    gel.rows = 14;
    gel.outward = Vector3(0.f, 0.f, -1.f);
    gel.place = place(0.f);
    gel.subMesh = 1;
    ToolArt::Sheet rim = gel;
    // Forty columns give each of the outline's four sides ten, so the corners fall exactly on
    // column edges; a count not divisible by four would cut them off.
    rim.columns = 40;
    rim.rows = 4;
    rim.subMesh = 0;
    rim.place = [&oval, uvAt, frame](float u, float v)
    {
        // A band around the gel: along the outline (u), from inside to outside (v).
        const float t = u * 4.f; // four sides of the outline
        Vector2 inner;
        if (t < 1.f)
            inner = Vector2(t, 1.f);
        else if (t < 2.f)
            inner = Vector2(1.f, 2.f - t);
        else if (t < 3.f)
            inner = Vector2(3.f - t, 0.f);
        else
            inner = Vector2(0.f, t - 3.f);
        const Vector2 a = uvAt(inner.x, inner.y, 0.f), b = uvAt(inner.x, inner.y, frame);
        const Vector2 uv = a + (b - a) * v;
        // Lifted 0.0003 more than the gel but measured from the same depth, so the frame stands
        // just proud of the gel where they meet.
        return oval.OnSkin(uv, 0.0048f) - Vector3(0.f, 0.f, oval.OnSkin(StripSpots::LipBotox, 0.0045f).z);
    };
    auto mesh = ToolArt::BuildSheet("LipBotoxApplicator", {rim, gel});
    auto frameMaterial = ToolArt::SeeThrough("LipBotoxFrame", Color(0.92f, 0.3f, 0.55f, 1.f));
    auto gelMaterial = ToolArt::SeeThrough("LipBotoxGel", Color(0.95f, 0.82f, 0.9f, 1.f));
    child->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // The order follows the sheets' subMesh numbers, 0 for the frame and 1 for the gel. With no
    // blend shapes to drive, a plain filter and renderer are enough.
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({frameMaterial, gelMaterial});
    AddBend(child, -180.f);
    made.materials = {frameMaterial, gelMaterial};
    return made;
}
} // namespace StripKits
