#pragma once
#include "game/salon/ToolSkin.h"

#include <string>
#include <vector>

// The tool skin catalogue: the families of the tools cabinet in ToolName order, each with its
// main skins and its sub-tool's skins, and the state of every skin. The authored asset holds
// the default states; at start-up the game manager hands the skin picker a copy of it and loads
// the stored states into the copy, which every reader and writer then shares.
//
// Each skin's state is stored under "ToolSkin_<ToolType name>_SkinIndex<i>_State" (main list)
// or "..._Subtool_State" (sub-tool list), i its index in its own list.
class ToolSkinData
{
public:
    // The shown skin of the tool of `toolType`: per family, the sub-tool list first when
    // `isSubTool` (falling back to the same family's main list), else the main list; none
    // when no family has an Active skin of that type.
    ToolSkin* GetActiveSkin(ToolType toolType, bool isSubTool);
    // The active main skin's cabinet model, or none.
    engine::GameObject* GetSkinObjectToShow(ToolType toolType);
    // The first Unlocking skin, sub-tool lists before main lists.
    ToolSkin* GetUnlockingToolSkin();
    // Moves the first Locked skin (main lists before sub-tool lists) to Unlocking, saves and
    // returns it; none, and nothing written, when every skin is owned.
    ToolSkin* GetSkinToUnlock();
    // Makes the skin the shown one of its tool type and kind (main or sub-tool), whatever its
    // state was, and saves.
    void SetSkinActive(ToolSkin& toolSkin);

    // Stored states, with each skin's current state as the default.
    void LoadPrefsData();
    void SavePrefsData() const;
    // Maintenance of the asset, unsaved: each list's first skin Active, the others Locked
    // (ClearData) or Unlocked (UnlockAllSkins).
    void ClearData();
    void UnlockAllSkins();

    static std::string SkinKey(const ToolSkin& skin, int index);

    std::vector<Tool> tools;

private:
    // Every list in the order of load and save: each family's main list, then its sub-tool list.
    template <class F> void ForEachSkin(F&& visit);
    template <class F> void ForEachSkin(F&& visit) const;
};
