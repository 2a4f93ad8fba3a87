/*
 * Builds wearable accessories from simple meshes in the head bone's frame, and the screen that
 * offers them. Each shape function fills one mesh builder per material and passes them to Model,
 * which hangs them under a template object. Entry pairs that template with a second, centred model
 * for the preview, and Build collects the entries into a normal and a VIP list. BuildScreen calls
 * Build itself, hands the data to the view and wires up the rays, the preview stage and the
 * buttons, which start out of sight.
 */
#include "game/content/progression/AccessoryContent.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/HeadGeometry.h"
#include "game/content/progression/CabinetRack.h"
#include "game/content/progression/ProgressionKit.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/tools/ToolArt.h"
#include "game/core/ExtensionMethods.h"
#include "game/salon/accessories/AccessoriesView.h"

#include <cmath>
#include <string>

using namespace engine;
using namespace ScreenKit;
using MaterialPtr = std::shared_ptr<Material>;

namespace
{
constexpr float kPi = 3.14159265f;

// Makes a new material on each call. Smoothness sets the character of the surface: wool uses 0.05,
// straw 0.1, and pearls and gems 0.9.
MaterialPtr Lit(const std::string& name, const Color& color, float smoothness = 0.4f)
{
    MaterialPtr material = SceneParts::NewMaterial(BuiltinShaders::Standard, name, color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

// The head's points in the head bone's frame, where the accessories are put on.
const HeadGeometry& Head()
{
    // Everything here is measured on the oval head, so a change to that shape moves the hats,
    // glasses and earrings with it.
    return HeadGeometry::For(CustomerLayout::HeadShape::Oval);
}
// Shifts a point given relative to the head's centre into the bone's frame. It is a plain offset,
// without turning or scaling, so it must be applied once to each point.
Vector3 InBone(const Vector3& facePoint)
{
    return facePoint + CustomerLayout::HeadCentreInBone;
}

// A closed loop through `points` as a tube of `radius`.
void Loop(MeshBuilder& mesh, const std::vector<Vector3>& points, float radius)
{
    std::vector<Vector3> ring = points;
    // Repeating the first point closes the loop: 16 points become 17, joined by 16 segments.
    // `points` must not be empty.
    ring.push_back(points.front());
    // The radii are sized from `ring`, after the repeat, so that there is one for each point.
    mesh.AddTube(ring, std::vector<Vector2>(ring.size(), Vector2(radius)), 8);
}

// Returns `count` points on a level ellipse, starting at the front (+z). Necklace relies on that
// start to find where the pendant hangs. The first point is not repeated at the end, since Loop
// does the closing.
std::vector<Vector3> Circle(const Vector3& centre, float rx, float rz, int count, float frontDip = 0.f)
{
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float t = 2.f * kPi * float(i) / float(count);
        // Clamping at zero keeps the back half level; squaring the bare cosine would dip the nape
        // as well. With a dip of 0.014 the front drops by 0.014, a point 60 degrees round by
        // 0.0035, and the sides not at all.
        const float front = std::max(0.f, std::cos(t));
        points.push_back(centre + Vector3(rx * std::sin(t), -frontDip * front * front, rz * std::cos(t)));
    }
    return points;
}

// Gives each mesh a child of its own because each has its own material. Children are numbered in
// list order, so "SunHat" gets "SunHat0" (brim), "SunHat1" (crown) and "SunHat2" (ribbon).
GameObject* Model(const std::string& name, const std::vector<std::pair<MeshBuilder, MaterialPtr>>& parts)
{
    GameObject* root = ToolArt::Template(name);
    int i = 0;
    for (const auto& [mesh, material] : parts)
    {
        const std::string part = name + std::to_string(i++);
        SceneParts::AddMesh(GameObject::Create(part, root->GetTransform()), mesh.Build(part), {material});
    }
    return root;
}

// A sun hat: a wide brim and a round crown with a band, sitting on top of the head.
GameObject* SunHat(const std::string& name, const Color& straw, const Color& band)
{
    // The level of the brim. The hat's other heights are offsets from it, so changing 0.74 moves
    // the hat as a whole. The beanie uses 0.62 and sits lower.
    const float y = CustomerLayout::HeadCentreInBone.y + Head().Size().ry * 0.74f;
    MeshBuilder brim, crown, ribbon;
    // A tube just 0.008 long and up to 0.19 in radius comes out as a flat disc.
    brim.AddTube({Vector3(0.f, y, -0.01f), Vector3(0.f, y + 0.008f, -0.01f)}, {Vector2(0.19f), Vector2(0.18f)}, 32);
    crown.AddEllipsoid(Vector3(0.f, y + 0.035f, -0.012f), Vector3(0.094f, 0.065f, 0.104f), 10, 20);
    // The band is 0.003 wider than the crown's largest radii (0.097 against 0.094, 0.107 against
    // 0.104), which keeps it from sinking into the crown.
    ribbon.AddTube({Vector3(0.f, y + 0.006f, -0.012f), Vector3(0.f, y + 0.026f, -0.012f)}, {Vector2(0.097f, 0.107f), Vector2(0.096f, 0.106f)}, 24);
    return Model(name, {{brim, Lit(name + "Straw", straw, 0.1f)}, {crown, Lit(name + "Crown", straw, 0.1f)}, {ribbon, Lit(name + "Band", band)}});
}

// A knitted beanie with a turned-up band and a pompom.
GameObject* Beanie(const std::string& name, const Color& wool, const Color& pompom)
{
    const float y = CustomerLayout::HeadCentreInBone.y + Head().Size().ry * 0.62f;
    MeshBuilder cap, band, ball;
    cap.AddEllipsoid(Vector3(0.f, y + 0.02f, -0.006f), Vector3(0.097f, 0.07f, 0.106f), 10, 20);
    // Slightly wider than the cap, so it stands out as a fold.
    band.AddTube({Vector3(0.f, y - 0.012f, -0.006f), Vector3(0.f, y + 0.018f, -0.006f)}, {Vector2(0.099f, 0.109f), Vector2(0.1f, 0.11f)}, 24);
    // The pompom's underside is at y + 0.069 and the cap's top at y + 0.09, so the ball is sunk in
    // and does not float.
    ball.AddEllipsoid(Vector3(0.f, y + 0.095f, -0.01f), Vector3(0.026f), 8, 12);
    return Model(name, {{cap, Lit(name + "Wool", wool, 0.05f)}, {band, Lit(name + "Band", wool * 0.85f, 0.05f)}, {ball, Lit(name + "Pompom", pompom, 0.05f)}});
}

// Glasses: a ring round each eye, the bridge and the temples back to the ears.
GameObject* Glasses(const std::string& name, const Color& frame, const Color& lens)
{
    MeshBuilder rims, glass;
    // The eyeball's centre lies inside the head, so the lenses are moved 0.03 forward.
    const Vector3 left = InBone(Head().EyeballCentre(true)) + Vector3(0.f, 0.f, 0.03f);
    const Vector3 right = InBone(Head().EyeballCentre(false)) + Vector3(0.f, 0.f, 0.03f);
    for (const Vector3& eye : {left, right})
    {
        std::vector<Vector3> ring;
        for (int i = 0; i < 20; ++i)
        {
            const float t = 2.f * kPi * float(i) / 20.f;
            ring.push_back(eye + Vector3(0.021f * std::cos(t), 0.017f * std::sin(t), 0.f));
        }
        Loop(rims, ring, 0.0022f);
        // The lens is a little smaller than the ring's centre line, but the rim's 0.0022 thickness
        // covers its edge, so no gap shows.
        glass.AddEllipsoid(eye, Vector3(0.02f, 0.016f, 0.002f), 6, 14);
    }
    // The x of the rims' outer edge, where the temples start. It is used as both +x and -x, so it
    // counts on eyes placed evenly about x = 0, with the left one at positive x. Eyes at 0.03 and
    // -0.03 would give 0.051.
    const float side = (left.x - right.x) * 0.5f + 0.021f;
    // Joins the two inner edges through a raised middle point. Subtracting -0.004 lifts the left
    // end, to match the +0.004 on the right.
    rims.AddTube({left - Vector3(0.021f, -0.004f, 0.f), (left + right) * 0.5f + Vector3(0.f, 0.007f, 0.002f), right + Vector3(0.021f, 0.004f, 0.f)},
                 {Vector2(0.002f), Vector2(0.002f), Vector2(0.002f)}, 6);
    // Each temple widens to 1.2 times its starting x on the way back, to pass round the head, and
    // ends just behind the head's centre. Both take their height and depth from the left eye.
    for (float x : {side, -side})
        rims.AddTube({Vector3(x, left.y + 0.004f, left.z), Vector3(x * 1.15f, left.y + 0.002f, left.z - 0.05f),
                      Vector3(x * 1.2f, left.y - 0.004f, CustomerLayout::HeadCentreInBone.z - 0.01f)},
                     {Vector2(0.0018f), Vector2(0.0018f), Vector2(0.0018f)}, 6);
    return Model(name, {{rims, Lit(name + "Frame", frame, 0.6f)}, {glass, ToolArt::SeeThrough(name + "Lens", lens)}});
}

// Earrings hanging from both lobes: hoops, or drops under a stud.
GameObject* Earrings(const std::string& name, const Color& metal, bool hoops)
{
    MeshBuilder metalMesh, gem;
    for (bool left : {true, false})
    {
        // The first ear spot is taken as the lobe, so the order of that list matters here.
        const Vector3 lobe = InBone(Head().EarSpots(left)[0]);
        if (hoops)
        {
            std::vector<Vector3> ring;
            for (int i = 0; i < 16; ++i)
            {
                const float t = 2.f * kPi * float(i) / 16.f;
                // The ring's centre is one radius below the lobe, so its top passes through the
                // lobe and its bottom hangs 0.022 lower. It lies in the y-z plane, facing
                // sideways.
                ring.push_back(lobe + Vector3(0.f, -0.011f + 0.011f * std::cos(t), 0.011f * std::sin(t)));
            }
            Loop(metalMesh, ring, 0.0013f);
        }
        else
        {
            metalMesh.AddEllipsoid(lobe, Vector3(0.0025f), 6, 8);
            metalMesh.AddTube({lobe, lobe - Vector3(0.f, 0.01f, 0.f)}, {Vector2(0.0008f), Vector2(0.0008f)}, 5);
            // The drop's top is 0.009 below the lobe and the wire ends at 0.01, so the two overlap
            // slightly and look joined.
            gem.AddEllipsoid(lobe - Vector3(0.f, 0.015f, 0.f), Vector3(0.005f, 0.006f, 0.005f), 6, 10);
        }
    }
    std::vector<std::pair<MeshBuilder, MaterialPtr>> parts{{metalMesh, ToolArt::Metal(name, metal)}};
    // Hoops leave `gem` empty, so the part is added for drops alone. Its colour is fixed; `metal`
    // tints just the stud and wire.
    if (!hoops)
        parts.push_back({gem, Lit(name + "Pearl", Color(0.98f, 0.96f, 0.92f, 1.f), 0.9f)});
    return Model(name, parts);
}

// A necklace round the neck under the chin, dipping at the front: beads, or a chain and pendant.
GameObject* Necklace(const std::string& name, const Color& colour, bool beads)
{
    MeshBuilder strand, pendant;
    // Already in the bone's frame, close to its origin, so it does not go through InBone.
    const Vector3 centre(0.f, -0.012f, 0.004f);
    // The 24 beads are about 0.0136 apart and 0.011 across, which leaves a narrow gap between
    // them. The chain takes 40 points for a smoother curve.
    const std::vector<Vector3> points = Circle(centre, 0.05f, 0.054f, beads ? 24 : 40, 0.014f);
    if (beads)
        for (const Vector3& p : points)
            strand.AddEllipsoid(p, Vector3(0.0055f), 6, 8);
    else
    {
        Loop(strand, points, 0.0014f);
        // The first point is the front and lowest one. The pendant's top reaches 0.001 above it,
        // so it touches the chain.
        pendant.AddEllipsoid(points.front() + Vector3(0.f, -0.01f, 0.002f), Vector3(0.008f, 0.011f, 0.004f), 6, 10);
    }
    std::vector<std::pair<MeshBuilder, MaterialPtr>> parts{
        {strand, beads ? Lit(name + "Beads", colour, 0.9f) : ToolArt::Metal(name, colour)}};
    if (!beads)
        parts.push_back({pendant, Lit(name + "Gem", Color(0.85f, 0.1f, 0.3f, 1.f), 0.9f)});
    return Model(name, parts);
}

// `hairIndex` names the hair a hat goes with; entries of other types keep -1.
Accessory Entry(AccessoryType type, GameObject* model, int hairIndex = -1)
{
    Accessory entry;
    entry.type = type;
    entry.hairIndex = hairIndex;
    entry.accessoryTemplate = model;
    // The worn model and the preview are kept as two objects, so the layer set below applies to
    // the preview.
    GameObject* display = CabinetModels::Centred(*model, (model->Name() + "Display").c_str(), 3.f);
    // The offer's stage camera films the "UI" layer only.
    ExtensionMethods::SetLayerRecursively(display, LayerMask::NameToLayer("UI"));
    entry.displayTemplate = display;
    return entry;
}
} // namespace

namespace AccessoryContent
{
std::shared_ptr<AccessoriesData> Build()
{
    auto data = std::make_shared<AccessoriesData>();
    const Color gold = ToolArt::Gold;
    // Hats fit hairs 0 and 2, which leave the ears free.
    data->accessories = {
        Entry(AccessoryType::Hats, SunHat("SunHat", Color(0.95f, 0.85f, 0.6f, 1.f), Color(0.86f, 0.33f, 0.55f, 1.f)), 0),
        Entry(AccessoryType::Glasses, Glasses("RoundGlasses", Color(0.2f, 0.15f, 0.15f, 1.f), Color(0.85f, 0.92f, 1.f, 0.25f))),
        Entry(AccessoryType::Earings, Earrings("GoldHoops", gold, true)),
        Entry(AccessoryType::Necklace, Necklace("PearlNecklace", Color(0.98f, 0.96f, 0.92f, 1.f), true)),
        Entry(AccessoryType::Hats, Beanie("Beanie", Color(0.55f, 0.75f, 0.9f, 1.f), Color(1.f, 1.f, 1.f, 1.f)), 2),
        Entry(AccessoryType::Glasses, Glasses("Sunglasses", Color(0.9f, 0.3f, 0.5f, 1.f), Color(0.1f, 0.05f, 0.12f, 0.75f))),
        Entry(AccessoryType::Earings, Earrings("PearlDrops", gold, false)),
        Entry(AccessoryType::Necklace, Necklace("GoldChain", gold, false)),
    };
    // Reuses the normal list's shapes in other colours. The names differ from those above, which
    // keeps template, part and material names distinct.
    data->vipAccessories = {
        Entry(AccessoryType::Earings, Earrings("VipDiamondDrops", ToolArt::Steel, false)),
        Entry(AccessoryType::Glasses, Glasses("VipGoldGlasses", gold, Color(0.3f, 0.2f, 0.05f, 0.6f))),
        Entry(AccessoryType::Hats, SunHat("VipHat", Color(0.12f, 0.1f, 0.12f, 1.f), gold), 0),
        Entry(AccessoryType::Necklace, Necklace("VipRubyChain", gold, false)),
        Entry(AccessoryType::Earings, Earrings("VipHoops", gold, true)),
        Entry(AccessoryType::Necklace, Necklace("VipPearls", Color(0.95f, 0.9f, 0.95f, 1.f), true)),
    };
    return data;
}

AccessoriesView* BuildScreen(RectTransform* root, Transform* stageParent)
{
    const Shapes shapes;
    RectTransform* screen = nullptr;
    auto* view = ScreenObject<AccessoriesView>(root, "AccessoriesView", &screen);
    view->accessoriesData = Build();
    UIBuild::Fill(UIBuild::Stretch("Backdrop", screen), ProgressionKit::kBackdrop);
    Caption(screen, "Title", {0.5f, 1.f}, {0.f, -330.f}, {1000.f, 200.f}, "FREE ACCESSORY!", 90, kGold);
    RectTransform* rays = Place(screen, "Rays", {0.5f, 0.5f}, {0.f, 120.f}, {1150.f, 1150.f});
    auto* raysImage = rays->GetGameObject()->AddComponent<Image>();
    raysImage->SetSprite(ProgressionKit::RaysSprite());
    raysImage->SetRaycastTarget(false);
    // The rays, the stage's container and the watch button start at zero scale: active but unseen
    // until something scales them up.
    rays->SetLocalScale(Vector3(0.f));
    view->rays = rays;
    RectTransform* picture = Place(screen, "Preview", {0.5f, 0.5f}, {0.f, 120.f}, {900.f, 900.f});
    // The picture has the same centre as the rays, so the model shows in the middle of them. The
    // view keeps just the stage's container.
    const ProgressionKit::Stage stage = ProgressionKit::MakeStage(stageParent, "AccessoryStage", Vector3(-400.f, 0.f, -100.f), 12.f, picture);
    stage.container->SetLocalScale(Vector3(0.f));
    view->displayObjectContainer = stage.container;
    view->watchRVButton = ProgressionKit::VideoButton(screen, "WatchButton", {0.f, 620.f}, {700.f, 200.f}, "GET IT");
    view->watchRVButton->GetTransform()->SetLocalScale(Vector3(0.f));
    view->skipButton = MakeButton(screen, "SkipButton", {0.5f, 0.f}, {0.f, 400.f}, {320.f, 110.f}, Color(1.f, 1.f, 1.f, 0.f), "SKIP", 56,
                                  kCream, shapes.pill);
    // Unlike the watch button, this one is inactive and not scaled down, so showing it takes
    // SetActive.
    view->skipButton->GetGameObject()->SetActive(false);
    return view;
}
} // namespace AccessoryContent
