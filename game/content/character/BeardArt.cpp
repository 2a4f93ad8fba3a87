/*
 * Makes a customer's beard from code: a mask mesh cut from the face's surface, three painted
 * height maps in the same face UVs, and the strand templates. Styles grows the strands of each map
 * on a temporary beard and keeps the result for each head shape, while Build puts the beard on a
 * face and gives a male customer those styles. Meshes, maps, styles and the material are made on
 * first use and then shared, so a change to one reaches every beard that uses it.
 */
#include "game/content/character/BeardArt.h"

#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/beard/HeightmapFromTexture.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"

#include <cmath>
#include <map>

using CustomerLayout::HeadShape;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
constexpr float kMaskLift = 0.0008f;
// The grid spans 0.74 by 0.43 of the face's UVs, so a cell is about 0.008 each way, nearly square.
// That is also how finely the mask's edge can follow the beard area.
constexpr int kMaskColumns = 92;
constexpr int kMaskRows = 52;
const Vector2 kMaskFrom{0.13f, 0.03f};
const Vector2 kMaskTo{0.87f, 0.46f};

// The beard's upper edge: high on the sides, dipping to the mouth's corners.
float CheekLine(float u)
{
    // The edge is at v 0.44 in the middle, falls to about 0.32 at 0.28 from it, and settles at
    // 0.38 from 0.37 outward.
    const float fromMiddle = std::abs(u - 0.5f);
    return 0.44f - 0.12f * SmoothEdge(0.12f, 0.3f, fromMiddle) + 0.06f * SmoothEdge(0.28f, 0.37f, fromMiddle);
}

bool OnLipsOrNose(Vector2 uv)
{
    const float fromMiddle = std::abs(uv.x - 0.5f);
    if (fromMiddle < FaceLayout::MouthHalfWidth + 0.01f && uv.y < FaceLayout::UpperLipEdge(uv.x) + 0.008f &&
        uv.y > FaceLayout::LowerLipEdge(uv.x) - 0.01f)
        return true;
    // This has no upper limit of its own; the cheek line cuts the area off above.
    return uv.y > FaceLayout::NoseBottomV - 0.01f && fromMiddle < FaceLayout::NoseHalfWidth + 0.02f;
}

// Where the beard may grow: below the cheek line, off the lips and the nostrils, and on the front
// of the head (the mask stops before the silhouette).
bool InBeardArea(const HeadGeometry& head, Vector2 uv)
{
    return uv.y <= CheekLine(uv.x) && !OnLipsOrNose(uv) && head.SurfacePoint(uv).z > 0.3f * head.Size().rz;
}

std::shared_ptr<engine::Mesh> BuildMask(const HeadGeometry& head)
{
    MeshBuilder builder;
    std::vector<Vector3> normals;
    // A vertex is made when the first kept cell asks for it, and -1 marks one not made yet.
    // Neighbouring cells thus share corners, and cells outside the beard area leave no unused
    // vertices.
    std::vector<int> grid(size_t((kMaskColumns + 1) * (kMaskRows + 1)), -1);
    auto vertex = [&](int column, int row)
    {
        int& index = grid[size_t(row * (kMaskColumns + 1) + column)];
        if (index < 0)
        {
            const Vector2 uv = kMaskFrom + (kMaskTo - kMaskFrom) *
                                               Vector2(float(column) / kMaskColumns, float(row) / kMaskRows);
            // The vertex keeps its face UV, not one running 0 to 1 over the mask, because the
            // height maps are painted in face UVs. Its normal is added in the same step, so the
            // two lists stay in the same order.
            index = builder.AddVertex(head.SurfacePoint(uv, kMaskLift), uv);
            normals.push_back(head.SurfaceNormal(uv));
        }
        return index;
    };
    for (int row = 0; row < kMaskRows; ++row)
        for (int column = 0; column < kMaskColumns; ++column)
        {
            // A cell is kept or dropped whole by its centre, so a kept cell may reach up to half a
            // cell past the area's edge.
            const Vector2 centre =
                kMaskFrom + (kMaskTo - kMaskFrom) * Vector2((float(column) + 0.5f) / kMaskColumns,
                                                            (float(row) + 0.5f) / kMaskRows);
            if (!InBeardArea(head, centre))
                continue;
            const int a = vertex(column, row), b = vertex(column + 1, row), c = vertex(column + 1, row + 1),
                      d = vertex(column, row + 1);
            builder.AddQuadFacing(a, b, c, d, head.SurfaceNormal(centre));
        }
    return builder.Build("BeardMask" + std::to_string(int(head.Shape())), &normals);
}

// Each map: how much beard grows at a face UV, 0 where none grows.
float FullBeard(Vector2 uv)
{
    // Full growth up to 0.03 below the cheek line, fading to none at the line itself.
    return 1.f - SmoothEdge(CheekLine(uv.x) - 0.03f, CheekLine(uv.x), uv.y);
}

float Moustache(Vector2 uv)
{
    const float fromMiddle = std::abs(uv.x - 0.5f);
    const float top = FaceLayout::NoseBottomV - 0.006f, bottom = FaceLayout::UpperLipEdge(uv.x) - 0.004f;
    const float across =
        1.f - SmoothEdge(FaceLayout::MouthHalfWidth + 0.005f, FaceLayout::MouthHalfWidth + 0.03f, fromMiddle);
    // The three fades are multiplied, so any one of them at 0 leaves the skin bare: past the
    // mouth's corners, close under the nose, or at the upper lip.
    return across * (1.f - SmoothEdge(top - 0.012f, top, uv.y)) * SmoothEdge(bottom - 0.01f, bottom, uv.y);
}

float Goatee(Vector2 uv)
{
    // Dividing v by 1.5 below makes the chin patch taller than it is wide: full out to 0.075
    // sideways and 0.1125 up or down, and gone at 0.1 and 0.15.
    const float fromMiddle = std::abs(uv.x - 0.5f);
    // The chin and a ring round the mouth down to it.
    const float chin =
        1.f - SmoothEdge(0.075f, 0.1f, glm::length((uv - Vector2(0.5f, 0.17f)) / Vector2(1.f, 1.5f)));
    const float ring = (1.f - SmoothEdge(FaceLayout::MouthHalfWidth + 0.015f,
                                         FaceLayout::MouthHalfWidth + 0.035f, fromMiddle)) *
                       (1.f - SmoothEdge(FaceLayout::Lips.y + 0.01f, FaceLayout::Lips.y + 0.04f, uv.y)) *
                       SmoothEdge(0.12f, 0.16f, uv.y);
    // The last factor clears the ring's middle, leaving a strip beside each corner of the mouth
    // that joins the moustache to the chin. Taking the largest part, not the sum, keeps overlaps
    // from going above 1.
    return std::max(
        {Moustache(uv), chin,
         ring * SmoothEdge(FaceLayout::MouthHalfWidth - 0.02f, FaceLayout::MouthHalfWidth, fromMiddle)});
}

float ChinStrap(Vector2 uv)
{
    // A band along the jaw's edge, from cheek to cheek under the chin.
    const float fromMiddle = std::abs(uv.x - 0.5f);
    // The curve is 0.04 + 2.2 * d * d for a distance d from the middle: 0.04 under the chin and
    // about 0.24 at d = 0.3.
    const float jaw = 0.04f + 0.55f * fromMiddle * fromMiddle * 4.f;
    // Growth is full up to 0.06 above the jaw curve and gone at 0.09, so at the middle it ends
    // between v 0.10 and 0.13. Nothing limits it from below except the mask's own edge.
    const float band =
        (1.f - SmoothEdge(jaw + 0.06f, jaw + 0.09f, uv.y)) * (1.f - SmoothEdge(0.36f, 0.4f, fromMiddle));
    return std::max(Moustache(uv), band);
}

// The style number picks the shape, the density and the noise, so it must stay within 0 to 2; a
// larger one would read past the density table.
std::shared_ptr<engine::Texture2D> DrawHeightMap(const std::string& name, int style)
{
    // How many of the texels in a style's area grow a strand: the full beard is sparser, so that
    // every style holds 1,500 to 3,000 strands of the mask's 6,000 triangles.
    const float density[] = {0.47f, 0.9f, 0.62f};
    TexturePainter painter(256, Color::black);
    painter.Fill(
        [&](float u, float v)
        {
            const Vector2 uv(u, v);
            float grow = 0.f;
            switch (style)
            {
            case 0:
                grow = FullBeard(uv);
                break;
            case 1:
                grow = Goatee(uv);
                break;
            default:
                grow = ChinStrap(uv);
                break;
            }
            // The 256 matches the painter's size, so the choice is made texel by texel. It hangs
            // on the texel and the style alone, which makes the same map on every run, and the
            // style's offset keeps the styles from sharing one pattern. A black texel grows
            // nothing.
            if (HashUnit(unsigned(u * 256.f) + unsigned(style) * 7919u, unsigned(v * 256.f)) > density[style])
                return Color::black;
            // Thicker and longer on the chin and the moustache, a little uneven everywhere.
            const float noise = ValueNoise(u * 40.f, v * 40.f, 40, 77u + unsigned(style));
            // The weights add up to 1, so the value cannot exceed the growth: with full growth it
            // runs from 0.88 to 1 near the middle and from 0.78 to 0.9 beyond 0.3 from it.
            const float value =
                grow * (0.78f + 0.12f * noise + 0.1f * (1.f - SmoothEdge(0.1f, 0.3f, std::abs(u - 0.5f))));
            return Color(value, value, value);
        });
    return painter.ToTexture(name);
}

std::shared_ptr<engine::Mesh> StrandMesh(int kind)
{
    // A unit tube along y (-0.5 to 0.5), within a unit box: straight, curled or kinked.
    std::vector<Vector3> centres;
    std::vector<Vector2> radii;
    // Six steps give seven rings, enough for the curl's one and a half turns and the kinks to
    // show.
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i)
    {
        const float s = float(i) / kSteps;
        Vector3 centre(0.f, s - 0.5f, 0.f);
        // Taking 0.28 off the cosine puts the curl's root on the axis, at x and z 0. The kinked
        // strand also starts there, then swings between 0.25 and -0.25 from ring to ring.
        if (kind == 1)
            centre += Vector3(0.28f * std::sin(s * 6.2831853f * 1.5f), 0.f,
                              0.28f * std::cos(s * 6.2831853f * 1.5f) - 0.28f);
        else if (kind == 2)
            centre.x += (i % 2 == 0 ? -0.25f : 0.25f) * (i == 0 ? 0.f : 1.f);
        centres.push_back(centre);
        // The radius halves from root to tip: 0.5 to 0.25 for a straight strand, and 0.3 to 0.15
        // for the bent ones, whose centres already wander sideways.
        const float taper = kind == 0 ? 0.5f : 0.3f;
        radii.emplace_back(taper * (1.f - 0.5f * s), taper * (1.f - 0.5f * s));
    }
    MeshBuilder builder;
    builder.AddTube(centres, radii, 5, false);
    const char* names[] = {"BeardStrandStraight", "BeardStrandCurled", "BeardStrandWiry"};
    return builder.Build(names[kind]);
}

void BuildStrandTemplates(engine::Transform* parent)
{
    const char* names[] = {"StraightStrand", "CurledStrand", "WiryStrand"};
    for (int kind = 0; kind < 3; ++kind)
    {
        // The strand's component sits on the outer object, and the mesh and collider on its child.
        // Both carry the extra tag.
        GameObject* strand = SceneParts::Child(parent, names[kind]);
        strand->SetTag(BeardArt::ExtraTag);
        strand->AddComponent<BeardHairMono>();
        GameObject* hair = SceneParts::Child(strand->GetTransform(), "Hair");
        hair->SetTag(BeardArt::ExtraTag);
        SceneParts::AddMesh(hair, StrandMesh(kind), {BeardArt::BeardMaterial()});
        hair->AddComponent<engine::BoxCollider>();
    }
}

// Used for the temporary beard in Styles as well as the real one in Build, so saved strands come
// from the same mask and length curve as the beard that wears them.
CharacterBeard* AddBeard(engine::Transform* parent, HeadShape shape)
{
    GameObject* object = SceneParts::Child(parent, "Beard");
    auto* beard = object->AddComponent<CharacterBeard>();
    GameObject* maskObject = SceneParts::Child(object->GetTransform(), "BeardMask");
    engine::MeshRenderer* mask =
        SceneParts::AddMesh(maskObject, BeardArt::MaskMesh(shape), {BeardArt::BeardMaterial()});
    // The mask is there as the surface to grow on, so its renderer starts switched off.
    mask->SetEnabled(false);
    beard->m_Mask = mask;
    beard->m_LengthCurve = BeardArt::LengthCurve();
    return beard;
}
} // namespace

namespace BeardArt
{
const std::shared_ptr<engine::Mesh>& MaskMesh(HeadShape shape)
{
    static std::map<HeadShape, std::shared_ptr<engine::Mesh>> meshes;
    // An entry in a std::map does not move when others are added, so the returned reference stays
    // valid.
    std::shared_ptr<engine::Mesh>& mesh = meshes[shape];
    if (!mesh)
        mesh = BuildMask(HeadGeometry::For(shape));
    return mesh;
}

const std::vector<std::shared_ptr<engine::Texture2D>>& HeightMaps()
{
    // The order must match the style numbers in DrawHeightMap; Styles stores its trimmer styles in
    // this order too.
    static const std::vector<std::shared_ptr<engine::Texture2D>> maps{
        DrawHeightMap("BeardFull", 0), DrawHeightMap("BeardGoatee", 1), DrawHeightMap("BeardChinStrap", 2)};
    return maps;
}

engine::AnimationCurve LengthCurve()
{
    // A height of 0.5 gives a length of 0.6, and full height gives 1.2.
    return engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.2f);
}

std::shared_ptr<const BeardStyleRefs> Styles(HeadShape shape)
{
    static std::map<HeadShape, std::shared_ptr<const BeardStyleRefs>> styles;
    std::shared_ptr<const BeardStyleRefs>& made = styles[shape];
    if (made)
        return made;
    // Grown on a beard at the world's origin, unturned: the positions are the mask's own and the
    // normals, which the generator gives in world space, are the face's, as each strand reads
    // them in its parent's space.
    GameObject* maker = GameObject::Create("Beard Style Maker");
    CharacterBeard* beard = AddBeard(maker->GetTransform(), shape);
    auto refs = std::make_shared<BeardStyleRefs>();
    for (const std::shared_ptr<engine::Texture2D>& map : HeightMaps())
    {
        // Each map is turned into heights and grown into its own list of strands on the one
        // temporary beard.
        const HeightMap heights = HeightmapFromTexture::GenerateHeightmap(*map);
        auto data = std::make_shared<BeardData>();
        data->m_Hairs = beard->GenerateBeardMask(map.get(), &heights);
        refs->m_TrimmerStyles.push_back(std::move(data));
    }
    // The maker is destroyed at once, so the temporary beard does not stay in the scene; what
    // remains is the strand data.
    engine::Object::DestroyImmediate(maker);
    made = std::move(refs);
    return made;
}

const std::shared_ptr<engine::Material>& BeardMaterial()
{
    static const auto material = []
    {
        auto made =
            SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "Beard", Color(0.22f, 0.15f, 0.1f));
        made->SetFloat("_Smoothness", 0.2f);
        return made;
    }();
    return material;
}

CharacterBeard* Build(engine::Transform* face, HeadShape shape, CharacterControls& hub,
                      engine::Transform* holder)
{
    CharacterBeard* beard = AddBeard(face, shape);
    // The strand templates are asked for under the holder, apart from the face the beard hangs on.
    beard->m_BeardHairTemplates =
        SceneParts::TemplatesUnder(holder, "Beard Strand Templates", BuildStrandTemplates);
    // The hub gets the shared material itself, so recolouring it through one customer's list
    // recolours every beard.
    hub.HairMaterials.push_back(BeardMaterial());
    // Other kinds of customer get the beard without ready styles. The first male customer of a
    // head shape pays for growing all three; later ones share them.
    if (auto* male = dynamic_cast<MaleCharacterControls*>(&hub))
        male->m_Styles = Styles(shape);
    return beard;
}
} // namespace BeardArt
