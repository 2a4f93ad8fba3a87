#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/ToolUnlockData.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/dayloop/EventsManager.h"

#include <vector>

class GameDataController;

// The tool-unlock screen and the state of the tools cabinet: the progress towards the next
// tool and how many tools are unlocked. Until the unlock progression comes it reports 0 % and
// no tool unlocked, so no level end offers a reveal.
class ToolsUnlockView : public BaseUIScreen
{
    ENGINE_COMPONENT(ToolsUnlockView)
public:
    void Initialize() override;
    void UpdateToolsProgress() {}
    // Every entry of the game data's tool-unlock list has been revealed.
    bool AllToolsUnlocked() const;
    // The entry being worked towards; an all-zero record past the end of the list.
    ToolUnlockData CurrentToolToUnlockData() const;
    // Moves the revealed model into its cabinet slot: 0 when there is none to move.
    int ToolToClosetTransition();
    // Fades the cabinet's slot labels; there are no labels without the cabinet.
    void SetTextAlpha(float alpha, float durration);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    float currentToolsPercentage = 0.f;
    float currentToolLastPercentage = 0.f;
    int ToolsUnlocked = 0;
    int currentToolToUnlockIndex = 0;
    std::vector<ToolUnlockData> toolsUnlockDataList;
    engine::Ref<engine::GameObject> toolViewHeader;
    engine::Ref<engine::GameObject> currentUnlockedToolObject;
    // Raised when the reveal screen closes: true after a watched video, false after skip.
    BoolEvent m_PlayToolCabinetAnimation;
    engine::Ref<GameDataController> m_GameData;
};
