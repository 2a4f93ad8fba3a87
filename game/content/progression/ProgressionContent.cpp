/*
 * Wires the progression screens to the salon scene. Build switches off the room's placeholder
 * cabinet, creates the rack, then hands its slots and headers to the unlock view and the skin
 * picker. The gift and accessory screens are built in between, with the gift view given the unlock
 * view and the same rack transform.
 */
#include "game/content/progression/ProgressionContent.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/progression/AccessoryContent.h"
#include "game/content/progression/CabinetRack.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/scenes/ToolIcons.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/salon/ToolSkinData.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

namespace ProgressionContent
{
void Build(const Scene& scene)
{
    // A room without this child is fine: the lookup's result is tested and the step skipped.
    if (engine::Transform* placeholder = scene.environment->GetTransform()->Find("ToolsCabinet"))
        placeholder->GetGameObject()->SetActive(false);
    const CabinetRack::Parts rack = CabinetRack::Build(scene.root, scene.salonCamera);

    ToolsUnlockView& unlock = *scene.toolsUnlock;
    unlock.emptySprites = ToolIcons::Get().empty;
    // These lists are appended to and not cleared here, so a second Build on the same views would
    // add every entry again.
    for (engine::GameObject* model : CabinetModels::PlainTools(*scene.catalogue))
        unlock.toolsPhysicalObjects.emplace_back(model);
    for (ToolRackPosition* slot : rack.slots)
        unlock.toolsPositions.emplace_back(slot);
    unlock.trimmerRackPositions = rack.trimmerSlot;
    unlock.rackTransform = rack.rackTransform;
    unlock.tools = rack.tools;
    unlock.toolViewHeader = rack.header;
    unlock.m_ToolSkinView = scene.skinView;
    ProgressionScreens::BuildToolsUnlock(unlock, scene.root);
    ProgressionScreens::BuildGiftPack(*scene.gift, scene.root, &unlock, rack.rackTransform);
    AccessoriesView* offer = AccessoryContent::BuildScreen(scene.interfaceRoot, scene.root);
    offer->gameplayController = scene.gameplay;
    scene.gameplay->m_GameplayWorldRefs->accessoriesView = offer;

    ToolSkinView& picker = *scene.skinView;
    picker.toolSkins = rack.skinPicker;
    picker.skinsViewRefs.headerText = rack.skinHeader;
    // Slot order is kept, so an index in either list counts from the left of its row.
    for (ToolSkinRackPosition* slot : rack.skinSlots)
        picker.toolSkinPositions.emplace_back(slot);
    for (ToolSkinRackPosition* slot : rack.subSkinSlots)
        picker.subtoolSkinPositions.emplace_back(slot);
}
} // namespace ProgressionContent
