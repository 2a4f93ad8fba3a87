/*
 * Builds the six painting tools of the salon: eye shadow, eyeliner, DIY eye make-up, face mask,
 * lipstick and hair colour. Each Build function makes a slot, adds the tool component, gives it a
 * held part, model and materials, parks it, attaches a mask rig, and returns the procedure whose
 * m_Tool points at the tool. A mask rig is a container for paint stamps with an orthographic
 * camera that sees only that rig's layer, so the RigSlot number decides the layer, the name and
 * the place of a rig. AttachRig has to run before anything is put into a tool's paint container.
 * The stamp sprite and the tip circle are made once and shared.
 */
#include "game/content/tools/PaintKits.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "game/character/coverage/EyeMakeUpBlending.h"
#include "game/character/coverage/EyeMakeUpProgress.h"
#include "game/character/coverage/TextureFillProgress.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/CustomerFaceParts.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/levelart/EyeArt.h"
#include "game/content/tools/ToolArt.h"
#include "game/content/tools/ToolScene.h"
#include "game/core/ui/SpriteProgressBar.h"
#include "game/salon/ToolSkinData.h"
#include "game/tools/eyemakeup/DiyEyeMakeUp.h"
#include "game/tools/eyemakeup/EyeLiner.h"
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/facemask/FaceMask.h"
#include "game/tools/framework/EyeLinerProcedure.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/haircolor/HairColor.h"
#include "game/tools/lipstick/LipStick.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <algorithm>
#include <cmath>

namespace Shaders = engine::BuiltinShaders;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
const Vector3 kFace = CustomerLayout::FaceCentre;
// Below the salon's floor, where no camera of the salon or of play looks.
const Vector3 kRigsPlace{60.f, -60.f, 0.f};
const Vector3 kPoolPlace{0.f, -90.f, 0.f};
// Slot n takes layer 20 + n, so the six rigs use layers 20 to 25. Other scene objects must stay
// off these layers, or a mask camera that sees them would draw them into its mask.
constexpr int kFirstStampLayer = 20;
constexpr int kPoolSize = 400;
constexpr float kDepth = ToolScene::ToolDepth;
// Just in front of the lips, whose front is about 5.3 deep.
constexpr float kLipsDepth = 5.2f;
// A rig's far plane reaches past the DIY make-up's canvas (its stamps lie up to 100 deep).
constexpr float kRigFarPlane = 200.f;

// The slots of the rigs, one per painting tool.
enum RigSlot
{
    // The values index kRigNames and also set a rig's layer and position, so a new slot goes at
    // the end here together with its name in the same place there.
    EyeShadowRig,
    EyeLinerRig,
    DiyRig,
    FaceMaskRig,
    LipStickRig,
    HairColorRig,
};
const char* kRigNames[] = {"PaintEyeShadow", "PaintEyeLiner", "PaintDiy", "PaintFaceMask", "PaintLipStick", "PaintHair"};

Color Wood() { return Color(0.62f, 0.42f, 0.26f); }

// A ring sprite facing the camera: the circle a painting tool shows at its tip.
engine::SpriteRenderer* AddCircle(engine::Transform* parent, float diameter)
{
    // A function-local static: the texture is painted on the first call, and every later circle
    // shares the same sprite. Size and tint therefore belong on the circle's own object and
    // renderer, not on the sprite.
    static const std::shared_ptr<engine::Sprite> ring = []
    {
        TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
        painter.Blend(Color::white,
                      [](float u, float v)
                      {
                          // The distance from the centre in texture widths, where 0.5 is the edge.
                          // The two edges fade in from 0.36 and out by 0.48, so the ring closes
                          // before the border and is not clipped.
                          const float r = std::hypot(u - 0.5f, v - 0.5f);
                          return SmoothEdge(0.36f, 0.40f, r) * (1.f - SmoothEdge(0.44f, 0.48f, r));
                      });
        return std::make_shared<engine::Sprite>(painter.ToTexture("PaintCircle"), engine::Rect(0.f, 0.f, 64.f, 64.f),
                                                Vector2(0.5f), 64.f);
    }();
    GameObject* circle = SceneParts::Child(parent, "Circle");
    // The sprite is 64 pixels at 64 pixels per unit, one unit wide, so the scale is the diameter
    // itself: 0.07 gives a square 0.07 wide with the ring just inside it.
    circle->GetTransform()->SetLocalScale(Vector3(diameter));
    auto* sprite = circle->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ring);
    sprite->SetColor(Color(1.f, 1.f, 1.f, 0.8f));
    circle->SetActive(false);
    return sprite;
}

// The moving part of a hand-held painting tool: parked at first, with its tip, circle and
// golden trail.
struct HeldPart
{
    GameObject* part = nullptr;
    engine::Transform* tip = nullptr;
};
HeldPart MakeHeldPart(PaintTool& tool, const char* name, float circle, float depth = kDepth)
{
    // Fills the fields of PaintTool that all six kits need: the moving transform, the paint point,
    // the circle and the trail. The tip stays at the part's origin, so each model is built with
    // its working end at zero and its body along negative y. The tip and the trail become the
    // first children here, which matters to a caller that relies on sibling order.
    HeldPart held;
    held.part = SceneParts::Child(tool.GetTransform(), name, Vector3(-2.f, -2.203f, depth));
    tool.m_Tool = held.part->GetTransform();
    held.tip = SceneParts::Child(held.part->GetTransform(), "Tip")->GetTransform();
    tool.m_PaintPoint = held.tip;
    tool.Circle = AddCircle(held.tip, circle)->GetGameObject();
    GameObject* trail = SceneParts::Child(held.part->GetTransform(), "GoldenTrail");
    ToolArt::AddGoldenTrail(trail);
    trail->SetActive(false);
    tool.m_GoldenTrailParticle = trail->GetTransform();
    return held;
}

// A tool's rig on its own layer, wired into the tool.
void AttachRig(PaintTool& tool, int slot)
{
    // The slot picks both the name and the layer. m_PaintContainer is empty until this has run, so
    // code that parents something to it must come afterwards.
    const PaintKits::MaskRig rig = PaintKits::BuildMaskRig(tool.GetTransform(), kRigNames[slot], slot);
    tool.m_PaintContainer = rig.container;
    tool.m_MaskCamera = rig.camera;
}

// A handle turned so it runs from the tip down and right toward the hand, a little toward the
// camera, as a hand holds a brush to the face.
engine::Quaternion HandleTurn() { return engine::QuaternionMath::Euler(-20.f, 0.f, 32.f); }

// Lit, fading with its colour's alpha while the tool paints.
std::shared_ptr<engine::Material> Fading(const std::string& name, const Color& color, float smoothness = 0.35f,
                                         std::shared_ptr<engine::Texture2D> texture = nullptr)
{
    // Smoothness is set here because SeeThrough takes only a name, a colour and a texture. A part
    // that should fade with the tool needs its material listed in ToolMaterials as well.
    auto material = ToolArt::SeeThrough(name, color, std::move(texture));
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

// A flat five-pointed star, for the eyeliner's side markers.
std::shared_ptr<engine::Mesh> StarMesh()
{
    MeshBuilder star;
    // The centre lies 0.01 nearer the camera than the rim, which makes the star slightly raised,
    // so its facets catch the light differently.
    const int centre = star.AddVertex(Vector3(0.f, 0.f, -0.01f));
    std::vector<int> rim;
    for (int i = 0; i < 10; ++i)
    {
        const float angle = 3.14159265f * 0.5f + float(i) * 3.14159265f / 5.f;
        // Even points are the tips at radius 1 and odd ones the notches at 0.45. Steps of 36
        // degrees start at 90, so point 0 is the top tip (0, 1) and point 1 is a notch at 126
        // degrees. The modulo below joins point 9 back to point 0.
        const float r = i % 2 == 0 ? 1.f : 0.45f;
        rim.push_back(star.AddVertex(Vector3(r * std::cos(angle), r * std::sin(angle), 0.f)));
    }
    for (int i = 0; i < 10; ++i)
        star.AddTriangleFacing(centre, rim[size_t(i)], rim[size_t((i + 1) % 10)], Vector3(0.f, 0.f, -1.f));
    return star.Build("SideMarkerStar");
}

// A tube's label: the level art's 128 x 128 label mapped once around the body.
std::shared_ptr<engine::Mesh> TubeBody(float length, float radius)
{
    // Runs from the crimp at y = length down to the shoulder at 0. With length 0.62 and radius
    // 0.07 the crimp is 0.0875 by 0.0126, wide and thin, and the section is round from y = 0.124
    // on. The caller turns the mesh over so that the shoulder meets the cap.
    MeshBuilder body;
    // Flat at the crimped end, round at the shoulder where the cap screws on.
    body.AddTube({Vector3(0.f, length, 0.f), Vector3(0.f, length * 0.92f, 0.f), Vector3(0.f, length * 0.2f, 0.f),
                  Vector3(0.f, 0.04f, 0.f), Vector3(0.f, 0.f, 0.f)},
                 {Vector2(radius * 1.25f, radius * 0.18f), Vector2(radius * 1.2f, radius * 0.4f), Vector2(radius),
                  Vector2(radius * 0.9f), Vector2(radius * 0.45f)},
                 18);
    return body.Build("FaceMaskTubeBody");
}
} // namespace

namespace PaintKits
{
const std::shared_ptr<engine::Sprite>& SoftStamp()
{
    // Made on first use and then shared by whoever asks, so changing its pixels would change the
    // stamps of every tool that uses it.
    static const std::shared_ptr<engine::Sprite> stamp = []
    {
        auto texture = std::make_shared<engine::Texture2D>(32, 32);
        texture->SetName("SoftStamp");
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                // Distance of the pixel's centre from the middle, in half widths; the added 0.5
                // keeps the spot symmetric. Opacity is 1 - d * d: near the middle d is about 0.04
                // and alpha 254, while a corner has d of about 1.37 and a negative value. The
                // clamp is needed there, since converting a negative float to an unsigned byte is
                // undefined.
                const float d = std::hypot(float(x) + 0.5f - 16.f, float(y) + 0.5f - 16.f) / 16.f;
                pixels.emplace_back(255, 255, 255, std::uint8_t(255.f * std::clamp(1.f - d * d, 0.f, 1.f)));
            }
        texture->SetPixels32(pixels);
        texture->Apply();
        return std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, 32.f, 32.f), Vector2(0.5f), 32.f);
    }();
    return stamp;
}

int StampLayer(int slot)
{
    // The slot must be a RigSlot value, because it indexes kRigNames without a check. DiyRig, for
    // example, is slot 2 and gives layer 22.
    const int layer = kFirstStampLayer + slot;
    // Only an unnamed layer gets a name, so building a kit again leaves the existing name alone.
    if (engine::LayerMask::LayerToName(layer).empty())
        engine::LayerMask::SetLayerName(layer, kRigNames[slot]);
    return layer;
}

ToolBurshObjectPool* BuildBrushPool(engine::Transform* parent)
{
    // The template sits under an inactive holder: the stamp stays active in itself but is not
    // shown, so the template never appears as a stray spot in the scene.
    GameObject* holder = SceneParts::Child(parent, "StampTemplate");
    holder->SetActive(false);
    GameObject* stampObject = SceneParts::Child(holder->GetTransform(), "Stamp");
    auto* stamp = stampObject->AddComponent<engine::SpriteRenderer>();
    stamp->SetSprite(SoftStamp());
    GameObject* poolObject = SceneParts::Child(parent, "BrushPool");
    // The pool object is switched off before the component is added and on again only after the
    // container, template and size are set. Activating it earlier would let the pool start with
    // those fields still empty.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ToolBurshObjectPool>();
    pool->PoolContainer = SceneParts::Child(parent, "BrushPoolContainer", kPoolPlace)->GetTransform();
    pool->_objectToPool = stamp;
    pool->_initialPoolSize = kPoolSize;
    poolObject->SetActive(true);
    return pool;
}

MaskRig BuildMaskRig(engine::Transform* parent, const std::string& name, int slot)
{
    // Two things keep the rigs apart: the layer, which the camera's culling mask picks out, and
    // the distance between their places. The caller receives plain pointers to objects that live
    // in the scene under `parent`.
    MaskRig rig;
    const int layer = StampLayer(slot);
    GameObject* container = SceneParts::Child(parent, name + "Container");
    // A world position, so where the tool itself stands does not matter. Slot 0 lies at x = 60 and
    // slot 5 at x = 80; the step of 4 leaves room between views that are one unit high.
    container->GetTransform()->SetPosition(kRigsPlace + Vector3(4.f * float(slot), 0.f, 0.f));
    // This sets the layer of the container object before its camera is added. An object put under
    // it needs the same layer to be seen, as the DIY canvas shows by setting its own.
    container->SetLayer(layer);
    rig.container = container->GetTransform();
    GameObject* cameraObject = SceneParts::Child(rig.container, name + "MaskCamera", Vector3(0.f, 0.f, -1.f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Orthographic size is half the height, so the view runs from -0.5 to 0.5 around the
    // container. Brush sizes are small against that one unit.
    camera->SetOrthographicSize(0.5f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Opaque black is the empty mask: where no stamp lies, the colour channels stay at zero.
    camera->SetBackgroundColor(Color(0.f, 0.f, 0.f, 1.f));
    // A mask with the single bit of this layer: slot 2 gives 1 << 22. Without it the camera would
    // also draw other things that come within its view.
    camera->SetCullingMask(1 << layer);
    camera->SetFarClipPlane(kRigFarPlane);
    rig.camera = camera;
    return rig;
}

GameObject* EyeShadowBrushModel(const std::string& name, const Color& tip)
{
    // The root stays unturned with the bristles at its origin, and only the child "Model" is
    // tilted. A skin can thus be swapped under the held part without moving the painting point.
    GameObject* root = ToolArt::Template(name);
    GameObject* turned = SceneParts::Child(root->GetTransform(), "Model", Vector3(0.f), HandleTurn());
    // Neighbouring pieces overlap so that no gap shows: the ferrule ends at -0.18 while the stick
    // starts at -0.17, and the tuft reaches below the ferrule's start at -0.075. Each piece is a
    // separate mesh with its own material, and only the tuft takes the `tip` colour.
    MeshBuilder stick, ferrule, tuft;
    stick.AddTube({Vector3(0.f, -0.17f, 0.f), Vector3(0.f, -0.3f, 0.f), Vector3(0.f, -0.62f, 0.f), Vector3(0.f, -0.7f, 0.f)},
                  {Vector2(0.018f), Vector2(0.024f), Vector2(0.02f), Vector2(0.012f)}, 12);
    ferrule.AddTube({Vector3(0.f, -0.075f, 0.f), Vector3(0.f, -0.18f, 0.f)}, {Vector2(0.02f), Vector2(0.019f)}, 12);
    tuft.AddEllipsoid(Vector3(0.f, -0.04f, 0.f), Vector3(0.03f, 0.05f, 0.018f), 8, 12);
    SceneParts::AddMesh(SceneParts::Child(turned->GetTransform(), "Handle"), stick.Build(name + "Handle"),
                        {Fading(name + "Handle", Wood(), 0.5f)});
    SceneParts::AddMesh(SceneParts::Child(turned->GetTransform(), "Ferrule"), ferrule.Build(name + "Ferrule"),
                        {Fading(name + "Ferrule", ToolArt::Steel, 0.85f)});
    SceneParts::AddMesh(SceneParts::Child(turned->GetTransform(), "Tuft"), tuft.Build(name + "Tuft"),
                        {Fading(name + "Tuft", tip, 0.1f)});
    return root;
}

NormalProcedure* BuildEyeShadow(engine::Transform* container, const ToolSkinData& skins)
{
    // The skins must already hold their models when this runs, since their materials are gathered
    // once, here. A skin added to the catalogue later would not be in ToolMaterials.
    ToolScene::Slot slot = ToolScene::MakeSlot<NormalProcedure>(container, ToolType::Tool2, "EyeMakeUp");
    auto* tool = slot.toolObject->AddComponent<EyeMakeUp>();
    const HeldPart held = MakeHeldPart(*tool, "Brush", 0.07f);
    // The look it has before a skin is shown; named as a skin, so a catalogue skin replaces it.
    GameObject* look = EyeShadowBrushModel("EyeShadowBrushDefault", Color(0.85f, 0.55f, 0.62f));
    look->GetTransform()->SetParent(held.part->GetTransform(), false);
    look->SetName("DefaultSkin");
    look->SetActive(true);
    ToolScene::Place(*tool, Vector3(0.62f, kFace.y - 0.45f, kDepth), kFace + Vector3(-3.f, 4.f, 1.f));
    // Every look's materials fade while it paints.
    for (engine::Renderer* renderer : look->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->SharedMaterials())
            tool->ToolMaterials.push_back(material);
    // Adds the materials of the catalogue's Tool2 skins to those of the default look, skipping
    // entries without a model. Passing true includes inactive renderers, which skin templates may
    // have. The search keeps a material shared by several renderers from being listed twice.
    for (const Tool& family : skins.tools)
        for (const ToolSkin& skin : family.toolSkins)
            if (skin.toolType == ToolType::Tool2 && skin.skin)
                for (engine::Renderer* renderer : skin.skin->GetComponentsInChildren<engine::Renderer>(true))
                    for (const auto& material : renderer->SharedMaterials())
                        if (std::find(tool->ToolMaterials.begin(), tool->ToolMaterials.end(), material) == tool->ToolMaterials.end())
                            tool->ToolMaterials.push_back(material);
    AttachRig(*tool, EyeShadowRig);
    tool->m_brushColor = Color::red;
    tool->m_brushSize = 0.055f;
    // The procedure reaches the tool through this pointer, and the procedure is all the caller
    // gets back, so each kit sets it before returning.
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildEyeLiner(engine::Transform* container)
{
    // This kit needs its own procedure type, unlike the other five, and returns it through the
    // NormalProcedure base pointer.
    const auto slot = ToolScene::MakeSlot<EyeLinerProcedure>(container, ToolType::Tool3, "EyeLiner");
    auto* tool = slot.toolObject->AddComponent<EyeLiner>();
    const HeldPart held = MakeHeldPart(*tool, "Pen", 0.05f);
    // The pen: a glossy black barrel, a silver band, a fine felt tip. Its first child is the
    // model, which the step shows.
    GameObject* model = SceneParts::Child(held.part->GetTransform(), "PenModel", Vector3(0.f), HandleTurn());
    // MakeHeldPart has already added the tip and the golden trail, so the model would otherwise be
    // the third child and the step would show the wrong object.
    held.part->GetTransform()->Find("PenModel")->SetAsFirstSibling();
    MeshBuilder barrel, band, nib;
    barrel.AddTube({Vector3(0.f, -0.1f, 0.f), Vector3(0.f, -0.16f, 0.f), Vector3(0.f, -0.68f, 0.f), Vector3(0.f, -0.72f, 0.f)},
                   {Vector2(0.012f), Vector2(0.024f), Vector2(0.026f), Vector2(0.02f)}, 14);
    // The barrel is about 0.025 thick in radius at this height, so a band of 0.0275 stands out by
    // 0.0025 and does not flicker against it.
    band.AddTube({Vector3(0.f, -0.42f, 0.f), Vector3(0.f, -0.46f, 0.f)}, {Vector2(0.0275f), Vector2(0.0275f)}, 14);
    // The nib starts almost as a point at the origin, where the paint lands, and ends at -0.105,
    // just inside the barrel that begins at -0.1.
    nib.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, -0.03f, 0.f), Vector3(0.f, -0.105f, 0.f)},
                {Vector2(0.002f), Vector2(0.006f), Vector2(0.011f)}, 10);
    auto black = Fading("EyeLinerBarrel", Color(0.04f, 0.04f, 0.05f), 0.95f);
    auto silver = Fading("EyeLinerBand", ToolArt::Steel, 0.9f);
    auto felt = Fading("EyeLinerNib", Color(0.02f, 0.02f, 0.02f), 0.2f);
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Barrel"), barrel.Build("EyeLinerBarrel"), {black});
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Band"), band.Build("EyeLinerBand"), {silver});
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Nib"), nib.Build("EyeLinerNib"), {felt});
    tool->ToolMaterials = {black, silver, felt};
    ToolScene::Place(*tool, Vector3(0.62f, kFace.y - 0.45f, kDepth), kFace + Vector3(-3.f, 4.f, 1.f));

    // A small gold star over each eye once it is done: index 0 the right side, 1 the left.
    const auto star = StarMesh();
    const auto gold = ToolArt::Metal("SideMarkerGold", ToolArt::Gold);
    for (float side : {1.f, -1.f})
    {
        GameObject* marker = SceneParts::Child(slot.toolObject->GetTransform(), side > 0.f ? "RightMarker" : "LeftMarker",
                                               Vector3(kFace.x + side * 0.42f, kFace.y + 0.42f, kDepth));
        marker->GetTransform()->SetLocalScale(Vector3(0.06f));
        SceneParts::AddMesh(marker, star, {gold});
        marker->SetActive(false);
        // Markers are appended in loop order, which is what makes index 0 the right side. Swapping
        // the two values of `side` would swap the stars.
        tool->masksPerSide.emplace_back(marker);
    }
    tool->m_HeadOverlayMaterial = CustomerFaceParts::HeadOverlayMaterial();
    AttachRig(*tool, EyeLinerRig);
    tool->m_brushColor = Color::red;
    tool->m_brushSize = 0.035f;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

std::shared_ptr<DiyMakeupData> DiyMakeup()
{
    // Soft: a round cloud; flat: a wide oval with a hard edge; fine: a narrow point.
    auto brush = [](const char* name, float width, float height, float hardness)
    {
        // The shape is painted in white on transparent white, so a tint gives it any colour and
        // the soft rim does not darken toward the edge.
        TexturePainter painter(32, Color(1.f, 1.f, 1.f, 0.f));
        painter.SoftEllipse(Vector2(0.5f), Vector2(width, height), Color::white, hardness);
        return std::make_shared<engine::Sprite>(painter.ToTexture(name), engine::Rect(0.f, 0.f, 32.f, 32.f), Vector2(0.5f), 32.f);
    };
    auto data = std::make_shared<DiyMakeupData>();
    // The second value says whether the brush keeps its own colour. It is false here and for the
    // flat brush, whose white is only a neutral start, and true for the fine one, which brings its
    // brown.
    DiyMakeUpBrush soft{"Soft", false, Color::white, brush("DiyBrushSoft", 0.48f, 0.48f, 0.2f), 0.07f, 0.5f, 1.2f};
    DiyMakeUpBrush flat{"Flat", false, Color::white, brush("DiyBrushFlat", 0.48f, 0.26f, 0.75f), 0.06f, 0.7f, 0.8f};
    // The fine brush draws a darker line of the skin's own colour, whatever the shade.
    DiyMakeUpBrush fine{"Fine", true, Color(0.35f, 0.22f, 0.2f, 1.f), brush("DiyBrushFine", 0.22f, 0.22f, 0.6f), 0.025f, 0.9f, 0.5f};
    // The order is the same as that of the brush models in BuildDiyEyeMakeUp: soft, flat, fine.
    // Change both together, so that an index means the same brush in each.
    data->m_MakeBrushes = {soft, flat, fine};
    data->m_Masks = EyeArt::DiyEyeRegions();
    return data;
}

NormalProcedure* BuildDiyEyeMakeUp(engine::Transform* container)
{
    ToolScene::Slot slot = ToolScene::MakeSlot<NormalProcedure>(container, ToolType::Tool2, "DiyEyeMakeUp");
    // The eye shadow kit is also Tool2, so the procedure's object gets a name of its own to tell
    // the two apart.
    slot.procedure->GetGameObject()->SetName("DiyEyeMakeUp");
    auto* tool = slot.toolObject->AddComponent<DiyEyeMakeUp>();
    const HeldPart held = MakeHeldPart(*tool, "Brushes", 0.012f);
    // Three brushes under one parent; the menu shows one of them.
    GameObject* models = SceneParts::Child(held.part->GetTransform(), "Models", Vector3(0.f), HandleTurn());
    tool->m_ToolModel = models->GetTransform();
    // One material serves the tips of all three brushes, so a single colour change shows on
    // whichever brush is visible. It is also listed in ToolMaterials below and fades with the
    // handle.
    tool->m_MakeUpBrushTipMaterial = Fading("DiyBrushTip", Color(0.8f, 0.45f, 0.6f), 0.1f);
    const auto wood = Fading("DiyBrushHandle", Wood(), 0.5f);
    const auto steel = Fading("DiyBrushFerrule", ToolArt::Steel, 0.85f);
    const struct
    {
        // Per brush: the child's name, the tuft's size along each axis, and the ferrule's radius
        // at the tuft. The flat brush is wide and thin (0.04 by 0.008), the fine one narrow both
        // ways (0.01).
        const char* name;
        Vector3 tuft;
        float ferrule;
    } shapes[] = {{"SoftBrush", Vector3(0.034f, 0.05f, 0.02f), 0.021f},
                  {"FlatBrush", Vector3(0.04f, 0.045f, 0.008f), 0.02f},
                  {"FineBrush", Vector3(0.01f, 0.045f, 0.01f), 0.012f}};
    for (const auto& shape : shapes)
    {
        MeshBuilder mesh;
        // Each brush is one mesh with three submeshes: 0 the handle, 1 the ferrule, 2 the tuft.
        // The material list given to AddMesh follows the same order, so a change to one needs the
        // other.
        mesh.SetSubMesh(0);
        mesh.AddTube({Vector3(0.f, -0.16f, 0.f), Vector3(0.f, -0.3f, 0.f), Vector3(0.f, -0.66f, 0.f)},
                     {Vector2(0.016f), Vector2(0.022f), Vector2(0.012f)}, 12);
        mesh.SetSubMesh(1);
        mesh.AddTube({Vector3(0.f, -0.075f, 0.f), Vector3(0.f, -0.17f, 0.f)}, {Vector2(shape.ferrule), Vector2(0.018f)}, 12);
        mesh.SetSubMesh(2);
        mesh.AddEllipsoid(Vector3(0.f, -0.04f, 0.f), shape.tuft, 8, 12);
        SceneParts::AddMesh(SceneParts::Child(models->GetTransform(), shape.name), mesh.Build(shape.name),
                            {wood, steel, tool->m_MakeUpBrushTipMaterial});
    }
    tool->ToolMaterials = {wood, steel, tool->m_MakeUpBrushTipMaterial};
    tool->m_BrushesData = DiyMakeup();
    ToolScene::Place(*tool, Vector3(0.62f, kFace.y - 0.45f, kDepth), kFace + Vector3(-3.f, 4.f, 1.f));

    // The bar that fills before a stroke may start: a filler sliding into its frame.
    GameObject* bar = SceneParts::Child(held.part->GetTransform(), "FillBar", Vector3(0.12f, 0.1f, -0.05f));
    bar->GetTransform()->SetLocalScale(Vector3(0.05f));
    auto* progress = bar->AddComponent<SpriteProgressBar>();
    // The length 4.6 appears three times and must agree: as this offset, as the width of the bar
    // sprites and as the filler's starting place. At a scale of 0.05 the bar is 0.23 long.
    progress->m_MaxAxisOffset = 4.6f;
    auto barSprite = [](const char* name, const Color& color)
    {
        TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
        painter.Blend(color, [](float, float v) { return 1.f - SmoothEdge(0.3f, 0.34f, std::abs(v - 0.5f)); });
        // The pivot is the middle of the right edge, and 64 pixels at 64 / 4.6 pixels per unit
        // make the sprite 4.6 wide. An object at x = 0 therefore covers -4.6 to 0.
        return std::make_shared<engine::Sprite>(painter.ToTexture(name), engine::Rect(0.f, 0.f, 64.f, 64.f), Vector2(1.f, 0.5f), 64.f / 4.6f);
    };
    GameObject* frame = SceneParts::Child(bar->GetTransform(), "Frame");
    auto* frameSprite = frame->AddComponent<engine::SpriteRenderer>();
    frameSprite->SetSprite(barSprite("DiyBarFrame", Color(0.15f, 0.12f, 0.18f, 0.8f)));
    // At -4.6 the filler covers -9.2 to -4.6, just left of the frame. Moved by the full offset to
    // 0 it covers the frame exactly, and half way, at -2.3, it covers the left half.
    GameObject* filler = SceneParts::Child(bar->GetTransform(), "Filler", Vector3(-4.6f, 0.f, -0.01f));
    auto* fillerSprite = filler->AddComponent<engine::SpriteRenderer>();
    fillerSprite->SetSprite(barSprite("DiyBarFiller", Color(1.f, 0.45f, 0.7f, 1.f)));
    fillerSprite->SetSortingOrder(1);
    progress->m_Filler = filler->GetTransform();
    bar->SetActive(false);
    tool->m_ProgressBar = progress;

    // Must come before the canvas, which is parented to the paint container that this call sets.
    AttachRig(*tool, DiyRig);
    // The accumulated skin on a canvas behind every stamp, filling the mask camera's view.
    GameObject* canvas = SceneParts::Child(tool->m_PaintContainer.Get(), "CanvasBaseSkin", Vector3(0.f, 0.f, 101.f));
    // The camera sees only the rig's layer, so the canvas has to join it. It lies 101 deep, behind
    // stamps of up to 100, and 102 from the camera, well within the far plane of 200.
    canvas->SetLayer(tool->m_PaintContainer->GetGameObject()->Layer());
    tool->m_CanvasBaseSkin = canvas->AddComponent<engine::SpriteRenderer>();
    // Authored stand-ins until the first level gives the customer's skin and face material.
    tool->m_DefaultSkinTexture = std::make_shared<engine::Texture2D>(256, 256);
    tool->m_MakeUpMaterial = SceneParts::NewMaterial(Shaders::Unlit, "DiyPreview");
    tool->m_brushSize = 0.06f;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildFaceMask(engine::Transform* container)
{
    ToolScene::Slot slot = ToolScene::MakeSlot<NormalProcedure>(container, ToolType::Tool4, "FaceMask");
    auto* tool = slot.toolObject->AddComponent<FaceMask>();
    const HeldPart held = MakeHeldPart(*tool, "Tube", 0.12f);
    // The tube lies with its nozzle at the tip, its body running down and right.
    GameObject* model = SceneParts::Child(held.part->GetTransform(), "TubeModel", Vector3(0.f), HandleTurn());
    auto label = Fading("FaceMaskTubeLabel", Color::white, 0.45f);
    auto cap = Fading("FaceMaskTubeCap", Color(0.96f, 0.96f, 0.94f), 0.6f);
    // The closed and the open tube share this one mesh and the label material, so a new label
    // shows on both.
    const auto body = TubeBody(0.62f, 0.07f);
    // Closed: the cap screwed on the shoulder. Open: the cap off, the nozzle showing.
    GameObject* closed = SceneParts::Child(model->GetTransform(), "ClosedTube", Vector3(0.f, -0.1f, 0.f));
    SceneParts::AddMesh(SceneParts::Child(closed->GetTransform(), "Body", Vector3(0.f), engine::QuaternionMath::Euler(0.f, 0.f, 180.f)),
                        body, {label});
    MeshBuilder capMesh;
    // The tubes are set 0.1 below the tip and the cap is 0.1 long, so its end lies at the painting
    // point. The nozzle has the same length and reaches the same point when the tube is open.
    capMesh.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.1f, 0.f)}, {Vector2(0.05f), Vector2(0.045f)}, 16);
    SceneParts::AddMesh(SceneParts::Child(closed->GetTransform(), "Cap"), capMesh.Build("FaceMaskTubeCap"), {cap});
    GameObject* open = SceneParts::Child(model->GetTransform(), "OpenTube", Vector3(0.f, -0.1f, 0.f));
    SceneParts::AddMesh(SceneParts::Child(open->GetTransform(), "Body", Vector3(0.f), engine::QuaternionMath::Euler(0.f, 0.f, 180.f)),
                        body, {label});
    MeshBuilder nozzle;
    nozzle.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.06f, 0.f), Vector3(0.f, 0.1f, 0.f)},
                   {Vector2(0.03f), Vector2(0.02f), Vector2(0.012f)}, 12);
    SceneParts::AddMesh(SceneParts::Child(open->GetTransform(), "Nozzle"), nozzle.Build("FaceMaskTubeNozzle"), {cap});
    // Exactly one of the two tubes is active at a time; the tool begins with the closed one.
    open->SetActive(false);
    tool->m_ClosedTube = closed;
    tool->m_OpenTube = open;
    tool->ToolMaterials = {label, cap};

    // The cream strand: from the nozzle to its one bone, which trails the tube.
    GameObject* cream = SceneParts::Child(held.part->GetTransform(), "Cream");
    // The bone is a child of the cream without an offset, so at rest both share one origin. The
    // identity bind poses further down depend on that.
    GameObject* bone = SceneParts::Child(cream->GetTransform(), "CreamBone");
    MeshBuilder strand;
    std::vector<Vector3> centres;
    std::vector<Vector2> radii;
    for (int k = 0; k <= 6; ++k)
    {
        const float t = float(k) / 6.f;
        centres.emplace_back(0.f, 0.f, 0.f);
        // The strand thins slowly at first and faster toward the end: 0.028 at the nozzle, 0.0245
        // half way and 0.014 at the far end.
        radii.emplace_back(0.028f * (1.f - 0.5f * t * t));
        centres.back() = Vector3(0.f, 0.f, -0.001f * t);
    }
    // Along x at rest, so the skin has a length to bend; the bone pulls the far end.
    for (int k = 0; k <= 6; ++k)
        centres[size_t(k)].x = -0.12f * float(k) / 6.f;
    strand.AddTube(centres, radii, 10);
    auto strandMesh = strand.Build("FaceMaskCream");
    // One weight entry per vertex of the built mesh, so this has to follow Build, when the vertex
    // count is known.
    std::vector<engine::BoneWeight> weights(size_t(strandMesh->VertexCount()));
    for (size_t i = 0; i < weights.size(); ++i)
    {
        // The share of the far bone grows with the distance along negative x. A vertex at x =
        // -0.03 has t = 0.25 and follows the cream by 75 percent and the bone by 25. The clamp
        // keeps both weights within 0 and 1, and they always add up to 1.
        const float t = std::clamp(-strandMesh->Vertices()[i].x / 0.12f, 0.f, 1.f);
        weights[i].boneIndex0 = 0;
        weights[i].weight0 = 1.f - t;
        weights[i].boneIndex1 = 1;
        weights[i].weight1 = t;
    }
    strandMesh->SetBoneWeights(weights);
    // One bind pose per bone, both identity because neither bone is offset from the mesh at rest.
    // Giving the bone a starting offset would need a matching pose here, or the strand would be
    // bent from the start.
    strandMesh->SetBindposes({engine::Matrix4x4(1.f), engine::Matrix4x4(1.f)});
    auto* strandRenderer = cream->AddComponent<engine::SkinnedMeshRenderer>();
    strandRenderer->SetSharedMesh(strandMesh);
    // The cream has its own opaque material outside ToolMaterials, so it is not among the
    // materials that fade with the tube.
    tool->creamMaterial = SceneParts::NewMaterial(Shaders::Standard, "FaceMaskCream", Color::white);
    tool->creamMaterial->SetFloat("_Smoothness", 0.7f);
    strandRenderer->SetSharedMaterial(tool->creamMaterial);
    // The order fixes the bone indices used in the weights: 0 is the cream itself, 1 the trailing
    // bone.
    strandRenderer->SetBones({engine::Ref<engine::Transform>(cream->GetTransform()), engine::Ref<engine::Transform>(bone->GetTransform())});
    cream->SetActive(false);
    tool->creamObject = cream;
    tool->creamBone = bone->GetTransform();

    // The tutorial hand shows how to peel: it slides right from the mask's corner.
    GameObject* track = SceneParts::Child(slot.toolObject->GetTransform(), "HandTrack", Vector3(kFace.x - 0.35f, kFace.y - 0.25f, kDepth - 0.3f));
    // The track carries the place and the scale, and the tool gets only the hand below it. The
    // hand's own movement is thus measured in track units, each 0.12 of the parent's.
    track->GetTransform()->SetLocalScale(Vector3(0.12f));
    GameObject* hand = ToolArt::TutorialHand(track->GetTransform());
    tool->hand = hand->GetTransform();
    ToolScene::Place(*tool, Vector3(0.7f, kFace.y - 0.6f, kDepth), kFace + Vector3(-3.f, 4.f, 1.f));
    AttachRig(*tool, FaceMaskRig);
    tool->m_brushColor = Color::red;
    tool->m_brushSize = 0.11f;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildLipStick(engine::Transform* container)
{
    ToolScene::Slot slot = ToolScene::MakeSlot<NormalProcedure>(container, ToolType::Tool8, "LipStick");
    auto* tool = slot.toolObject->AddComponent<LipStick>();
    // The stick travels just in front of the lips, its trigger a ball at the tip that touches
    // them when the tip is on them.
    const HeldPart held = MakeHeldPart(*tool, "Stick", 0.05f, kLipsDepth);
    auto* body = held.part->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body goes where the tool's transform is put and is not
    // pushed by contacts or pulled down.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    tool->m_ToolRigidbody = body;
    GameObject* trigger = SceneParts::Child(held.part->GetTransform(), "Trigger");
    auto* ball = trigger->AddComponent<engine::SphereCollider>();
    // With the stick at depth 5.2 the ball spans 5.06 to 5.34 and so reaches the front of the lips
    // at about 5.3. Moving kLipsDepth forward or shrinking the radius by more than a few
    // hundredths would lose the contact.
    ball->SetRadius(0.14f);
    ball->SetIsTrigger(true);

    // A gold case and the bullet of the level's shade, slanted at its end.
    GameObject* model = SceneParts::Child(held.part->GetTransform(), "CaseModel", Vector3(0.f), HandleTurn());
    auto gold = ToolArt::SeeThrough("LipStickCase", ToolArt::Gold);
    gold->SetFloat("_Smoothness", 0.9f);
    // Kept in a field of its own so the shade can be changed without touching the gold case, and
    // listed in ToolMaterials too so that it fades.
    tool->m_lipStickColorMaterial = Fading("LipStickBullet", Color(0.8f, 0.1f, 0.2f), 0.55f);
    MeshBuilder caseMesh, bullet;
    // The wide case and the narrower collar above it are two tubes in one mesh. They overlap by
    // 0.005, and the bullet reaches 0.01 into the collar, so no gap opens between them.
    caseMesh.AddTube({Vector3(0.f, -0.16f, 0.f), Vector3(0.f, -0.62f, 0.f)}, {Vector2(0.05f), Vector2(0.052f)}, 18);
    caseMesh.AddTube({Vector3(0.f, -0.12f, 0.f), Vector3(0.f, -0.165f, 0.f)}, {Vector2(0.042f), Vector2(0.042f)}, 18);
    bullet.AddTube({Vector3(0.f, -0.005f, 0.f), Vector3(0.f, -0.05f, 0.f), Vector3(0.f, -0.13f, 0.f)},
                   {Vector2(0.012f, 0.02f), Vector2(0.032f), Vector2(0.034f)}, 16);
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Case"), caseMesh.Build("LipStickCase"), {gold});
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Bullet"), bullet.Build("LipStickBullet"), {tool->m_lipStickColorMaterial});
    tool->ToolMaterials = {gold, tool->m_lipStickColorMaterial};
    tool->m_LipStickMaterial = CustomerFaceParts::LipsMaterial();
    ToolScene::Place(*tool, Vector3(0.16f, kFace.y - 0.5f, kLipsDepth), kFace + Vector3(-3.f, 4.f, 1.f));
    AttachRig(*tool, LipStickRig);
    tool->m_brushColor = Color::red;
    // The widest brush of the six kits: against a mask view one unit high, 0.2 covers the lips'
    // mask in few strokes.
    tool->m_brushSize = 0.2f;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}

NormalProcedure* BuildHairColor(engine::Transform* container)
{
    ToolScene::Slot slot = ToolScene::MakeSlot<NormalProcedure>(container, ToolType::Tool9, "HairColor");
    auto* tool = slot.toolObject->AddComponent<HairColor>();
    const HeldPart held = MakeHeldPart(*tool, "SprayCan", 0.1f);
    // The can stands below its nozzle, which points at the hair.
    GameObject* model = SceneParts::Child(held.part->GetTransform(), "CanModel", Vector3(0.f), engine::QuaternionMath::Euler(-15.f, 0.f, 12.f));
    auto silver = ToolArt::SeeThrough("SprayCanBody", Color(0.82f, 0.84f, 0.88f));
    silver->SetFloat("_Smoothness", 0.85f);
    // The band has its own material, so its colour can change while the silver can and the dark
    // cap keep theirs.
    tool->m_sprayCanMaterial = Fading("SprayCanBand", Color(0.95f, 0.25f, 0.55f), 0.5f);
    auto capMaterial = Fading("SprayCanCap", Color(0.12f, 0.12f, 0.14f), 0.6f);
    MeshBuilder can, band, cap;
    can.AddTube({Vector3(0.f, -0.16f, 0.f), Vector3(0.f, -0.2f, 0.f), Vector3(0.f, -0.8f, 0.f), Vector3(0.f, -0.83f, 0.f)},
                {Vector2(0.06f), Vector2(0.11f), Vector2(0.11f), Vector2(0.1f)}, 20);
    // The band's radius is 0.0015 more than the can's 0.11, enough to keep the two surfaces from
    // flickering through each other.
    band.AddTube({Vector3(0.f, -0.36f, 0.f), Vector3(0.f, -0.6f, 0.f)}, {Vector2(0.1115f), Vector2(0.1115f)}, 20, false);
    cap.AddTube({Vector3(0.f, -0.02f, 0.f), Vector3(0.f, -0.08f, 0.f), Vector3(0.f, -0.17f, 0.f)},
                {Vector2(0.04f), Vector2(0.065f), Vector2(0.07f)}, 16);
    cap.AddBox(Vector3(0.f, -0.05f, -0.06f), Vector3(0.012f, 0.012f, 0.02f)); // the nozzle, facing the hair
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Can"), can.Build("SprayCan"), {silver});
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "Band"), band.Build("SprayCanBand"), {tool->m_sprayCanMaterial});
    SceneParts::AddMesh(SceneParts::Child(model->GetTransform(), "NozzleCap"), cap.Build("SprayCanCap"), {capMaterial});
    tool->ToolMaterials = {silver, tool->m_sprayCanMaterial, capMaterial};
    // The spray: a cone of fine droplets from the nozzle toward the hair.
    GameObject* spray = SceneParts::Child(held.tip, "SprayParticles");
    // The puff is a ready-made particle system, which the lines below turn from a burst into a
    // steady spray. It hangs under the tip and so follows the painting point.
    engine::ParticleSystem* particles = ToolArt::AddPuff(spray, Color(0.95f, 0.25f, 0.55f), 0, 0.06f);
    particles->Main().loop = true;
    particles->Main().startLifetime = engine::MinMaxFloat(0.25f, 0.45f);
    // Speed times lifetime gives the reach: from 1.2 * 0.25 = 0.3 to 2 * 0.45 = 0.9 units. Without
    // gravity the droplets fly straight.
    particles->Main().startSpeed = engine::MinMaxFloat(1.2f, 2.f);
    particles->Main().gravityModifier = 0.f;
    // The bursts are cleared so that only the steady rate emits. At 90 a second and a mean life of
    // 0.35 seconds, about 31 droplets are in the air at once.
    particles->Emission().bursts.clear();
    particles->Emission().rateOverTime = 90.f;
    particles->Shape().shapeType = engine::ParticleSystemShapeType::Cone;
    particles->Shape().angle = 14.f;
    particles->Shape().radius = 0.01f;
    tool->m_SprayParticles = particles;
    tool->m_NormalHairMaterial = SceneParts::NewMaterial(Shaders::Hair, "NormalHair");
    // Per colourable hair: the share that completes it, and the overlay colours it refuses.
    for (int hair = 0; hair < 6; ++hair)
    {
        // The remainder of hair / 3 picks the values, so hairs 0 to 2 get 0.6 and 0.8, 0.64 and
        // 0.85, 0.68 and 0.9, and hairs 3 to 5 repeat them.
        tool->VipCharacterCompletionValue.push_back({0.6f + 0.04f * float(hair % 3), 0.8f + 0.05f * float(hair % 3), 0.f});
        // An empty entry for each hair keeps this list as long as the completion values, so one
        // hair index fits both. The assignments after the loop need entries 0 and 3 to exist
        // already.
        tool->ColorToExclude.push_back({});
    }
    // A bright pink overlay on the pink-sprayed hair would not show: each refuses its near match.
    tool->ColorToExclude[0].indexList = {0};
    // Hair 3 refuses two overlays and hair 0 one; the lists of hairs 1, 2, 4 and 5 stay empty, so
    // they refuse none.
    tool->ColorToExclude[3].indexList = {3, 4};
    // Parked above the middle of the face and to its right, beside the hair, while the other five
    // kits park below the face's centre.
    ToolScene::Place(*tool, Vector3(0.9f, kFace.y + 0.3f, kDepth), kFace + Vector3(-3.f, 4.f, 1.f));
    AttachRig(*tool, HairColorRig);
    tool->m_brushColor = Color::red;
    tool->m_brushSize = 0.09f;
    slot.procedure->m_Tool = tool;
    return slot.procedure;
}
} // namespace PaintKits
