/*
 * Fills the rows of skin slots from one family of the catalogue and animates them in and out. A
 * populate call looks up the family, binds skin i to slot i and grows the slot from nothing.
 * ResetView starts the shrink and leaves the clean-up to a routine that waits as long as the
 * shrink lasts, then runs the caller's callback.
 */
#include "game/salon/ToolSkinView.h"

#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"

#include <string>

namespace
{
Tool* Family(ToolSkinData* catalogue, ToolName name)
{
    // The enum value is the index into `tools`, so the families must stay in ToolName order. A
    // negative value becomes a huge size_t and fails the same bound check.
    const size_t index = size_t(name);
    if (!catalogue || index >= catalogue->tools.size())
    {
        engine::Debug::LogError("ToolSkinView: no skin family " + std::to_string(int(name)) + " in the catalogue");
        return nullptr;
    }
    return &catalogue->tools[index];
}
} // namespace

void ToolSkinView::Populate(std::vector<ToolSkin>& skins, const std::vector<engine::Ref<ToolSkinRackPosition>>& row,
                            const char* rowName)
{
    if (skins.size() > row.size())
        engine::Debug::LogWarning("ToolSkinView: " + std::to_string(skins.size()) + " skins for the " + rowName +
                                  " row of " + std::to_string(row.size()) + " slots; the rest are not shown");
    // Slots past the last skin are left as they are: with 3 skins and 5 slots, slots 3 and 4 stay
    // hidden only because the last close hid them.
    for (size_t i = 0; i < skins.size() && i < row.size(); ++i)
    {
        ToolSkinRackPosition* slot = row[i].Get();
        if (!slot)
            continue;
        slot->skinView = this;
        slot->Initialize(skins[i]);
        slot->GetGameObject()->SetActive(true);
        engine::Transform* transform = slot->GetTransform();
        // A tween still running on this slot, such as the shrink of a close, would fight the
        // grow-in, so it is ended before the scale is zeroed.
        engine::Tweens::Kill(transform);
        transform->SetLocalScale(engine::Vector3(0.f));
        engine::DOScale(*transform, 1.f, GrowSeconds + GrowStep * float(i));
    }
}

void ToolSkinView::PopulateToolSkins(ToolName toolName)
{
    if (Tool* family = Family(toolSkinDataObject.get(), toolName))
        Populate(family->toolSkins, toolSkinPositions, "main");
}

void ToolSkinView::PopulateSubToolSkins(ToolName toolName)
{
    if (Tool* family = Family(toolSkinDataObject.get(), toolName))
        Populate(family->subTool.toolSkins, subtoolSkinPositions, "sub-tool");
}

void ToolSkinView::DeselectAllSkins(bool subTool)
{
    // Only the markers are switched off; the skin states in the catalogue do not change.
    for (const engine::Ref<ToolSkinRackPosition>& slot : subTool ? subtoolSkinPositions : toolSkinPositions)
        if (slot && slot->selectedObject)
            slot->selectedObject->SetActive(false);
}

void ToolSkinView::ResetView(std::function<void()> callback)
{
    for (const auto* row : {&toolSkinPositions, &subtoolSkinPositions})
        for (const engine::Ref<ToolSkinRackPosition>& slot : *row)
            if (slot)
                engine::DOScale(*slot->GetTransform(), 0.f, CloseSeconds);
    StartRoutine(CloseAfterShrink(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine's own frame across the wait.
engine::Routine ToolSkinView::CloseAfterShrink(std::function<void()> callback)
{
    // Real time: the cabinet closes even while the game's clock is stopped.
    co_await engine::WaitRealtime(CloseSeconds);
    for (const auto* row : {&toolSkinPositions, &subtoolSkinPositions})
        for (const engine::Ref<ToolSkinRackPosition>& slot : *row)
        {
            if (!slot)
                continue;
            slot->GetGameObject()->SetActive(false);
            if (engine::Transform* anchor = slot->toolSkinAnchor.Get())
                for (int i = anchor->ChildCount() - 1; i >= 0; --i)
                    engine::Object::Destroy(anchor->GetChild(i)->GetGameObject());
            // The silhouette reference is dropped along with the models under the anchor, so the
            // slot does not keep pointing at a destroyed one.
            slot->toolSkinSilhouette = nullptr;
        }
    if (callback)
        callback();
    StopAllRoutines();
}

void ToolSkinView::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(skinsViewRefs.headerText);
    remap(toolSkins);
    for (engine::Ref<ToolSkinRackPosition>& slot : toolSkinPositions)
        remap(slot);
    for (engine::Ref<ToolSkinRackPosition>& slot : subtoolSkinPositions)
        remap(slot);
}
