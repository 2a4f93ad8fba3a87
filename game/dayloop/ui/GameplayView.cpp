#include "game/dayloop/ui/GameplayView.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameDataController.h"
#include "game/core/ui/ScreenFlash.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"

#include <algorithm>

using engine::Vector3;

void GameplayView::Awake()
{
    if (AngerFiller)
        AngerFiller->SetFillAmount(0.5f);
    if (toolProgressFiller)
        toolProgressFiller->SetFillAmount(0.f);
    if (engine::Button* reset = m_ResetButton.Get())
        ExtensionMethods::AddListener(reset->onClick, *reset, [this] { OnResetButtonClicked(); });
    if (engine::Button* next = m_NextButton.Get())
        ExtensionMethods::AddListener(next->onClick, *next, [this] { NextButtonClickedEvent.Invoke(); });
}

void GameplayView::Display()
{
    if (m_NextButtonText)
        m_NextButtonText->SetText("NEXT");
    if (m_LevelText)
    {
        const GameManager* manager = Singleton<GameManager>::Instance();
        const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
        m_LevelText->SetText("LEVEL " + std::to_string(data ? data->m_LevelNumber : 1));
    }
    BaseUIScreen::Display();
}

void GameplayView::ShowTool(ToolType tool)
{
    timerToShowExpressions = 5.f;
    if (engine::Transform* current = m_CurrentTool.Get())
        HideTool(*current);
    SetToolProgress(0.f, tool, false);
    const size_t index = size_t(tool);
    m_CurrentTool = index < m_ToolsMenu.size() ? m_ToolsMenu[index] : nullptr;
    engine::Transform* panel = m_CurrentTool.Get();
    if (!panel)
        return;
    engine::Tweens::Kill(panel);
    const Vector3 position = panel->LocalPosition();
    panel->SetLocalPosition(position - Vector3(0.f, PanelDrop, 0.f));
    panel->GetGameObject()->SetActive(true);
    engine::DOLocalMove(*panel, position, PanelSlideSeconds).SetEase(engine::Ease::Linear);
}

void GameplayView::HideTool(engine::Transform& panel)
{
    engine::Tweens::Kill(&panel);
    const Vector3 position = panel.LocalPosition();
    engine::DOLocalMove(panel, position - Vector3(0.f, PanelDrop, 0.f), PanelSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([weak = engine::Ref<engine::Transform>(&panel), position] {
            if (engine::Transform* live = weak.Get())
            {
                live->SetLocalPosition(position);
                live->GetGameObject()->SetActive(false);
            }
        });
}

void GameplayView::HideCurrentToolUI()
{
    if (engine::Transform* current = m_CurrentTool.Get())
        HideTool(*current);
}

void GameplayView::HideAllTools()
{
    for (const engine::Ref<engine::Transform>& panel : m_ToolsMenu)
        if (panel)
        {
            engine::Tweens::Kill(panel.Get());
            panel->GetGameObject()->SetActive(false);
        }
    m_CurrentTool = nullptr;
    if (LevelProgressHandlerV2* bar = levelProgressHandler.Get())
        bar->SetCurrentTileProgress(0.f);
}

float GameplayView::ToolProgressOnBar(float toolProgress, ToolType toolType)
{
    const float a = std::min(toolProgress, 1.f);
    const bool negative = toolProgress < 0.f;
    switch (toolType)
    {
    case ToolType::Tool1:
        return negative ? 0.f : 0.36f * a;
    case ToolType::Tool2:
        return negative ? 0.36f : 0.36f + 0.27f * a;
    case ToolType::Tool3:
    case ToolType::Tool4:
    case ToolType::Tool5:
        return negative ? 0.63f : 0.63f + 0.37f * a;
    default:
        return 0.f;
    }
}

void GameplayView::SetToolProgress(float toolProgress, ToolType toolType, bool /*animate*/)
{
    if (LevelProgressHandlerV2* bar = levelProgressHandler.Get())
        bar->SetCurrentTileProgress(ToolProgressOnBar(toolProgress, toolType));
}

bool GameplayView::TimerToShowText(bool /*force*/)
{
    return false;
}

void GameplayView::EnableNextButton(bool /*animate*/)
{
    engine::Button* next = m_NextButton.Get();
    if (!next || next->GetGameObject()->ActiveSelf())
        return;
    next->SetInteractable(true);
    next->GetGameObject()->SetActive(true);
}

void GameplayView::DisableNextButton()
{
    if (engine::Button* next = m_NextButton.Get())
        next->GetGameObject()->SetActive(false);
}

void GameplayView::ShowFlash()
{
    if (GetGameObject()->ActiveInHierarchy())
        StartRoutine(ScreenFlash::Play(m_Flash, {0.75f, 0.25f, 0.55f}));
}

void GameplayView::UpdateDiyMakeupState(bool state)
{
    if (m_MakeupView)
        m_MakeupView->SetActive(state);
}

void GameplayView::SetAngerMeter(float value)
{
    if (AngerFiller)
        AngerFiller->SetFillAmount(value);
}

void GameplayView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(gameplayWorldRefs);
    for (engine::Ref<engine::Transform>& panel : m_ToolsMenu)
        remap(panel);
    remap(levelProgressHandler);
    remap(AngerFiller);
    remap(toolProgressFiller);
    remap(m_ResetButton);
    remap(m_NextButton);
    remap(m_NextButtonText);
    remap(m_Flash);
    remap(m_LevelText);
    remap(m_MakeupView);
    remap(m_CurrentTool);
}
