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
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine
class DiyMakeupView;
class GameplayWorldRefs;
class LevelProgressHandlerV2;
class RoundScroller;

// The HUD while a customer is treated: the level caption, the Next and reset buttons, one menu
// panel per tool that slides in while its tool is played (the eyeliner's holds a dial of liner
// styles), the progress bar, the anger meter, short expression pop-ups where the finger is, a
// retry dialogue and a white flash. Its buttons raise events that the in-level controller
// binds; it holds no game rules.
class GameplayView : public BaseUIScreen
{
    ENGINE_COMPONENT(GameplayView)
public:
    template <class... Args> class EventClass : public engine::Event<Args...>
    {
    };

    static constexpr float PanelSlideSeconds = 0.5f;
    static constexpr float PanelDrop = 1000.f;
    // A new tool gives the customer this long before her first pop-up.
    static constexpr float ToolShownExpressionDelay = 5.f;
    static constexpr float PopUpSeconds = 1.5f;
    static constexpr float PopUpLifetime = 2.f;
    // Where a pop-up floats to, as a share of the screen's height.
    static constexpr float PopUpRiseTo = 0.55f;

    void Awake() override;
    void Update() override;
    void Display() override;
    // The HUD opens without the base's punch.
    void AnimateOnOpen() override {}

    void ShowTool(ToolType tool);
    void HideTool(engine::Transform& panel);
    void HideCurrentToolUI();
    void HideAllTools();
    // Maps a tool's fraction onto the bar's old three-part scale for the current cell.
    void SetToolProgress(float toolProgress, ToolType toolType, bool animate);
    // When the expression timer has run out, or when forced: a brief smile and a pop-up at the
    // finger (the screen's centre before any touch); true when one was shown.
    bool TimerToShowText(bool force);
    void EnableNextButton(bool animate);
    void DisableNextButton();
    void ShowFlash();
    void UpdateDiyMakeupState(bool state);
    void SetAngerMeter(float value);
    // Once per opening: the "ouch" text, the angry face, then the button.
    void ShowRetryDialogue();
    void HideRetryDialogue();
    // The current and next tool's pictures; a next tool of -1 hides its picture.
    void SetToolUI(int currentTool, int nextTool);
    engine::Vector3 ReturnNextButtonPos() const;
    void PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip);
    void Reset() {}

    void OnResetButtonClicked() { m_ResetClicked.Invoke(); }
    void OnRetryButtonClicked() { m_RetryClicked.Invoke(); }
    void TaskCompleted() { m_SetNextTool.Invoke(); }

    // The value SetToolProgress passes on, for a fraction of the tool's work.
    static float ToolProgressOnBar(float toolProgress, ToolType toolType);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameplayWorldRefs> gameplayWorldRefs;
    // Indexed by ToolType.
    std::vector<engine::Ref<engine::Transform>> m_ToolsMenu;
    std::vector<std::shared_ptr<engine::Sprite>> ToolsImages;
    // Pop-up templates (texts and emoticons), each with an image that fades.
    std::vector<engine::Ref<engine::GameObject>> expressionTextsAndEmoticons;
    engine::Ref<LevelProgressHandlerV2> levelProgressHandler;
    engine::Ref<engine::Image> AngerFiller;
    engine::Ref<engine::Image> toolProgressFiller;
    engine::Ref<engine::Image> CurrentTool;
    engine::Ref<engine::Image> NextTool;
    engine::Ref<engine::Button> m_ResetButton;
    engine::Ref<engine::Button> m_NextButton;
    EventClass<> NextButtonClickedEvent;
    engine::Ref<engine::Text> m_NextButtonText;
    engine::Ref<engine::Image> m_Flash;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::GameObject> m_FFTutorial;
    engine::Ref<engine::Transform> m_FFTutorialText;
    engine::Ref<RoundScroller> eyelinerRoundScroller;
    engine::Ref<DiyMakeupView> m_MakeupView;
    engine::Ref<engine::GameObject> m_RetryDailogueObject;
    engine::Ref<engine::GameObject> m_RetryDailogueAngryIcon;
    engine::Ref<engine::GameObject> m_RetryDailogueOuchText;
    engine::Ref<engine::Button> m_RetryDailogueButton;
    EventClass<int, int> m_ToolMenuButtonClicked;
    EventClass<> m_ResetClicked;
    EventClass<> m_RetryClicked;
    EventClass<> m_SetNextTool;
    engine::Ref<engine::Transform> m_CurrentTool;
    float timerToShowExpressions = 0.f;

private:
    void BuildEyelinerDial();
    // Where the last touch was on screen; the centre before any.
    engine::Vector2 PopUpPoint() const;

    engine::Vector2 m_LastTouch{0.f};
    bool m_Touched = false;
};
