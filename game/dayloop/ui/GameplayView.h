#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ToolType.h"
#include "game/core/ui/BaseUIScreen.h"

#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine
class GameplayWorldRefs;
class LevelProgressHandlerV2;

// The HUD while a customer is treated: the level caption, the Next and reset buttons, one menu
// panel per tool that slides in while its tool is played, the progress bar and the anger meter.
// Its buttons raise events that the in-level controller binds; it holds no game rules.
class GameplayView : public BaseUIScreen
{
    ENGINE_COMPONENT(GameplayView)
public:
    template <class... Args> class EventClass : public engine::Event<Args...>
    {
    };

    static constexpr float PanelSlideSeconds = 0.5f;
    static constexpr float PanelDrop = 1000.f;

    void Awake() override;
    void Display() override;
    // The HUD opens without the base's punch.
    void AnimateOnOpen() override {}

    void ShowTool(ToolType tool);
    void HideTool(engine::Transform& panel);
    void HideCurrentToolUI();
    void HideAllTools();
    // Maps a tool's fraction onto the bar's old three-part scale for the current cell.
    void SetToolProgress(float toolProgress, ToolType toolType, bool animate);
    // The expression pop-ups come with the rest of the HUD: no pop-up is shown.
    bool TimerToShowText(bool force);
    void EnableNextButton(bool animate);
    void DisableNextButton();
    void ShowFlash();
    void UpdateDiyMakeupState(bool state);
    void SetAngerMeter(float value);

    void OnResetButtonClicked() { m_ResetClicked.Invoke(); }
    void OnRetryButtonClicked() { m_RetryClicked.Invoke(); }
    void TaskCompleted() { m_SetNextTool.Invoke(); }

    // The value SetToolProgress passes on, for a fraction of the tool's work.
    static float ToolProgressOnBar(float toolProgress, ToolType toolType);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameplayWorldRefs> gameplayWorldRefs;
    // Indexed by ToolType.
    std::vector<engine::Ref<engine::Transform>> m_ToolsMenu;
    engine::Ref<LevelProgressHandlerV2> levelProgressHandler;
    engine::Ref<engine::Image> AngerFiller;
    engine::Ref<engine::Image> toolProgressFiller;
    engine::Ref<engine::Button> m_ResetButton;
    engine::Ref<engine::Button> m_NextButton;
    EventClass<> NextButtonClickedEvent;
    engine::Ref<engine::Text> m_NextButtonText;
    engine::Ref<engine::Image> m_Flash;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::GameObject> m_MakeupView;
    EventClass<int, int> m_ToolMenuButtonClicked;
    EventClass<> m_ResetClicked;
    EventClass<> m_RetryClicked;
    EventClass<> m_SetNextTool;
    engine::Ref<engine::Transform> m_CurrentTool;
    float timerToShowExpressions = 0.f;
};
