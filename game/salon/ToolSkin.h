#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Sprite.h"
#include "game/core/ToolType.h"
#include "game/salon/ToolSkinState.h"

#include <memory>
#include <string>
#include <vector>

// One alternative look of a tool. The screens and the tools all point at the same record of
// the live catalogue, so a state change is seen everywhere at once.
struct ToolSkin
{
    std::string skinName;
    // The procedure whose tool wears the skin.
    ToolType toolType = ToolType::Tool1;
    // A skin of a family's sub-tool list.
    bool isSubTool = false;
    ToolSkinState toolSkinState = ToolSkinState::Locked;
    // The model the tool instantiates in a level.
    engine::Ref<engine::GameObject> skin;
    // Pictures of the skin locked (skin slot, level-end bar) and owned (level-end bar).
    std::shared_ptr<engine::Sprite> lockedSprite;
    std::shared_ptr<engine::Sprite> unlockedSprite;
    // The model in the tools cabinet, and the one on the tool-unlock screen when it is the reward.
    engine::Ref<engine::GameObject> objectForToolUnlocked;
    engine::Ref<engine::GameObject> templateForSkinUnlocked;
};

// A family's second list of skins, for the tool it brings in (the eyebrow tweezer).
struct SubTool
{
    std::string name;
    std::vector<ToolSkin> toolSkins;
};

// One family of the tools cabinet: its main skins and, where it has one, its sub-tool's skins.
struct Tool
{
    std::string name;
    ToolType toolType = ToolType::Tool1;
    std::vector<ToolSkin> toolSkins;
    // Empty for a family without sub-tool skins.
    SubTool subTool;
};

// The older per-tool skin asset: four lists indexed by skin number. No catalogue operation
// uses it; the gift box reads its pictures and cabinet models.
struct ToolSkins
{
    std::vector<engine::Ref<engine::GameObject>> mySkins;
    std::vector<std::shared_ptr<engine::Sprite>> lockedSprites;
    std::vector<std::shared_ptr<engine::Sprite>> unlockedSprites;
    std::vector<engine::Ref<engine::GameObject>> objectsForToolUnlock;
};
