/*
 * Drives the in-level HUD: Awake binds the buttons once, Display fills the level caption and the
 * eyeliner dial, and ShowTool and HideTool slide the tool panels in and out. Button presses leave
 * as events, some passed on unchanged from a child panel, so callers bind to this view alone.
 * m_CurrentTool is the panel last shown, and ShowTool slides it away before it brings in the next
 * one. Update remembers the last touch and runs down the timer that ShowTool and TimerToShowText
 * set. Scene links are tested before use, so a HUD that lacks a part skips the matching step.
 */
#include "game/dayloop/ui/GameplayView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/core/ui/RoundScroller.h"
#include "game/dayloop/ui/DiyMakeupView.h"
#include "game/tools/eyemakeup/EyeLiner.h"
#include "game/tools/framework/AbstractProcedure.h"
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
    // The meter starts half full, before the first SetAngerMeter.
    if (AngerFiller)
        AngerFiller->SetFillAmount(0.5f);
    if (toolProgressFiller)
        toolProgressFiller->SetFillAmount(0.f);
    if (engine::Button* reset = m_ResetButton.Get())
        ExtensionMethods::AddListener(reset->onClick, *reset, [this] { OnResetButtonClicked(); });
    if (engine::Button* retry = m_RetryDailogueButton.Get())
        ExtensionMethods::AddListener(retry->onClick, *retry, [this] { OnRetryButtonClicked(); });
    // Relays the panel's (type, index) pair as it came: shade 2 arrives as (0, 2) here too.
    if (DiyMakeupView* makeup = m_MakeupView.Get())
        makeup->m_ToolMenuButtonClicked.Add([this](int type, int index) { m_ToolMenuButtonClicked.Invoke(type, index); });
    if (engine::Button* next = m_NextButton.Get())
        ExtensionMethods::AddListener(next->onClick, *next, [this] { NextButtonClickedEvent.Invoke(); });
}

void GameplayView::Update()
{
    // The position outlives the touch, so a pop-up raised after the finger has lifted still
    // appears where it last was.
    if (engine::Input::TouchCount() > 0)
    {
        m_LastTouch = engine::Input::GetTouch(0).position;
        m_Touched = true;
    }
    // The countdown stops at the first value of zero or below; TimerToShowText tests for above
    // zero, so a small negative rest counts as run out.
    if (timerToShowExpressions > 0.f)
        timerToShowExpressions -= engine::Time::DeltaTime();
}

void GameplayView::Display()
{
    if (m_NextButtonText)
        m_NextButtonText->SetText("NEXT");
    if (m_LevelText)
    {
        // Without a manager or its data the caption falls back to level 1.
        const GameManager* manager = Singleton<GameManager>::Instance();
        const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
        m_LevelText->SetText("LEVEL " + std::to_string(data ? data->m_LevelNumber : 1));
    }
    BuildEyelinerDial();
    // The shades are loaded only if the panel itself is switched on at this moment; switching it
    // on later through UpdateDiyMakeupState does not load them.
    if (DiyMakeupView* makeup = m_MakeupView.Get(); makeup && makeup->GetGameObject()->ActiveSelf())
        makeup->LoadData();
    BaseUIScreen::Display();
}

// Fills the dial with one item per eyeliner thumbnail, in list order, so an item's index is also
// the liner style passed to the tool. Without a dial, world or level set the dial stays as it was.
void GameplayView::BuildEyelinerDial()
{
    RoundScroller* dial = eyelinerRoundScroller.Get();
    const GameplayWorldRefs* world = gameplayWorldRefs.Get();
    if (!dial || !world || !world->m_EyebrowLevelsRefs)
        return;
    // Display can run more than once, so the dial is reset before it is given a fresh list.
    dial->Reset();
    std::vector<ScrollItemData> items;
    const auto& thumbnails = world->m_EyebrowLevelsRefs->EyeLinerThumbnails;
    // The dial keeps the callbacks after this method ends, so they hold a Ref to the world and
    // test it when called, not a plain pointer.
    const engine::Ref<GameplayWorldRefs> weakWorld(gameplayWorldRefs);
    for (size_t i = 0; i < thumbnails.size(); ++i)
        items.push_back({int(i), thumbnails[i], [weakWorld, i] {
                             // The eyeliner is looked up when an item is chosen, not when the dial
                             // is built, because the tool in use changes during play. If the Tool3
                             // procedure is absent, or its current tool is no EyeLiner, the choice
                             // has no effect.
                             const GameplayWorldRefs* live = weakWorld.Get();
                             const size_t slot = size_t(ToolType::Tool3);
                             AbstractProcedure* procedure =
                                 live && slot < live->m_Tools.size() ? live->m_Tools[slot].Get() : nullptr;
                             if (auto* liner = procedure ? dynamic_cast<EyeLiner*>(procedure->CurrentTool()) : nullptr)
                                 liner->OnEyeLinerChanged(int(i));
                         }});
    dial->InitializeUI(items, GameConst::EyelinerInitialIndex);
}

// Makes the given tool's panel the current one. The expression timer and the bar are set even when
// the tool has no panel; m_CurrentTool is then null and nothing slides in.
void GameplayView::ShowTool(ToolType tool)
{
    timerToShowExpressions = ToolShownExpressionDelay;
    if (engine::Transform* current = m_CurrentTool.Get())
        HideTool(*current);
    // Zero puts the bar at the start of this tool's section, not at the bar's beginning: for Tool2
    // that is 0.36.
    SetToolProgress(0.f, tool, false);
    const size_t index = size_t(tool);
    m_CurrentTool = index < m_ToolsMenu.size() ? m_ToolsMenu[index] : nullptr;
    engine::Transform* panel = m_CurrentTool.Get();
    if (!panel)
        return;
    // If the same tool is shown again, HideTool has just started a slide on this very panel.
    // Killing it keeps its end callback from switching the panel off again.
    engine::Tweens::Kill(panel);
    const Vector3 position = panel->LocalPosition();
    // The panel is moved down before it is switched on, so it is not seen for a frame at its final
    // place.
    panel->SetLocalPosition(position - Vector3(0.f, PanelDrop, 0.f));
    panel->GetGameObject()->SetActive(true);
    engine::DOLocalMove(*panel, position, PanelSlideSeconds).SetEase(engine::Ease::Linear);
}

// Slides a panel down and switches it off at the end. The slide outlasts this call, so the
// callback holds a Ref and does nothing if the panel has gone by then.
void GameplayView::HideTool(engine::Transform& panel)
{
    engine::Tweens::Kill(&panel);
    const Vector3 position = panel.LocalPosition();
    engine::DOLocalMove(panel, position - Vector3(0.f, PanelDrop, 0.f), PanelSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([weak = engine::Ref<engine::Transform>(&panel), position] {
            if (engine::Transform* live = weak.Get())
            {
                // Put back where it stood before the slide, since ShowTool takes the panel's own
                // position as the place to slide to.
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

// Switches the panels off at once, without a slide, and drops any slide still running.
void GameplayView::HideAllTools()
{
    for (const engine::Ref<engine::Transform>& panel : m_ToolsMenu)
        if (panel)
        {
            engine::Tweens::Kill(panel.Get());
            panel->GetGameObject()->SetActive(false);
        }
    // Cleared so that the next ShowTool has no former panel to slide out.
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

// The animate flag is not used: the bar receives the new value in one step.
void GameplayView::SetToolProgress(float toolProgress, ToolType toolType, bool /*animate*/)
{
    if (LevelProgressHandlerV2* bar = levelProgressHandler.Get())
        bar->SetCurrentTileProgress(ToolProgressOnBar(toolProgress, toolType));
}

engine::Vector2 GameplayView::PopUpPoint() const
{
    if (m_Touched)
        return m_LastTouch;
    return engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height())) * 0.5f;
}

// Only a timer still running, without force, gives false. True also comes back when there is no
// template to copy; the smile and the new waiting time have happened by then.
bool GameplayView::TimerToShowText(bool force)
{
    if (timerToShowExpressions > 0.f && !force)
        return false;
    if (CharacterControls* customer = GameConst::CurrentCharacter.Get(); customer && customer->m_Face)
        customer->m_Face->TempSmile();
    timerToShowExpressions = float(engine::Random::Range(GameConst::EmoticonsRandomTimeMin, GameConst::EmoticonsRandomTimeMax));
    if (expressionTextsAndEmoticons.empty())
        return true;
    // Indexing this way relies on Range leaving out its upper bound, and on the test for an empty
    // list above.
    const engine::GameObject* original =
        expressionTextsAndEmoticons[size_t(engine::Random::Range(0, int(expressionTextsAndEmoticons.size())))].Get();
    if (!original)
        return true;
    // The interface is drawn over the screen in pixels: the touch is where the pop-up goes.
    const engine::Vector2 at = PopUpPoint();
    engine::GameObject* popUp = engine::Instantiate(*original, GetTransform());
    // The copy is switched on explicitly, so a template may itself be kept inactive in the scene.
    popUp->SetActive(true);
    engine::Transform* transform = popUp->GetTransform();
    transform->SetPosition(engine::Vector3(at.x, at.y, 0.f));
    transform->SetRotation(engine::QuaternionIdentity);
    const engine::Vector3 local = transform->LocalPosition();
    // Only the local depth changes here; x and y are read back after the placing above so that the
    // touch position is kept.
    transform->SetLocalPosition(engine::Vector3(local.x, local.y, -200.f));
    // The target is a fixed height, not a distance: on a screen 2000 pixels high each pop-up ends
    // at y = 1100, so one that starts at 1500 moves to a lower y.
    engine::DOMoveY(*transform, float(engine::Screen::Height()) * PopUpRiseTo, PopUpSeconds).SetEase(engine::Ease::OutQuad);
    for (engine::Graphic* graphic : popUp->GetComponentsInChildren<engine::Graphic>(true))
        engine::DOFade(*graphic, 0.f, PopUpSeconds).SetEase(engine::Ease::OutQuad);
    // The lifetime of 2 seconds is longer than the 1.5 seconds of the move and the fade, so both
    // end before their object goes.
    engine::Object::Destroy(popUp, PopUpLifetime);
    return true;
}

// A button that is already showing is left as it is, including its interactable state. The animate
// flag is not used.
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
    // The flash runs as a routine of this object, so it is left out while the HUD is not active.
    if (GetGameObject()->ActiveInHierarchy())
        StartRoutine(ScreenFlash::Play(m_Flash, {0.75f, 0.25f, 0.55f}));
}

void GameplayView::UpdateDiyMakeupState(bool state)
{
    if (m_MakeupView)
        m_MakeupView->GetGameObject()->SetActive(state);
}

// Opens the dialogue and reveals its parts one after another. With all parts present the text
// appears at 0 s, the angry icon at 0.2 s and the button at 0.2 + 0.2 + 0.3 = 0.7 s. A call while
// the dialogue is open returns early, so the reveal does not restart.
void GameplayView::ShowRetryDialogue()
{
    engine::GameObject* dialogue = m_RetryDailogueObject.Get();
    if (!dialogue || dialogue->ActiveSelf())
        return;
    dialogue->SetActive(true);
    // The parts may still be showing from the last opening, so they are hidden before the sequence
    // brings them back.
    ExtensionMethods::SetActive(m_RetryDailogueOuchText, false);
    ExtensionMethods::SetActive(m_RetryDailogueAngryIcon, false);
    ExtensionMethods::SetActive(m_RetryDailogueButton, false);
    const auto punch = [](engine::Transform& part, float strength, float seconds) {
        return engine::DOPunchScale(part, engine::Vector3(strength), seconds, 4, 1.f).SetEase(engine::Ease::OutBack);
    };
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([this] { ExtensionMethods::SetActive(m_RetryDailogueOuchText, true); });
    // A missing part loses only its punch; the rest of the sequence still runs in order.
    if (m_RetryDailogueOuchText)
        sequence.Append(punch(*m_RetryDailogueOuchText->GetTransform(), 1.f, 0.2f));
    sequence.AppendCallback([this] { ExtensionMethods::SetActive(m_RetryDailogueAngryIcon, true); });
    if (m_RetryDailogueAngryIcon)
        sequence.Append(punch(*m_RetryDailogueAngryIcon->GetTransform(), 0.1f, 0.2f));
    sequence.AppendInterval(0.3f).AppendCallback([this] { ExtensionMethods::SetActive(m_RetryDailogueButton, true); });
    if (m_RetryDailogueButton)
        sequence.Append(punch(*m_RetryDailogueButton->GetTransform(), 0.05f, 0.1f));
    sequence.SetTarget(this);
}

void GameplayView::HideRetryDialogue()
{
    // Switching the dialogue off also lets the next ShowRetryDialogue past its test for an open
    // one.
    ExtensionMethods::SetActive(m_RetryDailogueObject, false);
}

void GameplayView::SetToolUI(int currentTool, int nextTool)
{
    // An index below zero or past the end of ToolsImages gives no picture instead of reading
    // outside the list.
    const auto picture = [this](int tool) {
        return tool >= 0 && size_t(tool) < ToolsImages.size() ? ToolsImages[size_t(tool)] : nullptr;
    };
    if (CurrentTool)
        CurrentTool->SetSprite(picture(currentTool));
    if (NextTool)
    {
        NextTool->GetGameObject()->SetActive(nextTool != -1);
        if (nextTool != -1)
            NextTool->SetSprite(picture(nextTool));
    }
}

// World position of the Next button, or the zero vector when there is no button.
engine::Vector3 GameplayView::ReturnNextButtonPos() const
{
    return m_NextButton ? m_NextButton->GetTransform()->Position() : engine::Vector3(0.f);
}

void GameplayView::PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip)
{
    if (!clip)
        return;
    // Each hit gets its own short-lived source, so hits in quick succession overlap instead of
    // cutting each other off. The holder is destroyed after the clip's length.
    engine::GameObject* holder = engine::GameObject::Create("HitSound", GetTransform());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    engine::Object::Destroy(holder, clip->Length());
}

void GameplayView::SetAngerMeter(float value)
{
    if (AngerFiller)
        AngerFiller->SetFillAmount(value);
}

// Hands each Ref of the view to remap, the base's first. A Ref member added to the class needs a
// line here as well; the sprites in ToolsImages are shared pointers and take no part.
void GameplayView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(gameplayWorldRefs);
    // Taken by reference so that remap works on the stored links and not on copies.
    for (engine::Ref<engine::Transform>& panel : m_ToolsMenu)
        remap(panel);
    remap(levelProgressHandler);
    remap(AngerFiller);
    remap(toolProgressFiller);
    remap(m_ResetButton);
    remap(m_NextButton);
    remap(m_NextButtonText);
    remap(m_Flash);
    remap(CurrentTool);
    remap(NextTool);
    for (engine::Ref<engine::GameObject>& popUp : expressionTextsAndEmoticons)
        remap(popUp);
    remap(m_LevelText);
    remap(m_FFTutorial);
    remap(m_FFTutorialText);
    remap(eyelinerRoundScroller);
    remap(m_MakeupView);
    remap(m_RetryDailogueObject);
    remap(m_RetryDailogueAngryIcon);
    remap(m_RetryDailogueOuchText);
    remap(m_RetryDailogueButton);
    remap(m_CurrentTool);
}
