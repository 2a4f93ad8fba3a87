// The decorated salon: installing bought items (again at start-up, without animation), the
// wallpaper's recolouring, the front table, the play backdrop and the chair's seat.
#include "game/salon/SaloonView.h"

#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/camera/CameraController.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"

#include <algorithm>

namespace
{
// Index into a chair item's objects list, used by UpdateChairParent. A chair item therefore needs
// at least four objects for its seat to be found, and reordering that list would move a different
// object.
constexpr int kChairSeatObject = 3;

std::string Describe(const SaloonDecorationItemIndex& item)
{
    return std::string(SaloonDecorTypeName(item.decorType)) + " item " + std::to_string(item.itemIndex);
}

// A missing table counts as one without entries. With five colours, indexes 0 to 4 pass, while 5
// and -1 fail.
bool HasEntry(const std::shared_ptr<const BackgroundColors>& table, int index)
{
    return table && index >= 0 && index < int(table->m_Colors.size());
}

void SetPanelShown(const engine::Ref<SaloonViewRefs>& refs, bool shown)
{
    if (refs)
        ExtensionMethods::SetActive(refs->m_Container, shown);
}
} // namespace

void SaloonView::ApplyUpgradesOnLoad()
{
    // Replays every bought level through the same path as a fresh purchase. A group with no saved
    // data, no upgrade order or a negative level is skipped, so its part of the salon is left as
    // it is.
    for (int i = 0; i < SaloonDecorationGroupCount; ++i)
    {
        const auto group = SaloonDecorationGroupType(i);
        const auto found = saloonUpgradeGroupData.find(group);
        const SaloonDecorationGroupUpgradeData* order = Order(group);
        if (found == saloonUpgradeGroupData.end() || !order || found->second.currentLevel < 0)
            continue;
        // Later items of a type replace earlier ones, so the order of installation matters.
        const int items = ItemsAtLevel(group, found->second.currentLevel);
        // The order is indexed without a check here, so ItemsAtLevel must not return more than
        // upgradeOrder holds.
        for (int k = 0; k < items; ++k)
            ApplyUpgrade(order->upgradeOrder[size_t(k)], false);
    }
}

void SaloonView::ApplyUpgrade(const SaloonDecorationItemIndex& decorationItem, bool animate)
{
    // Without animation nothing waits, so the routine has done everything when this returns.
    StartRoutine(InstallItem(decorationItem, animate));
}

// The item is taken by value because the routine can outlive ApplyUpgrade's reference parameter
// once it waits. It waits only when animating an item type that has a camera angle; otherwise it
// runs straight through.
engine::Routine SaloonView::InstallItem(SaloonDecorationItemIndex item, bool animate)
{
    engine::Debug::Log("SaloonView: installing " + Describe(item) + (animate ? " with its show" : ""));
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    SaloonDecorationObjectsForType* objects = world ? world->GetDecorationObject(item.decorType) : nullptr;
    if (!objects)
    {
        engine::Debug::LogError("SaloonView: " + Describe(item) + " has no objects in the salon; nothing installed");
        co_return;
    }
    const bool wallpaper = item.decorType == SaloonDecorType::Wallpaper;
    // Wallpaper has no entry in objectsList to test; it needs a colour in all three tables and a
    // pattern texture. HasEntry has already ruled out negative indexes by the time the texture
    // count is compared. ApplyWallpaper and the switch below index without further checks and rely
    // on this test.
    const bool known = wallpaper ? HasEntry(bgColors, item.itemIndex) && HasEntry(floorColors, item.itemIndex) &&
                                       HasEntry(roofColors, item.itemIndex) && item.itemIndex < int(patternTextures.size())
                                 : item.itemIndex >= 0 && item.itemIndex < int(objects->objectsList.size());
    if (!known)
    {
        engine::Debug::LogError("SaloonView: the salon has no " + Describe(item) + "; nothing installed");
        co_return;
    }

    // Held as a Ref rather than a raw pointer, so that after the wait below the routine can tell
    // whether the decoration objects still exist.
    const engine::Ref<SaloonDecorationObjectsForType> keep = objects;
    const engine::Ref<engine::Transform> angle = animate ? objects->cameraAngleTransform : nullptr;
    if (angle)
    {
        SetPanelShown(m_ViewRefs, false);
        if (CameraController* camera = m_CamController.Get())
            camera->SetCameraAngleWithTranform(*angle);
        // Gives the camera time to reach the decoration before anything changes in view.
        co_await engine::WaitSeconds(0.6f);
        if (!keep)
            co_return;
    }
    if (animate)
    {
        for (const auto& system : keep->particles)
            if (system)
                system->Play();
        SoundsController::PlaySound(SoundType::UpgradeButton);
    }

    switch (item.decorType)
    {
    case SaloonDecorType::Wallpaper:
        ApplyWallpaper(*keep, item.itemIndex);
        break;
    case SaloonDecorType::Cabinet:
        // Shelves add up: every bought cabinet stays.
        for (const auto& object : keep->objectsList[size_t(item.itemIndex)].objects)
            if (object)
                ShowItem(*object, animate);
        break;
    // Types other than wallpaper and cabinets show one item at a time, so whatever is active is
    // hidden before the new item appears. If the item is already showing, it is hidden and then
    // shown again, which is why the hiding must come first.
    default:
        // Remembered so that UpdateChairParent moves the seat of the chair now installed. It is
        // set only after the checks above, so a rejected item leaves the previous index in place.
        if (item.decorType == SaloonDecorType::Chair)
            ChairIndex = item.itemIndex;
        for (const DecorObjectsList& other : keep->objectsList)
            for (const auto& object : other.objects)
                if (object && object->ActiveSelf())
                {
                    if (animate)
                        ObjectHideAnimation(*object);
                    else
                        object->SetActive(false);
                }
        for (const auto& object : keep->objectsList[size_t(item.itemIndex)].objects)
            if (object)
                ShowItem(*object, animate);
        break;
    }

    // One second outlasts the show, since the new object finishes growing after 0.4 seconds. The
    // view is refreshed while the panel is still hidden, and the panel returns once the camera has
    // had 0.6 seconds to fly back.
    if (angle)
    {
        co_await engine::WaitSeconds(1.f);
        if (CameraController* camera = m_CamController.Get())
            camera->SetSaloonView();
        UpdateView();
        co_await engine::WaitSeconds(0.6f);
        SetPanelShown(m_ViewRefs, true);
    }
}

void SaloonView::ShowItem(engine::GameObject& object, bool animate)
{
    if (animate)
    {
        ObjectAppearAnimation(object);
        return;
    }
    // A hide animation leaves its object at scale zero, so setting it active alone would not make
    // it visible. Stopping the tween first keeps a running one from overwriting the full scale.
    engine::Tweens::Kill(object.GetTransform());
    object.GetTransform()->SetLocalScale(engine::Vector3(1.f));
    object.SetActive(true);
}

// Expects an item index already checked by InstallItem against the colour tables and pattern
// textures. One background colour drives the pattern, roof and walls; floor and roof border have
// their own tables.
void SaloonView::ApplyWallpaper(SaloonDecorationObjectsForType& objects, int item)
{
    const engine::Color background = bgColors->m_Colors[size_t(item)];
    ExtensionMethods::SetActive(objects.patternWall, true);
    const engine::Color pattern = ExtensionMethods::SetAlpha(background, 0.5f);
    if (objects.patternMaterials)
    {
        objects.patternMaterials->SetColor(pattern);
        objects.patternMaterials->SetMainTexture(patternTextures[size_t(item)]);
    }
    // The play backdrop gets the same half-transparent tint. SetGameplayBackgroundState later
    // keeps its red, green and blue but replaces the alpha.
    if (SaloonWorldViewRefs* world = m_WorldViewRefs.Get(); world && world->m_GameplayBackground)
        world->m_GameplayBackground->SetColor(pattern);
    if (objects.roofMaterial)
        objects.roofMaterial->SetColor(background);
    if (objects.floorMaterial)
        objects.floorMaterial->SetColor(floorColors->m_Colors[size_t(item)]);
    if (objects.roofBorderMaterial)
        objects.roofBorderMaterial->SetColor(roofColors->m_Colors[size_t(item)]);
    float h = 0.f, s = 0.f, v = 0.f;
    engine::Color::RGBToHSV(background, h, s, v);
    // Hue and saturation stay those of the wallpaper. With a brightness of 0.8 the first four
    // walls get 0.7, 0.75, 0.8 and 0.85; with 0.98 the fourth would reach 1.03 and is held at 1.
    for (size_t k = 0; k < objects.wallMaterials.size(); ++k)
        if (objects.wallMaterials[k])
        {
            // Each wall a shade lighter than the one before, never past black or white.
            const float value = std::clamp(v - 0.1f + 0.05f * float(k), 0.f, 1.f);
            objects.wallMaterials[k]->SetColor(engine::Color::HSVToRGB(h, s, value, false));
        }
}

void SaloonView::ObjectAppearAnimation(engine::GameObject& obj)
{
    engine::Transform* transform = obj.GetTransform();
    engine::Tweens::Kill(transform);
    transform->SetLocalScale(engine::Vector3(0.f));
    obj.SetActive(true);
    // The delay lets the old object, which shrinks over 0.3 seconds, nearly vanish first. OutBack
    // overshoots, so the object briefly exceeds full size before settling.
    engine::DOScale(*transform, 1.f, 0.2f).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
}

void SaloonView::ObjectHideAnimation(engine::GameObject& obj)
{
    engine::Transform* transform = obj.GetTransform();
    engine::Tweens::Kill(transform);
    // The object stays active until the shrink ends, and is captured as a Ref because it may be
    // destroyed before then.
    engine::DOScale(*transform, 0.f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([weak = engine::Ref<engine::GameObject>(&obj)] {
        if (weak)
            weak->SetActive(false);
    });
}

void SaloonView::InitializeWallColors()
{
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    SaloonDecorationObjectsForType* objects = world ? world->GetDecorationObject(SaloonDecorType::Wallpaper) : nullptr;
    if (!objects)
        return;
    // Zero saturation makes the hue irrelevant, so only the brightness matters.
    const auto grey = [](float value) { return engine::Color::HSVToRGB(0.f, 0.f, value, false); };
    if (objects->roofMaterial)
        objects->roofMaterial->SetColor(grey(0.85f));
    if (objects->floorMaterial)
        objects->floorMaterial->SetColor(grey(0.9f));
    if (objects->roofBorderMaterial)
        objects->roofBorderMaterial->SetColor(grey(0.82f));
    // Walls brighten from 0.9 through 0.95 to 1, and any further ones stay at 1.
    for (size_t k = 0; k < objects->wallMaterials.size(); ++k)
        if (objects->wallMaterials[k])
            objects->wallMaterials[k]->SetColor(grey(std::min(0.9f + 0.05f * float(k), 1.f)));
    if (world->m_GameplayBackground && !objects->wallMaterials.empty() && objects->wallMaterials.front())
        world->m_GameplayBackground->SetColor(objects->wallMaterials.front()->GetColor());
}

void SaloonView::SetFrontTableState(bool state)
{
    if (SaloonWorldViewRefs* world = m_WorldViewRefs.Get())
        ExtensionMethods::SetActive(world->m_FrontTable, state);
}

void SaloonView::SetFrontTableProps(bool state)
{
    if (SaloonWorldViewRefs* world = m_WorldViewRefs.Get())
        ExtensionMethods::SetActive(world->m_FrontTableProps, state);
}

void SaloonView::SetGameplayBackgroundState(bool state)
{
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    engine::SpriteRenderer* background = world ? world->m_GameplayBackground.Get() : nullptr;
    if (!background)
        return;
    // Stops a fade left from an earlier call, which would otherwise keep writing alpha over the
    // values set here.
    engine::Tweens::Kill(background);
    const engine::Color color = background->GetColor();
    background->SetColor(ExtensionMethods::SetAlpha(color, 0.f));
    background->GetGameObject()->SetActive(state);
    // Switching off is immediate; only switching on fades.
    if (!state)
        return;
    // The fade ends fully opaque whatever the alpha was before. With OutQuad it is already at 0.75
    // after half a second.
    TweenExt::DOFloat(background, 0.f, 1.f, BackgroundFadeSeconds,
                      [weak = engine::Ref<engine::SpriteRenderer>(background), color](float t) {
                          if (weak)
                              weak->SetColor(ExtensionMethods::SetAlpha(color, std::clamp(t, 0.f, 1.f)));
                      })
        .SetEase(engine::Ease::OutQuad);
}

void SaloonView::UpdateChairParent(engine::Transform* parent, bool isReseting)
{
    SaloonWorldViewRefs* world = m_WorldViewRefs.Get();
    const std::vector<DecorObjectsList>* chairs = world ? world->GetWorldsObjectsForType(SaloonDecorType::Chair) : nullptr;
    if (!chairs || ChairIndex < 0 || ChairIndex >= int(chairs->size()) ||
        int((*chairs)[size_t(ChairIndex)].objects.size()) <= kChairSeatObject)
    {
        engine::Debug::LogError("SaloonView: chair item " + std::to_string(ChairIndex) + " has no seat to move");
        return;
    }
    engine::GameObject* seatObject = (*chairs)[size_t(ChairIndex)].objects[kChairSeatObject].Get();
    if (!seatObject)
        return;
    engine::Transform* seat = seatObject->GetTransform();
    // Set before the reparenting, so the offset is measured from the parent the seat has now, not
    // from the new one.
    if (!isReseting)
        seat->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.35f));
    seat->SetParent(parent ? parent : world->ChairParent.Get(), true);
    // On a reset the pose is written after the reparenting, so it is relative to the new parent
    // and clears the offset given earlier.
    if (isReseting)
    {
        seat->SetLocalPosition(engine::Vector3(0.f));
        seat->SetLocalEulerAngles(engine::Vector3(-90.f, 0.f, 0.f));
    }
}
