/*
 * Shows one tool, and if it has one its sub-tool, in a slot of the cabinet. The Initialize methods
 * build models in place from templates, ChangeDisplayToolSkinObject swaps one model, and the Add
 * and Move methods fly in an object made by the caller. Each path replaces the old model, poses
 * the new one under its anchor and gives it a shadow child. toolSilhouette holds the main model,
 * subToolObject the sub-tool, and toolObject whatever PunchAnimateTool should shake, which is the
 * lock icon while the slot is locked.
 */
#include "game/salon/cabinet/ToolRackPosition.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"

#include <array>
#include <cmath>
#include <vector>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace
{
void DestroyObject(GameObject* object)
{
    if (object)
        engine::Object::Destroy(object);
}

bool HasShadow(const GameObject& obj)
{
    // Only direct children are checked, because AddShadowToModel attaches the shadow directly
    // under the model.
    for (const GameObject* child : obj.Children())
        if (child->Name() == ToolRackPosition::ShadowName)
            return true;
    return false;
}

// Whether `part` is a shadow or lies under one, up to `root`.
bool InShadow(const Transform& part, const Transform& root)
{
    // The walk stops before `root`, so the root's own name is not tested and a part outside any
    // shadow ends in false.
    for (const Transform* t = &part; t && t != &root; t = t->Parent())
        if (t->GetGameObject()->Name() == ToolRackPosition::ShadowName)
            return true;
    return false;
}
} // namespace

GameObject* ToolRackPosition::NewModel(const GameObject& original, Transform& anchor) const
{
    GameObject* model = engine::Instantiate(original, &anchor);
    model->SetActive(true); // templates are kept inactive
    return model;
}

void ToolRackPosition::PoseAsSkin(Transform& model)
{
    model.SetLocalPosition(SkinPosition);
    model.SetLocalRotation(engine::QuaternionMath::Euler(ModelRotation));
    model.SetLocalScale(Vector3(SkinScale));
}

void ToolRackPosition::PoseAsSubTool(Transform& model)
{
    model.SetLocalPosition(Vector3(0.f, 0.f, SubToolDistance));
    model.SetLocalRotation(engine::QuaternionMath::Euler(SubToolRotation));
    model.SetLocalScale(Vector3(SkinScale));
}

// Sets the lock visuals and decides what toolObject refers to: the lock icon when locked, the
// model when unlocked, or nothing when there is neither. A locked model is hidden, not destroyed,
// and toolSilhouette still holds it for later removal.
void ToolRackPosition::SetLocked(bool locked, GameObject* model)
{
    ExtensionMethods::SetActive(Lock, locked);
    ExtensionMethods::SetActive(lockIcon, locked);
    if (!model)
    {
        toolObject = locked && lockIcon ? lockIcon->GetTransform() : nullptr;
        return;
    }
    if (locked)
    {
        toolObject = lockIcon ? lockIcon->GetTransform() : nullptr;
        model->SetActive(false);
        return;
    }
    toolObject = model->GetTransform();
    // Runs only for an unlocked model, since a hidden one needs neither full opacity nor the salon
    // layer.
    SetupToolObject(*model);
}

void ToolRackPosition::ShowLabel(const ToolUnlockData& itemData)
{
    if (engine::Text* label = toolName.Get())
        label->SetText(itemData.toolName);
}

void ToolRackPosition::Initialize(const ToolUnlockData& itemData, bool isUnlocked, const GameObject* objectToInstantiate,
                                  bool isSkin)
{
    ItemData = itemData;
    IsUnlocked = isUnlocked;
    GetGameObject()->SetActive(true);
    // A slot can be initialized again, so the model of the previous call goes first; otherwise two
    // would stand on the anchor.
    DestroyObject(toolSilhouette.Get());
    toolSilhouette = nullptr;
    GameObject* model = nullptr;
    // Without a template or an anchor the slot has no model but still gets its label and lock.
    if (objectToInstantiate && toolAnchor)
    {
        model = NewModel(*objectToInstantiate, *toolAnchor);
        if (isSkin)
            PoseAsSkin(*model->GetTransform());
        else
        {
            model->GetTransform()->SetLocalPosition(ToolPosition);
            model->GetTransform()->SetLocalRotation(engine::QuaternionMath::Euler(ModelRotation));
            model->GetTransform()->SetLocalScale(Vector3(ToolScale));
        }
        toolSilhouette = model;
    }
    ShowLabel(itemData);
    // The lock state is applied before the shadow is added, so the shadow is copied from a model
    // that already has its final state.
    SetLocked(!isUnlocked, model);
    if (model)
        AddShadowToModel(*model);
}

void ToolRackPosition::InitializeToolWithSkins(bool isUnlocked, const GameObject* objectToInstantiate,
                                               const GameObject* subToolObjectToInstantiate)
{
    // Unlike Initialize, this leaves ItemData, the label and the slot's own active flag untouched.
    IsUnlocked = isUnlocked;
    DestroyObject(toolSilhouette.Get());
    toolSilhouette = nullptr;
    GameObject* model = nullptr;
    if (objectToInstantiate && toolAnchor)
    {
        model = NewModel(*objectToInstantiate, *toolAnchor);
        PoseAsSkin(*model->GetTransform());
        toolSilhouette = model;
    }
    SetLocked(!isUnlocked, model);
    if (model)
        AddShadowToModel(*model);
    if (!subToolObjectToInstantiate || !subToolAnchor)
        return;
    // The earlier sub-tool is destroyed only once a replacement is certain.
    if (subToolObject)
        DestroyObject(subToolObject->GetGameObject());
    GameObject* sub = NewModel(*subToolObjectToInstantiate, *subToolAnchor);
    PoseAsSubTool(*sub->GetTransform());
    ExtensionMethods::SetLayerRecursively(sub, GameConst::SalonLayer());
    subToolObject = sub->GetTransform();
    AddShadowToModel(*sub);
}

void ToolRackPosition::SetLockIcon(std::shared_ptr<engine::Sprite> lockSprite)
{
    if (engine::SpriteRenderer* icon = lockIcon.Get())
        icon->SetSprite(std::move(lockSprite));
}

// The parameter hides the member of the same name, so everything in here works on the object
// passed in.
void ToolRackPosition::SetupToolObject(GameObject& toolObject)
{
    for (engine::Renderer* renderer : toolObject.GetComponentsInChildren<engine::Renderer>(true))
    {
        if (InShadow(*renderer->GetTransform(), *toolObject.GetTransform()))
            continue; // a shadow keeps its see-through material
        // Materials without a _Color property are skipped, as there is no alpha to raise. The
        // others keep their colour and become fully opaque.
        for (const std::shared_ptr<engine::Material>& material : renderer->GetMaterials())
            if (material && material->HasProperty("_Color"))
                material->SetColor("_Color", ExtensionMethods::SetAlpha(material->GetColor("_Color"), 1.f));
    }
    ExtensionMethods::SetLayerRecursively(&toolObject, GameConst::SalonLayer());
}

void ToolRackPosition::AddShadowToModel(GameObject& obj)
{
    // Makes the call repeatable: a model that already has its shadow does not get a second one,
    // and the shadow itself is not copied into a new shadow.
    if (HasShadow(obj))
        return;
    Transform* parent = obj.GetTransform()->Parent();
    // The copy starts as a sibling of the model, so the offset below is measured in the anchor's
    // space and not in the model's scaled and rotated space.
    GameObject* copy = engine::Instantiate(obj, parent);
    copy->SetName(ShadowName);
    Transform* shadow = copy->GetTransform();
    const Vector3 local = shadow->LocalPosition();
    // Only the depth comes from the model; x and y are fixed in the anchor's space. The next line
    // then lowers the shadow by 0.1 in world units, whatever the anchor's scale.
    shadow->SetLocalPosition(Vector3(-3.f, 8.f, local.z));
    shadow->SetPosition(shadow->Position() - Vector3(0.f, 0.1f, 0.f));
    // The number of material slots is kept, so a renderer with 3 materials gets the shadow
    // material 3 times and each part of its mesh is drawn with it.
    for (engine::Renderer* renderer : copy->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(renderer->SharedMaterials().size(), shadowMaterial));
    // Keeping the world pose preserves the offset just set. From here on the shadow moves, hides
    // and is destroyed with its model.
    shadow->SetParent(obj.GetTransform(), true);
    ExtensionMethods::SetLayerRecursively(copy, GameConst::SalonLayer());
    // Shown whenever its model is, hidden models included.
    copy->SetActive(true);
}

void ToolRackPosition::PunchAnimateTool()
{
    Transform* target = toolObject.Get();
    if (!target)
        return;
    // A running punch is completed, not just cut off, so the scale is back at rest before the next
    // one starts. Quick repeated taps would otherwise leave the tool at a wrong size.
    engine::Tweens::Kill(target, true);
    engine::DOPunchScale(*target, Vector3(0.05f), 0.2f, 10, 1.f);
}

void ToolRackPosition::DestroyChildren(Transform& anchor)
{
    // Goes from last to first, so the remaining indices hold even if a child leaves the list at
    // once.
    for (int i = anchor.ChildCount() - 1; i >= 0; --i)
        DestroyObject(anchor.GetChild(i)->GetGameObject());
}

// `end` is a world position fixed at the call, so the flight does not follow an anchor that moves
// meanwhile. `arrive` runs after FlightDelay plus FlightSeconds.
void ToolRackPosition::Fly(Transform& tool, const Vector3& end, std::function<void()> arrive)
{
    const Vector3 start = tool.Position();
    Vector3 middle = (start + end) * 0.5f;
    // Half the height difference on top of the average gives the height of the higher end. From y
    // 0 to y 10 the middle is 5 + 5 = 10, so the tool rises early and then glides in.
    middle.y += std::abs(start.y - end.y) * 0.5f;
    const std::array<Vector3, 3> path{start, middle, end};
    engine::DOPath(tool, path, FlightSeconds, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(FlightDelay)
        .OnComplete(std::move(arrive));
}

namespace
{
// Below the cabinet, where every flight starts: 5 units under the slot's parent.
Vector3 FlightStart(const Transform& slot)
{
    // A slot without a parent uses its own transform. Down is taken from the parent's up axis, so
    // a tilted cabinet shifts the start with it.
    const Transform* parent = slot.Parent() ? slot.Parent() : &slot;
    return parent->Position() - parent->Up() * 5.f;
}
} // namespace

void ToolRackPosition::AddToolToPosition(const ToolUnlockData& itemData, GameObject& tool, bool isSubtool)
{
    Transform* anchor = isSubtool ? subToolAnchor.Get() : toolAnchor.Get();
    if (!anchor)
    {
        ExtensionMethods::LogMethodCall(*this);
        return;
    }
    if (isSubtool)
    {
        DestroyObject(subToolSilhouette.Get());
        subToolSilhouette = nullptr;
        // The sub-tool on show is removed before its reference is overwritten, or it would stay on
        // the anchor beside the new one.
        if (subToolObject)
            DestroyObject(subToolObject->GetGameObject());
        subToolObject = tool.GetTransform();
    }
    else
    {
        DestroyObject(toolSilhouette.Get());
        toolSilhouette = &tool;
    }
    // Set for a sub-tool too, because the landing callback shades and punches whatever toolObject
    // refers to.
    toolObject = tool.GetTransform();
    ExtensionMethods::SetActive(Lock, false);
    ExtensionMethods::SetActive(lockIcon, false);

    Transform& moving = *tool.GetTransform();
    moving.SetPosition(FlightStart(*GetTransform()));
    // The world pose is kept, so the tool stays at the flight start below the cabinet. Local scale
    // and rotation are set after this, since changing the parent recomputes them.
    moving.SetParent(anchor, true);
    moving.SetLocalScale(Vector3(ToolScale));
    // toolObject is read on landing, not captured at the start, so the callback works on what the
    // slot shows by then and does nothing if that is gone.
    Fly(moving, anchor->TransformPoint(Vector3(0.f, 0.f, 10.f)), [this] {
        if (Transform* target = toolObject.Get())
            AddShadowToModel(*target->GetGameObject());
        PunchAnimateTool();
    });
    moving.SetLocalRotation(engine::QuaternionMath::Euler(ModelRotation));
    engine::DOScale(moving, ToolScale, 0.6f).SetEase(engine::Ease::Linear);
    ShowLabel(itemData);
}

void ToolRackPosition::MoveToolToPosition(GameObject& tool, Transform& anchor, GameObject* goLock,
                                          engine::SpriteRenderer* srLockIcon)
{
    // Clears the whole anchor, so `tool` must not be its child yet, or it would be destroyed with
    // the old model.
    DestroyChildren(anchor);
    toolSilhouette = &tool;
    toolObject = tool.GetTransform();
    if (goLock)
        goLock->SetActive(false);
    if (srLockIcon)
        srLockIcon->GetGameObject()->SetActive(false);
    Transform& moving = *tool.GetTransform();
    moving.SetPosition(FlightStart(*GetTransform()));
    moving.SetParent(&anchor, true);
    moving.SetLocalScale(Vector3(SkinScale));
    Fly(moving, anchor.TransformPoint(SkinPosition), [this] {
        if (Transform* target = toolObject.Get())
        {
            AddShadowToModel(*target->GetGameObject());
            engine::DOPunchScale(*target, Vector3(2.35f), 0.2f, 10, 1.f);
        }
        // The slot counts as unlocked only when the tool lands; during the flight IsUnlocked keeps
        // its old value, though the lock is already hidden.
        IsUnlocked = true;
    });
    moving.SetLocalRotation(engine::QuaternionMath::Euler(ModelRotation));
}

// The sub-tool counterpart of MoveToolToPosition. It leaves toolObject and IsUnlocked alone, so
// PunchAnimateTool keeps its target.
void ToolRackPosition::MoveSubToolToPosition(GameObject& tool, Transform& anchor, GameObject* goLock,
                                             engine::SpriteRenderer* srLockIcon)
{
    DestroyChildren(anchor);
    subToolSilhouette = nullptr;
    subToolObject = tool.GetTransform();
    if (goLock)
        goLock->SetActive(false);
    if (srLockIcon)
        srLockIcon->GetGameObject()->SetActive(false);
    Transform& moving = *tool.GetTransform();
    moving.SetParent(&anchor, true);
    moving.SetPosition(FlightStart(*GetTransform()));
    // The landing point lies 38 units along the anchor's own z axis and is turned into world space
    // for the path.
    Fly(moving, anchor.TransformPoint(Vector3(0.f, 0.f, 38.f)), [this] {
        if (Transform* target = subToolObject.Get())
        {
            AddShadowToModel(*target->GetGameObject());
            engine::DOPunchScale(*target, Vector3(2.35f), 0.2f, 10, 1.f);
        }
    });
    moving.SetLocalRotation(engine::QuaternionMath::Euler(SubToolRotation));
    moving.SetLocalScale(Vector3(SkinScale));
}

void ToolRackPosition::ChangeDisplayToolSkinObject(const GameObject& objectToInstantiate, bool isSubTool)
{
    Transform* anchor = isSubTool ? subToolAnchor.Get() : toolAnchor.Get();
    if (!anchor)
        return;
    // The copy is made before the old model is destroyed, so the template may even be the model
    // now on show.
    GameObject* model = NewModel(objectToInstantiate, *anchor);
    if (isSubTool)
    {
        if (subToolObject)
            DestroyObject(subToolObject->GetGameObject());
        PoseAsSubTool(*model->GetTransform());
        subToolObject = model->GetTransform();
    }
    else
    {
        DestroyObject(toolSilhouette.Get());
        PoseAsSkin(*model->GetTransform());
        toolSilhouette = model;
        // The punch target moves to the new main model, as the old one is being destroyed. The
        // sub-tool branch has no need of this.
        toolObject = model->GetTransform();
    }
    ExtensionMethods::SetLayerRecursively(model, GameConst::SalonLayer());
    AddShadowToModel(*model);
}

// toolSilhouette and toolObject often name the same model, but they are separate references, so
// each has to be remapped.
void ToolRackPosition::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(toolAnchor);
    remap(subToolAnchor);
    remap(toolName);
    remap(Lock);
    remap(lockIcon);
    remap(toolSilhouette);
    remap(subToolSilhouette);
    remap(toolObject);
    remap(subToolObject);
}
