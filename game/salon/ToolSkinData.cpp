/*
 * Searches and changes the states of the skins held in `tools`, and mirrors those states in
 * PlayerPrefs. The searches return pointers into the vectors, so a caller must drop them before a
 * list grows or is reordered. GetSkinToUnlock and SetSkinActive change a state and save at once,
 * while ClearData and UnlockAllSkins touch memory alone. Load, save and the two resets share
 * ForEachSkin, whose per-list index is part of the stored key.
 */
#include "game/salon/ToolSkinData.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace
{
// A null `type` matches skins of any tool type; the unlocking searches rely on that.
ToolSkin* FirstIn(std::vector<ToolSkin>& skins, ToolSkinState state, const ToolType* type = nullptr)
{
    for (ToolSkin& skin : skins)
        if (skin.toolSkinState == state && (!type || skin.toolType == *type))
            return &skin;
    return nullptr;
}
} // namespace

// The index restarts at 0 for the sub-tool list, so visitors that treat index 0 specially do so
// once per list, not once per family.
template <class F> void ToolSkinData::ForEachSkin(F&& visit)
{
    for (Tool& tool : tools)
    {
        for (size_t i = 0; i < tool.toolSkins.size(); ++i)
            visit(tool.toolSkins[i], int(i));
        std::vector<ToolSkin>& sub = tool.subTool.toolSkins;
        for (size_t i = 0; i < sub.size(); ++i)
            visit(sub[i], int(i));
    }
}

template <class F> void ToolSkinData::ForEachSkin(F&& visit) const
{
    for (const Tool& tool : tools)
    {
        for (size_t i = 0; i < tool.toolSkins.size(); ++i)
            visit(tool.toolSkins[i], int(i));
        const std::vector<ToolSkin>& sub = tool.subTool.toolSkins;
        for (size_t i = 0; i < sub.size(); ++i)
            visit(sub[i], int(i));
    }
}

ToolSkin* ToolSkinData::GetActiveSkin(ToolType toolType, bool isSubTool)
{
    for (Tool& tool : tools)
    {
        if (isSubTool)
            if (ToolSkin* skin = FirstIn(tool.subTool.toolSkins, ToolSkinState::Active, &toolType))
                return skin;
        if (ToolSkin* skin = FirstIn(tool.toolSkins, ToolSkinState::Active, &toolType))
            return skin;
    }
    return nullptr;
}

engine::GameObject* ToolSkinData::GetSkinObjectToShow(ToolType toolType)
{
    const ToolSkin* skin = GetActiveSkin(toolType, false);
    return skin ? skin->objectForToolUnlocked.Get() : nullptr;
}

ToolSkin* ToolSkinData::GetUnlockingToolSkin()
{
    for (Tool& tool : tools)
    {
        if (ToolSkin* skin = FirstIn(tool.subTool.toolSkins, ToolSkinState::Unlocking))
            return skin;
        if (ToolSkin* skin = FirstIn(tool.toolSkins, ToolSkinState::Unlocking))
            return skin;
    }
    return nullptr;
}

ToolSkin* ToolSkinData::GetSkinToUnlock()
{
    for (Tool& tool : tools)
    {
        // A skin that is already Unlocking is passed over here, so a second call marks a second
        // skin.
        ToolSkin* skin = FirstIn(tool.toolSkins, ToolSkinState::Locked);
        if (!skin)
            skin = FirstIn(tool.subTool.toolSkins, ToolSkinState::Locked);
        if (skin)
        {
            skin->toolSkinState = ToolSkinState::Unlocking;
            SavePrefsData();
            return skin;
        }
    }
    return nullptr;
}

void ToolSkinData::SetSkinActive(ToolSkin& toolSkin)
{
    engine::Debug::LogError("Activating SKIN...");
    // The old skin is demoted before the new one is promoted. If `toolSkin` is already Active, the
    // loop makes it Unlocked and the line after restores it; the other order would leave no skin
    // shown.
    for (Tool& tool : tools)
        for (ToolSkin& skin : toolSkin.isSubTool ? tool.subTool.toolSkins : tool.toolSkins)
            if (skin.toolType == toolSkin.toolType && skin.toolSkinState == ToolSkinState::Active)
                skin.toolSkinState = ToolSkinState::Unlocked;
    toolSkin.toolSkinState = ToolSkinState::Active;
    SavePrefsData();
    engine::EventsRecord::Write("skin", {{"tool", ToolTypeName(toolSkin.toolType)},
                                         {"skin", toolSkin.skinName},
                                         {"sub_tool", toolSkin.isSubTool}});
}

// The suffix comes from the skin's own isSubTool flag, not from the list it sits in, so the flag
// must agree with the list. Otherwise main skin 2 and sub-tool skin 2 of one type would share a
// key. Reordering a list hands stored states to other skins.
std::string ToolSkinData::SkinKey(const ToolSkin& skin, int index)
{
    return "ToolSkin_" + std::string(ToolTypeName(skin.toolType)) + "_SkinIndex" + std::to_string(index) +
           (skin.isSubTool ? "_Subtool_State" : "_State");
}

void ToolSkinData::LoadPrefsData()
{
    ForEachSkin(
        [](ToolSkin& skin, int index)
        {
            const int stored = engine::PlayerPrefs::GetInt(SkinKey(skin, index), int(skin.toolSkinState));
            // The bounds are the first and last enumerators: 3 loads as Unlocking, 4 or -1 is
            // logged and ignored. A state added after Unlocking needs a new upper bound.
            if (stored < int(ToolSkinState::Locked) || stored > int(ToolSkinState::Unlocking))
            {
                engine::Debug::LogError("ToolSkinData: " + SkinKey(skin, index) + " holds " + std::to_string(stored) +
                                        ", which is no skin state; the skin keeps its own");
                return;
            }
            skin.toolSkinState = ToolSkinState(stored);
        });
}

void ToolSkinData::SavePrefsData() const
{
    ForEachSkin([](const ToolSkin& skin, int index)
                { engine::PlayerPrefs::SetInt(SkinKey(skin, index), int(skin.toolSkinState)); });
}

void ToolSkinData::ClearData()
{
    ForEachSkin([](ToolSkin& skin, int index)
                { skin.toolSkinState = index == 0 ? ToolSkinState::Active : ToolSkinState::Locked; });
}

void ToolSkinData::UnlockAllSkins()
{
    ForEachSkin([](ToolSkin& skin, int index)
                { skin.toolSkinState = index == 0 ? ToolSkinState::Active : ToolSkinState::Unlocked; });
}
