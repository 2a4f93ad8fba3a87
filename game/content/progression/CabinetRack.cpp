/*
 * Builds the tools cabinet as one tree of objects and returns pointers to the parts other code
 * drives. Build lays the frame and headers, then the plain tool slots, the two-anchor trimmer slot
 * and two rows of skin slots. Both slot kinds pass through SlotFrame, so they share one look and
 * one collider setup. Lengths below the root are in its own units, which its 0.74 scale shrinks.
 * The CabinetModels functions wrap a copy of a model in a template root, so posing the root leaves
 * the copy's fitting alone.
 */
#include "game/content/progression/CabinetRack.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/scenes/ToolIcons.h"
#include "game/content/tools/ToolArt.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/ui/UIBuild.h"
#include "game/salon/ToolSkinData.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"

#include <algorithm>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

namespace
{
// Anchor scale: a skin's cabinet model (about 0.7 units long) at scale 40 stands 1.4 units tall.
constexpr float kAnchorScale = 0.05f;
// Anchors turn their z axis up and their y axis into the rack, so the poses' models stand up
// facing the room and the shadow's offset lays it on the back board.
const engine::Quaternion kAnchorRotation = engine::QuaternionMath::Euler(-90.f, 180.f, 0.f);
const Color kInk{0.36f, 0.16f, 0.3f, 1.f};
const Color kPad{0.98f, 0.86f, 0.88f, 1.f};
const Color kLockGold{0.93f, 0.7f, 0.22f, 1.f};

MaterialPtr Lit(const std::string& name, const Color& color, float smoothness = 0.3f)
{
    MaterialPtr material = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, name, color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

GameObject* Mesh(Transform* parent, const std::string& name, const MeshBuilder& mesh, const MaterialPtr& material,
                 const Vector3& position = Vector3(0.f))
{
    GameObject* object = SceneParts::Child(parent, name, position);
    SceneParts::AddMesh(object, mesh.Build(name), {material});
    return object;
}

// A label on a small world-space canvas facing the room, drawn by the salon camera; it takes
// no pointers, so a tap over it still reaches the slot's collider.
engine::Text* Label(Transform* parent, const std::string& name, const Vector3& position, const Vector2& size, int fontSize,
                    engine::Camera* camera)
{
    GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    object->GetTransform()->SetLocalPosition(position);
    // The scale lets rects be given in canvas units, 100 to a parent unit: a tool slot's 270 by 40
    // rect comes out 2.7 by 0.4, exactly as wide as its pad.
    object->GetTransform()->SetLocalScale(Vector3(0.01f));
    engine::Text* text = UIBuild::Label(UIBuild::Stretch("Text", rect), "", fontSize, kInk);
    text->SetRaycastTarget(false);
    return text;
}

// A padlock from primitives: a gold body with a keyhole and a steel shackle.
GameObject* Padlock(Transform* parent, const Vector3& position, float size)
{
    GameObject* lock = SceneParts::Child(parent, "Lock", position);
    MeshBuilder body, shackle, hole;
    // Boxes take a centre and half extents, and size is worked into the vertices instead of the
    // object's scale. At size 1 the body runs from y -0.42 to 0.06.
    body.AddBox(Vector3(0.f, -0.18f, 0.f) * size, Vector3(0.3f, 0.24f, 0.1f) * size);
    std::vector<Vector3> arc;
    std::vector<Vector2> radii;
    // Thirteen points sweep a half turn: i = 0 gives (-0.19, 0.06), i = 6 the top at (0, 0.28) and
    // i = 12 (0.19, 0.06). Both ends sit at the body's top face, so the shackle meets it without a
    // gap. Each point is paired with one radius.
    for (int i = 0; i <= 12; ++i)
    {
        const float t = 3.14159265f * float(i) / 12.f;
        arc.push_back(Vector3(-0.19f * std::cos(t), 0.06f + 0.22f * std::sin(t), 0.f) * size);
        radii.push_back(Vector2(0.045f * size));
    }
    shackle.AddTube(arc, radii, 10);
    hole.AddEllipsoid(Vector3(0.f, -0.15f, -0.1f) * size, Vector3(0.05f, 0.07f, 0.02f) * size, 6, 10);
    Mesh(lock->GetTransform(), "LockBody", body, Lit("PadlockBody", kLockGold, 0.7f));
    Mesh(lock->GetTransform(), "Shackle", shackle, ToolArt::Metal("PadlockShackle", ToolArt::Steel));
    Mesh(lock->GetTransform(), "Keyhole", hole, Lit("PadlockHole", Color(0.15f, 0.1f, 0.1f, 1.f)));
    return lock;
}

Transform* Anchor(Transform* parent, const char* name, const Vector3& position)
{
    Transform* anchor = SceneParts::Child(parent, name, position, kAnchorRotation)->GetTransform();
    anchor->SetLocalScale(Vector3(kAnchorScale));
    return anchor;
}

// The cushion behind a slot, its collider, label, padlock and lock icon.
void SlotFrame(GameObject* slotObject, const Vector2& size, engine::Camera* camera, engine::Text** label,
               GameObject** lock, engine::SpriteRenderer** icon)
{
    Transform* t = slotObject->GetTransform();
    MeshBuilder pad;
    pad.AddBox(Vector3(0.f, 0.f, 0.55f), Vector3(size.x * 0.5f, size.y * 0.5f, 0.05f));
    Mesh(t, "Pad", pad, Lit("CabinetPad", kPad, 0.1f));
    auto* collider = slotObject->AddComponent<engine::BoxCollider>();
    // Collider sizes are full lengths where the boxes take halves, so this matches the pad's face.
    // The depth of 1.2 about the slot's origin reaches back to the pad's rear face at 0.6.
    collider->SetSize(Vector3(size.x, size.y, 1.2f));
    *label = Label(t, "Label", Vector3(0.f, -size.y * 0.5f + 0.22f, 0.f), Vector2(size.x * 100.f, 40.f), 26, camera);
    *lock = Padlock(t, Vector3(size.x * 0.5f - 0.35f, size.y * 0.5f - 0.45f, -0.05f), 0.8f);
    GameObject* iconObject = SceneParts::Child(t, "LockIcon", Vector3(0.f, 0.15f, 0.4f));
    iconObject->GetTransform()->SetLocalScale(Vector3(1.1f));
    *icon = iconObject->AddComponent<engine::SpriteRenderer>();
}

ToolRackPosition* ToolSlot(Transform* parent, const std::string& name, const Vector3& position, const Vector2& size,
                           engine::Camera* camera, const MaterialPtr& shadow, bool withSubTool)
{
    GameObject* object = SceneParts::Child(parent, name, position);
    auto* slot = object->AddComponent<ToolRackPosition>();
    engine::Text* label = nullptr;
    GameObject* lock = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    SlotFrame(object, size, camera, &label, &lock, &icon);
    slot->toolName = label;
    slot->Lock = lock;
    slot->lockIcon = icon;
    slot->shadowMaterial = shadow;
    // With two tools in the slot, each moves 0.22 of the width off centre: 2.7 wide puts them at
    // -0.594 and 0.594. A lone tool stays at 0 and subToolAnchor isn't assigned.
    const float side = withSubTool ? -size.x * 0.22f : 0.f;
    slot->toolAnchor = Anchor(object->GetTransform(), "ToolAnchor", Vector3(side, -1.75f, 0.f));
    if (withSubTool)
        slot->subToolAnchor = Anchor(object->GetTransform(), "SubToolAnchor", Vector3(size.x * 0.22f, -1.55f, 0.f));
    return slot;
}

ToolSkinRackPosition* SkinSlot(Transform* parent, const std::string& name, const Vector3& position, engine::Camera* camera)
{
    const Vector2 size(2.f, 2.9f);
    GameObject* object = SceneParts::Child(parent, name, position);
    object->SetTag(ToolSkinRackPosition::Tag);
    auto* slot = object->AddComponent<ToolSkinRackPosition>();
    engine::Text* label = nullptr;
    GameObject* lock = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    SlotFrame(object, size, camera, &label, &lock, &icon);
    slot->toolNameText = label;
    slot->lockObject = lock;
    slot->lockedSprite = icon;
    // The active skin's marker: a glowing bar under its model.
    MeshBuilder bar;
    bar.AddBox(Vector3(0.f, 0.f, 0.f), Vector3(0.7f, 0.07f, 0.07f));
    GameObject* marker = Mesh(object->GetTransform(), "Selected", bar,
                              SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, "SkinMarker", Color(0.2f, 0.85f, 0.45f, 1.f)),
                              Vector3(0.f, -size.y * 0.5f + 0.55f, -0.1f));
    marker->SetActive(false);
    slot->selectedObject = marker;
    // The skin pose is 38 anchor units out: the anchor stands low so the model centres.
    slot->toolSkinAnchor = Anchor(object->GetTransform(), "SkinAnchor", Vector3(0.f, -2.1f, 0.f));
    // Switched off once it is fully wired; whoever fills the slot has to activate it, and the
    // picker's root above it as well.
    object->SetActive(false);
    return slot;
}

// The rack: a dark wooden frame round a warm glowing back board.
void Frame(Transform* root, float width, float height)
{
    MeshBuilder frame, back;
    // Each rail is centred on an edge and reaches 0.3 to either side, so a 9.4 by 13 rack measures
    // 10 by 13.6 outside. Rails and board both end at z 0.95, while the board's front at 0.85
    // stays well behind the rails' front at -0.15.
    frame.AddBox(Vector3(0.f, height * 0.5f, 0.4f), Vector3(width * 0.5f, 0.3f, 0.55f));
    frame.AddBox(Vector3(0.f, -height * 0.5f, 0.4f), Vector3(width * 0.5f, 0.3f, 0.55f));
    frame.AddBox(Vector3(-width * 0.5f, 0.f, 0.4f), Vector3(0.3f, height * 0.5f, 0.55f));
    frame.AddBox(Vector3(width * 0.5f, 0.f, 0.4f), Vector3(0.3f, height * 0.5f, 0.55f));
    back.AddBox(Vector3(0.f, 0.f, 0.9f), Vector3(width * 0.5f, height * 0.5f, 0.05f));
    Mesh(root, "Frame", frame, Lit("RackFrame", Color(0.36f, 0.22f, 0.2f, 1.f), 0.4f));
    Mesh(root, "Back", back, SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, "RackBack", Color(1.f, 0.93f, 0.88f, 1.f)));
}
} // namespace

CabinetRack::Parts CabinetRack::Build(Transform* parent, engine::Camera* salonCamera)
{
    Parts parts;
    parts.root = SceneParts::Child(parent, "ToolsCabinetRack", CameraRig::kCabinetPosition);
    // Sized to the cabinet view's framing.
    parts.root->GetTransform()->SetLocalScale(Vector3(0.74f));
    ExtensionMethods::SetLayerRecursively(parts.root, GameConst::SalonLayer());
    Transform* root = parts.root->GetTransform();
    constexpr float width = 9.4f, height = 13.f;
    Frame(root, width, height);
    // The rack's own frame for flights: the original rack's units, 100 to a game unit.
    parts.rackTransform = SceneParts::Child(root, "Rack")->GetTransform();
    parts.rackTransform->SetLocalScale(Vector3(0.01f));

    parts.header = SceneParts::Child(root, "Header", Vector3(0.f, height * 0.5f - 0.75f, -0.2f));
    engine::Text* title = Label(parts.header->GetTransform(), "Title", Vector3(0.f), Vector2(700.f, 90.f), 70, salonCamera);
    title->SetText("TOOLS");
    parts.header->SetActive(false);

    // A shadow: a dark see-through copy a little aside and behind.
    const MaterialPtr shadow = ToolArt::SeeThrough("CabinetShadow", Color(0.12f, 0.06f, 0.08f, 0.45f));
    parts.tools = SceneParts::Child(root, "Tools");
    const Vector2 slotSize(2.7f, 2.6f);
    const float columns[] = {-2.9f, 0.f, 2.9f};
    // Three columns by four rows fit kSlots exactly; a larger kSlots needs another row here, or
    // rows[i / 3] would read past the array. The steps of 2.9 and 2.7 leave gaps of 0.2 and 0.1
    // between slots of 2.7 by 2.6.
    const float rows[] = {3.7f, 1.f, -1.7f, -4.4f};
    for (int i = 0; i < kSlots; ++i)
    {
        // Slots fill left to right, then down: i = 7 is column 1, row 2, so ToolSlot8 stands at
        // (0, -1.7).
        const Vector3 at(columns[i % 3], rows[i / 3], 0.f);
        ToolRackPosition* slot = ToolSlot(parts.tools->GetTransform(), "ToolSlot" + std::to_string(i + 1), at, slotSize,
                                          salonCamera, shadow, false);
        slot->GetGameObject()->SetActive(false);
        parts.slots.push_back(slot);
    }
    // The trimmer family's slot stands where the first entry's (the trimmers') would: that one
    // stays hidden, so this one is the trimmers' place in the cabinet.
    parts.trimmerSlot = ToolSlot(parts.tools->GetTransform(), "TrimmerSlot", Vector3(columns[0], rows[0], 0.f), slotSize,
                                 salonCamera, shadow, true);
    parts.trimmerSlot->toolName->SetText("TRIMMERS");

    parts.skinPicker = SceneParts::Child(root, "ToolSkins");
    GameObject* skinHeader = SceneParts::Child(parts.skinPicker->GetTransform(), "Header", Vector3(0.f, height * 0.5f - 1.55f, -0.2f));
    parts.skinHeader = Label(skinHeader->GetTransform(), "Title", Vector3(0.f), Vector2(800.f, 70.f), 50, salonCamera);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kSkinSlotsPerRow; ++i)
        {
            // The 1.5 centres four slots: x runs -3.225, -1.075, 1.075, 3.225, with 0.15 between
            // slots 2 wide. It has to change together with kSkinSlotsPerRow. Row 0 goes to
            // skinSlots and row 1 to subSkinSlots.
            const Vector3 at((float(i) - 1.5f) * 2.15f, row == 0 ? 2.1f : -1.6f, 0.f);
            ToolSkinRackPosition* slot = SkinSlot(parts.skinPicker->GetTransform(),
                                                  (row == 0 ? "SkinSlot" : "SubToolSkinSlot") + std::to_string(i + 1), at,
                                                  salonCamera);
            (row == 0 ? parts.skinSlots : parts.subSkinSlots).push_back(slot);
        }
    parts.skinPicker->SetActive(false);
    // Runs last because it can only reach objects that already exist; a part added after it would
    // not get the salon layer from this call.
    ExtensionMethods::SetLayerRecursively(parts.root, GameConst::SalonLayer());
    return parts;
}

namespace CabinetModels
{
namespace
{
// The world box of every renderer under `object`; empty when it draws nothing.
bool DrawnBounds(const GameObject& object, engine::Bounds& bounds)
{
    bool any = false;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true))
    {
        const engine::Bounds b = renderer->GetBounds();
        // The first box replaces whatever the caller passed in, so Standing can reuse one variable
        // for three measurements without the earlier ones leaking in. With no renderer, bounds is
        // left untouched and the result is false.
        if (!any)
            bounds = b;
        else
        {
            bounds.Encapsulate(b.Min());
            bounds.Encapsulate(b.Max());
        }
        any = true;
    }
    return any;
}
} // namespace

// Fits the copy in stages, measuring its world box anew after each change since the old box no
// longer holds: turn the longest side upright, scale to height, then shift. A model that draws
// nothing comes back in its root at scale 1, unfitted.
GameObject* Standing(const GameObject& model, const char* name)
{
    GameObject* root = ToolArt::Template(name);
    GameObject* copy = engine::Instantiate(model, root->GetTransform());
    copy->SetActive(true);
    Transform* t = copy->GetTransform();
    t->SetLocalPosition(Vector3(0.f));
    t->SetLocalRotation(engine::QuaternionIdentity);
    t->SetLocalScale(Vector3(1.f));
    engine::Bounds bounds;
    if (!DrawnBounds(*copy, bounds))
        return root;
    const Vector3 size = bounds.Size();
    // A quarter turn about z brings x upright, one about x brings z upright. A box of (0.9, 0.2,
    // 0.3) takes the first; when y ties for longest neither runs, and when x and z tie above y the
    // first wins.
    if (size.x > size.y && size.x >= size.z)
        t->SetLocalRotation(engine::QuaternionMath::Euler(0.f, 0.f, 90.f));
    else if (size.z > size.y && size.z > size.x)
        t->SetLocalRotation(engine::QuaternionMath::Euler(90.f, 0.f, 0.f));
    DrawnBounds(*copy, bounds);
    // The floor keeps a flat model from causing a division by zero. Ordinarily a box 1.4 tall gets
    // 0.7 / 1.4 = 0.5.
    const float tall = std::max(bounds.Size().y, 1e-4f);
    const float scale = kCabinetModelHeight / tall;
    t->SetLocalScale(Vector3(scale));
    DrawnBounds(*copy, bounds);
    const Vector3 origin = root->GetTransform()->Position();
    // Puts the box's centre over the root in x and z and its lowest point at the root's height: a
    // bottom 0.35 below the origin lifts the copy by 0.35. Subtracting the root's position turns
    // world figures into local offsets, which holds for an unrotated, unscaled root.
    t->SetLocalPosition(t->LocalPosition() - Vector3(bounds.Center().x - origin.x, bounds.Min().y - origin.y, bounds.Center().z - origin.z));
    return root;
}

// Follows Standing's measure, scale, measure, shift sequence but sets no rotation, and it aligns
// the box's centre with the root instead of its foot.
GameObject* Centred(const GameObject& model, const char* name, float size)
{
    GameObject* root = ToolArt::Template(name);
    GameObject* copy = engine::Instantiate(model, root->GetTransform());
    copy->SetActive(true);
    Transform* t = copy->GetTransform();
    t->SetLocalPosition(Vector3(0.f));
    engine::Bounds bounds;
    if (!DrawnBounds(*copy, bounds))
        return root;
    const Vector3 extent = bounds.Size();
    const float scale = size / std::max({extent.x, extent.y, extent.z, 1e-4f});
    t->SetLocalScale(Vector3(scale));
    DrawnBounds(*copy, bounds);
    t->SetLocalPosition(root->GetTransform()->Position() - bounds.Center());
    return root;
}

// Takes no measurements: it relies on the model already standing kCabinetModelHeight tall on its
// origin. 400 x 0.1 gives the 40 of a skin's pose, so on an anchor both come out 0.7 x 40 x 0.05 =
// 1.4 units tall.
GameObject* Enlarged(const GameObject& model, const char* name)
{
    GameObject* root = ToolArt::Template(name);
    GameObject* copy = engine::Instantiate(model, root->GetTransform());
    copy->SetActive(true);
    // 150 units up in the template's frame: at the plain pose (scale 0.1, 15 out) it stands
    // where a skin stands at its pose (30 out).
    copy->GetTransform()->SetLocalPosition(Vector3(0.f, 150.f, 0.f));
    copy->GetTransform()->SetLocalScale(Vector3(400.f));
    return root;
}
} // namespace CabinetModels
