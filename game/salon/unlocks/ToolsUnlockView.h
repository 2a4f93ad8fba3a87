#pragma once
#include "engine/core/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ToolUnlockData.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/dayloop/EventsManager.h"

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
}
class GameDataController;
class ToolRackPosition;
class ToolSkinData;
class ToolSkinView;
class ToolsUnlockRefs;
struct ToolSkin;

// Tool unlock progression: the level number becomes the percentage towards the next entry of
// the game data's tool-unlock list (once every tool is out, the level end appends skin rewards
// to it); at 100 % the reveal screen spins the new tool or skin in a burst of rays, and after it
// closes the model flies into its slot of the tools cabinet. At start-up it sets every cabinet
// slot locked or unlocked with the model of the tool's active skin.
//
// Note: P(n) is (n - prev) / (unlock - prev) x 100 in single precision, truncated; prev is the
// previous entry's level, 0 for the first. A table whose levels do not rise (a span of 0 or
// less) reads 100 from the entry's level on and 0 before it, never a division by zero.
// Every trimmer-family (Tool1) reveal and skin lands in the trimmer slot; the slot of a Tool1
// entry in the list stays hidden and still counts as unlocked.
class ToolsUnlockView : public BaseUIScreen
{
    ENGINE_COMPONENT(ToolsUnlockView)
public:
    static constexpr const char* Placement = "rv_tool_unlock";
    static constexpr const char* SkinHeadline = "NEW SKIN UNLOCKED";
    // The revealed model's spin, degrees a frame: from 15, down by 4 a second, to 5.
    static constexpr float StartSpin = 15.f;
    static constexpr float SettledSpin = 5.f;

    void Awake() override;
    void Update() override;
    void Initialize() override;
    void Display() override;

    // The index and both percentages from the level number.
    void UpdateToolsProgress();
    // The reveal when the percentage reached 100, and the tap-to-continue hint.
    void OnAnimationComplete();
    // Every entry of the game data's tool-unlock list has been revealed.
    bool AllToolsUnlocked() const;
    // The entry being worked towards; an all-zero record past the end of the list.
    ToolUnlockData CurrentToolToUnlockData() const;
    // Moves the revealed model into its cabinet slot: 0 when there is none to move, else 2.
    int ToolToClosetTransition();
    // The next reveal is this skin (a record of the live catalogue).
    void UpdateToolWithSkin(ToolSkin& skin);
    // The cabinet slot of the skin's tool shows it.
    void OnChangeActiveSkin(const ToolSkin& skin);
    // Fades every slot label from 1 - alpha to alpha.
    void SetTextAlpha(float alpha, float durration);

    void UnlockButtonClicked();
    void SkipButtonClicked();
    void OkButtonClicked();
    void ChangeCamera() {}

    // P(n) towards `entry` from the level `prev`.
    static float Percentage(int level, int prev, int unlockAtLevel);
    // The slot a reveal, a skin or a gift of `type` goes to.
    ToolRackPosition* SlotFor(ToolType type) const;
    ToolSkinData* Catalogue() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<ToolsUnlockRefs> m_Refs;
    std::vector<std::shared_ptr<engine::Sprite>> emptySprites;
    std::vector<engine::Ref<engine::GameObject>> toolsPhysicalObjects;
    std::vector<engine::Ref<ToolRackPosition>> toolsPositions;
    engine::Ref<ToolRackPosition> trimmerRackPositions;
    engine::Ref<engine::Transform> rackTransform;
    float currentToolsPercentage = 0.f;
    float currentToolLastPercentage = 0.f;
    int ToolsUnlocked = 0;
    bool isInitialized = false;
    std::vector<ToolUnlockData> toolsUnlockDataList;
    engine::Ref<engine::GameObject> tools;
    engine::Ref<engine::GameObject> toolViewHeader;
    int currentToolToUnlockIndex = 0;
    engine::Ref<engine::GameObject> currentUnlockedToolObject;
    float rotationMultiplier = 1.f;
    ToolSkin* toolSkin = nullptr;
    // Raised when the reveal screen closes: true after a watched video, false after skip.
    BoolEvent m_PlayToolCabinetAnimation;
    engine::Ref<GameDataController> m_GameData;
    // The skin picker that holds the live catalogue.
    engine::Ref<ToolSkinView> m_ToolSkinView;

private:
    const std::vector<ToolUnlockData>& List() const;
    void RefreshList();
    int LevelNumber() const;
    void OnUnlockVideo(bool watched);
    engine::Routine SkipButtonWait();
    void ResetTapToContinue();
};
