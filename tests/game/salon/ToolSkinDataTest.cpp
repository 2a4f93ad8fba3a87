/*
 * Checks the skin catalogue's rules: how a skin's key is built, how stored states override the
 * authored ones, which skin is active and in what order locked skins come up. Each test works on
 * its own catalogue from Authored(), so a change in one never reaches another. The tests that load
 * or change states hold a TestWorld while they do so. State changes are written to PlayerPrefs
 * under per-skin keys, which is how a second catalogue can pick up a choice made in the first.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/salon/ToolSkinData.h"

#include <gtest/gtest.h>

namespace
{
// The type and the sub-tool flag have to agree with the list the skin is put in, because SkinKey
// is given only the skin and its index.
ToolSkin Skin(const char* name, ToolType type, bool subTool, ToolSkinState state)
{
    ToolSkin skin;
    skin.skinName = name;
    skin.toolType = type;
    skin.isSubTool = subTool;
    skin.toolSkinState = state;
    return skin;
}

// Three families as the cabinet has them: trimmers with tweezer skins, the eye brush, the
// blackhead tweezer; each list's first skin active.
ToolSkinData Authored()
{
    ToolSkinData data;
    // The tweezer skins carry the trimmer's type, and only the flag keeps their keys apart: index
    // 0 gives ToolSkin_Tool1_SkinIndex0_State in the main list and
    // ToolSkin_Tool1_SkinIndex0_Subtool_State in the other.
    Tool trimmer{"Trimmer", ToolType::Tool1,
                 {Skin("Steel", ToolType::Tool1, false, ToolSkinState::Active), Skin("Gold", ToolType::Tool1, false, ToolSkinState::Locked)},
                 {"Tweezer",
                  {Skin("Silver", ToolType::Tool1, true, ToolSkinState::Active), Skin("Rose", ToolType::Tool1, true, ToolSkinState::Locked)}}};
    Tool brush{"Brush", ToolType::Tool2,
               {Skin("Pink", ToolType::Tool2, false, ToolSkinState::Active), Skin("Teal", ToolType::Tool2, false, ToolSkinState::Locked)},
               {}};
    // Shares its name with the trimmer's sub-tool; the type tells the two apart.
    Tool tweezer{"Tweezer", ToolType::Tool6,
                 {Skin("Steel", ToolType::Tool6, false, ToolSkinState::Active), Skin("Gold", ToolType::Tool6, false, ToolSkinState::Locked)},
                 {}};
    data.tools = {trimmer, brush, tweezer};
    return data;
}

TEST(ToolSkinData, KeysNameTheToolTypeTheIndexAndTheList)
{
    const ToolSkinData data = Authored();
    EXPECT_EQ(ToolSkinData::SkinKey(data.tools[1].toolSkins[1], 1), "ToolSkin_Tool2_SkinIndex1_State");
    EXPECT_EQ(ToolSkinData::SkinKey(data.tools[0].subTool.toolSkins[0], 0), "ToolSkin_Tool1_SkinIndex0_Subtool_State");
}

TEST(ToolSkinData, AFreshStoreShowsTheAuthoredStatesAndAChoiceSurvivesARestart)
{
    engine::TestWorld world;
    const ToolSkinData authored = Authored();
    ToolSkinData live = authored;
    live.LoadPrefsData();
    EXPECT_EQ(live.GetActiveSkin(ToolType::Tool6, false)->skinName, "Steel");

    // A list has one active skin, so making Gold active moves Steel down to Unlocked, not to
    // Locked.
    live.SetSkinActive(live.tools[2].toolSkins[1]);
    EXPECT_EQ(live.tools[2].toolSkins[0].toolSkinState, ToolSkinState::Unlocked);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ToolSkin_Tool6_SkinIndex1_State"), int(ToolSkinState::Active));

    engine::PlayerPrefs::Reopen();
    // Copied from the untouched catalogue, where Steel is active, so Gold can come only from the
    // store.
    ToolSkinData restarted = authored;
    restarted.LoadPrefsData();
    EXPECT_EQ(restarted.GetActiveSkin(ToolType::Tool6, false)->skinName, "Gold");
    // The authored asset keeps its defaults.
    EXPECT_EQ(authored.tools[2].toolSkins[0].toolSkinState, ToolSkinState::Active);
}

TEST(ToolSkinData, ASubToolRequestFallsBackToTheMainSkinAndActivatingOneKindLeavesTheOther)
{
    engine::TestWorld world;
    ToolSkinData data = Authored();
    EXPECT_EQ(data.GetActiveSkin(ToolType::Tool1, true)->skinName, "Silver");
    // Silver is now merely unlocked and Rose is locked, so the sub-tool list has no active skin
    // and the main list's Steel is returned.
    data.tools[0].subTool.toolSkins[0].toolSkinState = ToolSkinState::Unlocked;
    EXPECT_EQ(data.GetActiveSkin(ToolType::Tool1, true)->skinName, "Steel");

    data.SetSkinActive(data.tools[0].subTool.toolSkins[1]);
    EXPECT_EQ(data.GetActiveSkin(ToolType::Tool1, true)->skinName, "Rose");
    EXPECT_EQ(data.GetActiveSkin(ToolType::Tool1, false)->skinName, "Steel");
    // A type with no family gives null, so a caller has to check before using the result.
    EXPECT_EQ(data.GetActiveSkin(ToolType::Tool11, false), nullptr);
}

TEST(ToolSkinData, SkinsToUnlockComeInCatalogueOrderUntilNoneIsLocked)
{
    engine::TestWorld world;
    ToolSkinData data = Authored();
    // Main list before the sub-tool list within a family.
    const char* expected[][2] = {{"Trimmer", "Gold"}, {"Tweezer", "Rose"}, {"Brush", "Teal"}, {"Tweezer", "Gold"}};
    // The family name serves only the failure message. The first Tweezer is the trimmer's
    // sub-tool, the last the Tool6 family.
    for (const auto& [family, name] : expected)
    {
        // The call itself marks the skin as Unlocking, which is why the next call moves on to
        // another one.
        ToolSkin* skin = data.GetSkinToUnlock();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->skinName, name) << family;
        EXPECT_EQ(skin->toolSkinState, ToolSkinState::Unlocking);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ToolSkin_Tool2_SkinIndex1_State"), int(ToolSkinState::Unlocking));
    // Empties the store but not the catalogue in memory, so a write by the next call would show; a
    // search that finds nothing must write nothing.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(data.GetSkinToUnlock(), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ToolSkin_Tool1_SkinIndex0_State"));
    // The sub-tool list is searched first for the skin being unlocked.
    EXPECT_EQ(data.GetUnlockingToolSkin()->skinName, "Rose");
}

TEST(ToolSkinData, AStoredValueThatIsNoStateLeavesTheSkinAsAuthored)
{
    engine::TestWorld world;
    // 7 matches no state, so loading must ignore it and not cast it into the skin.
    engine::PlayerPrefs::SetInt("ToolSkin_Tool2_SkinIndex0_State", 7);
    ToolSkinData data = Authored();
    data.LoadPrefsData();
    EXPECT_EQ(data.tools[1].toolSkins[0].toolSkinState, ToolSkinState::Active);
    data.UnlockAllSkins();
    EXPECT_EQ(data.tools[1].toolSkins[1].toolSkinState, ToolSkinState::Unlocked);
    // Goes back to one active skin at the head of the list and the rest locked: Rose, unlocked by
    // the call above, is locked again.
    data.ClearData();
    EXPECT_EQ(data.tools[0].subTool.toolSkins[1].toolSkinState, ToolSkinState::Locked);
    EXPECT_EQ(data.tools[0].subTool.toolSkins[0].toolSkinState, ToolSkinState::Active);
}

} // namespace
