#include "game/content/levelart/EyebrowArt.h"

#include "engine/math/QuaternionMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Shaders = engine::BuiltinShaders;

namespace
{
constexpr float kPi = 3.14159265f;
constexpr float kBrowLift = 0.0006f; // the brow's strips above the skin
constexpr float kHairLift = 0.0009f; // single hairs lie over the brow where they cross it
constexpr float kAlphaCutoff = 0.35f;

// The hair pieces' meshes face their own -x; this turn lays that onto the rig's +z.
const engine::Quaternion& PieceTurn()
{
    static const engine::Quaternion turn = engine::QuaternionMath::Euler(0.f, 90.f, 0.f);
    return turn;
}

float Between(float low, float high, unsigned a, unsigned b)
{
    return low + (high - low) * HashUnit(a, b);
}

Vector3 OnFace(Vector2 p, float lift)
{
    return Vector3(p.x, p.y, EyebrowArt::SurfaceZ(p.x, p.y) + lift);
}

// One brow (metres, +x side; the other side mirrors it): where it starts beside the nose, how
// long it runs, how high it arches, how thick it is at the head, how far the tail drops (a
// negative drop lifts it) and how many strips make it.
struct BrowShape
{
    float inner, length, arch, thickness, drop;
    int strips;
};

BrowShape ShapeOf(int index)
{
    // Four arches by four thicknesses; length, tail and strip count vary across them.
    const int a = index % 4, t = index / 4;
    BrowShape shape;
    shape.arch = 0.0015f + 0.0016f * float(a);
    shape.thickness = 0.0048f + 0.0014f * float(t);
    shape.inner = 0.0095f + 0.0008f * float((index * 5) % 4);
    shape.length = 0.0335f + 0.0012f * float((index * 3) % 4);
    shape.drop = -0.0015f + 0.0013f * float((index * 7) % 5);
    shape.strips = 3 + (index % 3);
    return shape;
}

// The brow's centre line and thickness at t (0 the head, 1 the tail), on the +x side.
Vector2 BrowCentre(const BrowShape& shape, float t)
{
    const float peak = std::sin(kPi * std::pow(t, 1.6f));
    return Vector2(shape.inner + shape.length * t, shape.arch * peak - shape.drop * t * t);
}
float BrowThickness(const BrowShape& shape, float t)
{
    return shape.thickness * (1.f - 0.78f * std::pow(t, 1.7f)) * (0.82f + 0.18f * SmoothEdge(0.f, 0.12f, t));
}
Vector2 BrowAcross(const BrowShape& shape, float t)
{
    const Vector2 along =
        BrowCentre(shape, std::min(1.f, t + 0.01f)) - BrowCentre(shape, std::max(0.f, t - 0.01f));
    const Vector2 direction = glm::normalize(along);
    return Vector2(-direction.y, direction.x);
}
float BrowEdge(const BrowShape& shape, float t, float side) // side +1 the top edge, -1 the bottom
{
    return BrowCentre(shape, t).y + side * 0.5f * BrowThickness(shape, t);
}

// Lays the builder's rig-space vertices into the piece's mesh space.
void IntoPieceSpace(MeshBuilder& builder)
{
    const engine::Quaternion back = engine::QuaternionMath::Inverse(PieceTurn());
    for (int i = 0; i < builder.VertexCount(); ++i)
        builder.Vertex(i) = engine::QuaternionMath::Rotate(back, builder.Vertex(i));
}

// A ribbon on the face through `centres` with a half-width per centre; u along, v across.
void AddRibbon(MeshBuilder& builder, const std::vector<Vector2>& centres,
               const std::vector<float>& halfWidths, float lift)
{
    int previousLow = -1, previousHigh = -1;
    for (size_t i = 0; i < centres.size(); ++i)
    {
        const Vector2 before = centres[i == 0 ? 0 : i - 1],
                      after = centres[std::min(i + 1, centres.size() - 1)];
        const Vector2 along = glm::normalize(after - before);
        const Vector2 across(-along.y, along.x);
        const float u = float(i) / float(centres.size() - 1);
        const int low = builder.AddVertex(OnFace(centres[i] - across * halfWidths[i], lift), Vector2(u, 0.f));
        const int high =
            builder.AddVertex(OnFace(centres[i] + across * halfWidths[i], lift), Vector2(u, 1.f));
        if (previousLow >= 0)
            builder.AddQuadFacing(previousLow, previousHigh, high, low, Vector3(0.f, 0.f, 1.f));
        previousLow = low;
        previousHigh = high;
    }
}

// Strip k of a brow: a band across part of its thickness, running most of its length, pointed
// at both ends, mirrored to the -x side when `side` is -1.
std::shared_ptr<engine::Mesh> StripMesh(const BrowShape& shape, int k, float side, const std::string& name)
{
    constexpr int kSteps = 22;
    const int count = shape.strips;
    const float band = (float(k) + 0.5f) / float(count);
    const float half = 0.75f / float(count);
    const float t0 = 0.015f * float((k * 3) % count);
    const float t1 = 1.f - 0.05f * float((k * 2 + 1) % count) / float(count);
    std::vector<Vector2> centres;
    std::vector<float> widths;
    for (int i = 0; i <= kSteps; ++i)
    {
        const float s = float(i) / kSteps;
        const float t = t0 + (t1 - t0) * s;
        const float thickness = BrowThickness(shape, t);
        const Vector2 centre = BrowCentre(shape, t) + BrowAcross(shape, t) * ((band - 0.5f) * thickness);
        const float taper = std::sqrt(std::min(1.f, s / 0.07f)) * std::sqrt(std::min(1.f, (1.f - s) / 0.2f));
        centres.emplace_back(side * centre.x, centre.y);
        widths.push_back(std::max(0.00005f, half * thickness * taper));
    }
    if (side < 0.f)
        std::reverse(centres.begin(), centres.end()), std::reverse(widths.begin(), widths.end());
    MeshBuilder builder;
    AddRibbon(builder, centres, widths, kBrowLift + 0.00004f * float(k));
    IntoPieceSpace(builder);
    return builder.Build(name);
}

// A single hair from `root` along `direction` (unit, in the rig's x-y plane), curving a little.
std::shared_ptr<engine::Mesh> HairMesh(Vector2 root, Vector2 direction, float length, float curve,
                                       const std::string& name)
{
    constexpr int kSteps = 6;
    std::vector<Vector2> centres;
    std::vector<float> widths;
    const Vector2 across(-direction.y, direction.x);
    for (int i = 0; i <= kSteps; ++i)
    {
        const float s = float(i) / kSteps;
        centres.push_back(root + direction * (length * s) + across * (curve * length * s * s));
        widths.push_back(0.00036f * (1.f - 0.75f * s));
    }
    MeshBuilder builder;
    AddRibbon(builder, centres, widths, kHairLift);
    IntoPieceSpace(builder);
    return builder.Build(name);
}

GameObject* Piece(engine::Transform* parent, const std::string& name, const char* tag,
                  std::shared_ptr<engine::Mesh> mesh, const std::shared_ptr<engine::Material>& material,
                  const engine::Quaternion& rotation)
{
    GameObject* object = SceneParts::Child(parent, name, Vector3(0.f), rotation);
    object->SetTag(tag);
    SceneParts::AddMesh(object, mesh, {material});
    object->AddComponent<engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
    return object;
}

struct Hair
{
    Vector2 root, direction;
    float length, curve;
};

// The excess hair around brow `index`: above the brow, below it toward the eye, and between the
// brows over the nose, with their roots near the brow and growing away from it.
std::vector<Hair> ExtraHairs(int index)
{
    const BrowShape shape = ShapeOf(index);
    const unsigned seed = 1000u + unsigned(index) * 97u;
    const int count = 30 + (index * 13) % 31;
    std::vector<Hair> hairs;
    for (int i = 0; i < count; ++i)
    {
        const unsigned n = unsigned(i);
        const float pick = HashUnit(seed, n * 7);
        const float side = HashUnit(seed, n * 7 + 1) < 0.5f ? -1.f : 1.f;
        Hair hair;
        hair.length = Between(0.006f, 0.010f, seed, n * 7 + 2);
        hair.curve = Between(-0.12f, 0.12f, seed, n * 7 + 3);
        float angle = 0.f; // from straight up, toward the outside
        if (pick < 0.45f)
        {
            const float t = Between(0.05f, 0.9f, seed, n * 7 + 4);
            hair.root = Vector2(BrowCentre(shape, t).x,
                                BrowEdge(shape, t, 1.f) + Between(0.0005f, 0.0035f, seed, n * 7 + 5));
            angle = Between(0.25f, 0.9f, seed, n * 7 + 6);
        }
        else if (pick < 0.8f)
        {
            const float t = Between(0.05f, 0.85f, seed, n * 7 + 4);
            hair.root = Vector2(BrowCentre(shape, t).x,
                                BrowEdge(shape, t, -1.f) - Between(0.0005f, 0.003f, seed, n * 7 + 5));
            angle = kPi - Between(0.3f, 0.9f, seed, n * 7 + 6);
            hair.length *= 0.8f; // shorter toward the eye
        }
        else
        {
            hair.root = Vector2(Between(0.f, shape.inner * 0.85f, seed, n * 7 + 4),
                                Between(-0.004f, 0.002f, seed, n * 7 + 5));
            angle = Between(-0.35f, 0.35f, seed, n * 7 + 6);
        }
        hair.direction = Vector2(std::sin(angle), std::cos(angle));
        hair.root.x *= side;
        hair.direction.x *= side;
        hairs.push_back(hair);
    }
    return hairs;
}

std::shared_ptr<engine::Texture2D> BrowTexture()
{
    // Hair strokes along the strip (u), slanting up from its lower edge, fading at the edges.
    auto texture = TexturePainter::Later("EyebrowStrokes", 256, [] {
        TexturePainter painter(256, Color::white);
        painter.Fill(
            [](float u, float v)
            {
                const float slant = (v - 0.5f) * 0.06f - u;
                const float phase = slant * 64.f + 0.6f * std::sin(u * 37.f);
                const float line = 1.f - SmoothEdge(0.15f, 0.48f, std::abs(phase - std::floor(phase) - 0.5f));
                const float edge = 1.f - SmoothEdge(0.34f, 0.5f, std::abs(v - 0.5f));
                const float shade = 0.55f + 0.45f * line;
                return Color(shade, shade, shade, edge * (0.55f + 0.45f * line));
            });
        return painter;
    });
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<engine::Texture2D> ExtraHairAtlas()
{
    // Left: one raw hair across v. Right: the trimmed look of a kept brow, neat dense strokes.
    return TexturePainter::Later("ExtraEyebrowAtlas", 256, [] {
        TexturePainter painter(256, Color::white);
        painter.Fill(
            [](float u, float v)
            {
                if (u < 0.5f)
                {
                    const float across = 1.f - SmoothEdge(0.2f, 0.5f, std::abs(v - 0.5f));
                    return Color(0.95f, 0.95f, 0.95f, across);
                }
                const float phase = (u - 0.5f) * 96.f + (v - 0.5f) * 2.f;
                const float line = 1.f - SmoothEdge(0.2f, 0.5f, std::abs(phase - std::floor(phase) - 0.5f));
                const float edge = 1.f - SmoothEdge(0.36f, 0.5f, std::abs(v - 0.5f));
                const float shade = 0.8f + 0.2f * line;
                return Color(shade, shade, shade, edge * (0.8f + 0.2f * line));
            });
        return painter;
    });
}

std::shared_ptr<engine::Material> HairPieceMaterial(const char* name, const Color& color,
                                                    std::shared_ptr<engine::Texture2D> texture)
{
    auto material = SceneParts::NewMaterial(Shaders::Standard, name, color, std::move(texture));
    material->SetFloat("_AlphaCutoff", kAlphaCutoff);
    material->SetFloat("_Smoothness", 0.25f);
    return material;
}
} // namespace

namespace EyebrowArt
{
float SurfaceZ(float x, float y)
{
    const HeadGeometry& head = HeadGeometry::For(CustomerLayout::HeadShape::Oval);
    const Vector3 origin = head.SurfacePoint(Vector2(0.5f, FaceLayout::BrowV), 0.001f);
    const Vector2 uv = head.UvOf(Vector3(x, y + origin.y, 0.f));
    return head.SurfacePoint(uv).z - origin.z;
}

Vector3 FitScale(CustomerLayout::HeadShape shape)
{
    const HeadGeometry::Dimensions& oval = HeadGeometry::For(CustomerLayout::HeadShape::Oval).Size();
    const HeadGeometry::Dimensions& size = HeadGeometry::For(shape).Size();
    return Vector3(size.rx / oval.rx, size.ry / oval.ry, size.rz / oval.rz);
}

const std::shared_ptr<engine::Material>& BrowMaterial()
{
    static const auto material = HairPieceMaterial("Eyebrow", Color(0.3f, 0.2f, 0.14f), BrowTexture());
    return material;
}

const std::shared_ptr<engine::Material>& ExtraHairMaterial()
{
    static const auto material = []
    {
        auto made = HairPieceMaterial("ExtraEyebrow", Color(0.3f, 0.22f, 0.16f), ExtraHairAtlas());
        made->SetMainTextureScale(Vector2(0.5f, 1.f));
        return made;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& StrayHairMaterial()
{
    static const auto material = HairPieceMaterial("TweezerEyebrow", Color(0.2f, 0.14f, 0.1f), nullptr);
    return material;
}

namespace
{
using Meshes = std::vector<std::shared_ptr<engine::Mesh>>;

// A shape's meshes are the same on every run: they are made once per process, when its template
// is first built.
const Meshes& StripMeshes(int index)
{
    static std::array<Meshes, ShapeCount> made;
    Meshes& meshes = made[size_t(index)];
    if (meshes.empty())
    {
        const BrowShape shape = ShapeOf(index);
        for (float side : {1.f, -1.f})
            for (int k = 0; k < shape.strips; ++k)
                meshes.push_back(StripMesh(shape, k, side,
                                           "EyebrowStrip" + std::to_string(index) + "_" + std::to_string(meshes.size())));
    }
    return meshes;
}

const Meshes& HairMeshes(int index)
{
    static std::array<Meshes, ShapeCount> made;
    Meshes& meshes = made[size_t(index)];
    if (meshes.empty())
        for (const Hair& hair : ExtraHairs(index))
            meshes.push_back(HairMesh(hair.root, hair.direction, hair.length, hair.curve,
                                      "ExtraEyebrowHair" + std::to_string(index) + "_" + std::to_string(meshes.size())));
    return meshes;
}

// The template `name` under `holder`, one piece per mesh of shape `index`, built when first asked for.
engine::OnDemand<GameObject> PiecesOnDemand(engine::Transform* holder, std::string name, const char* piece,
                                            const char* tag, const Meshes& (*meshes)(int), int index,
                                            const std::shared_ptr<engine::Material>& (*material)())
{
    return engine::OnDemand<GameObject>(
        [holder = engine::Ref<engine::Transform>(holder), name = std::move(name), piece, tag, meshes, index,
         material]() -> GameObject*
        {
            if (!holder)
                return nullptr;
            GameObject* group = SceneParts::Child(holder.Get(), name);
            const Meshes& list = meshes(index);
            for (size_t k = 0; k < list.size(); ++k)
                Piece(group->GetTransform(), piece + std::to_string(k), tag, list[k], material(), PieceTurn());
            return group;
        });
}
} // namespace

Templates Build(engine::Transform* holder)
{
    Templates templates;
    for (int index = 0; index < ShapeCount; ++index)
    {
        const std::string number = std::to_string(index + 1);
        templates.finals.push_back(
            PiecesOnDemand(holder, "FinalEyebrow" + number, "Strip", FinalTag, StripMeshes, index, BrowMaterial));
        templates.raws.push_back(
            PiecesOnDemand(holder, "RawEyebrow" + number, "Hair", ExtraTag, HairMeshes, index, ExtraHairMaterial));
    }
    return templates;
}

void BuildStrayTemplates(engine::Transform* holder)
{
    // Along +z (forward) from the root, the face on +y; the template is turned so forward points
    // down the face and +y out of it.
    static const std::vector<std::shared_ptr<engine::Mesh>> meshes = []
    {
        struct Shape
        {
            float length, bend, wave;
        };
        const Shape shapes[] = {{0.010f, 0.16f, 0.f}, {0.012f, 0.32f, 0.f}, {0.0085f, 0.08f, 0.05f}};
        std::vector<std::shared_ptr<engine::Mesh>> list;
        for (const Shape& shape : shapes)
        {
            constexpr int kSteps = 8;
            MeshBuilder builder;
            int previousA = -1, previousB = -1;
            for (int i = 0; i <= kSteps; ++i)
            {
                const float s = float(i) / kSteps;
                const float x = shape.length * (shape.bend * s * s + shape.wave * std::sin(s * kPi * 3.f));
                const float half = 0.0005f * (1.f - 0.7f * s);
                const float z = shape.length * s;
                const int a = builder.AddVertex(Vector3(x - half, 0.f, z), Vector2(s, 0.f));
                const int b = builder.AddVertex(Vector3(x + half, 0.f, z), Vector2(s, 1.f));
                if (previousA >= 0)
                    builder.AddQuadFacing(previousA, previousB, b, a, Vector3(0.f, 1.f, 0.f));
                previousA = a;
                previousB = b;
            }
            list.push_back(builder.Build("StrayEyebrowHair" + std::to_string(list.size())));
        }
        return list;
    }();
    const engine::Quaternion downTheFace = engine::QuaternionMath::Euler(90.f, 0.f, 0.f);
    for (size_t i = 0; i < meshes.size(); ++i)
        Piece(holder, "StrayHair" + std::to_string(i), StrayTag, meshes[i], StrayHairMaterial(), downTheFace);
}
} // namespace EyebrowArt
