/*
 * Runs a sliding settings panel from button events, with isPanelOpen as the one record of which
 * way it goes next. OnEnable wires the buttons to private handlers and OnDisable unwires them. The
 * handlers set the flag themselves, while OpenPanel and ClosePanel only play the tweens and switch
 * the environment through the game manager. SetIconAlphas cross-fades the two icons from a single
 * value, driven by both sequences.
 */
#include "game/salon/settings/MainMenuSettingsView.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/HapticsController.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/ui/SwitchButton.h"
#include "game/dayloop/GameManager.h"

namespace
{
// Gives a tapped control a short scale kick of 0.1 over 0.1 s; a null component is ignored.
void Punch(engine::Component* component)
{
    if (component)
        engine::DOPunchScale(*component->GetTransform(), engine::Vector3(0.1f), 0.1f, 1, 1.f);
}
} // namespace

void MainMenuSettingsView::Start()
{
    isPanelOpen = false;
    if (SwitchButton* haptics = m_HapticsButton.Get())
    {
        // The switch is loaded from the stored haptics state by writing its field, so UpdateState
        // must follow to bring the button in line with it.
        haptics->m_Switch = HapticsController::HapticsState();
        haptics->UpdateState();
    }
}

void MainMenuSettingsView::OnEnable()
{
    if (m_HapticsButton)
        m_HapticsButton->OnStateChange.Add(this, &MainMenuSettingsView::OnHapticsChanged);
    if (m_PrivacyPolicyButton)
        m_PrivacyPolicyButton->onClick.Add(this, &MainMenuSettingsView::OnPrivacyPolicy);
    if (m_SettingsActionButton)
        m_SettingsActionButton->onClick.Add(this, &MainMenuSettingsView::OnToggle);
    // A flag still set here means the component was disabled with the panel out, so it is cleared
    // and the closing slide is played on return.
    if (isPanelOpen)
    {
        isPanelOpen = false;
        ClosePanel();
    }
}

// Mirrors OnEnable handler for handler; a listener added there needs its removal here, or it would
// still be registered while the component is disabled.
void MainMenuSettingsView::OnDisable()
{
    if (m_HapticsButton)
        m_HapticsButton->OnStateChange.Remove(this, &MainMenuSettingsView::OnHapticsChanged);
    if (m_PrivacyPolicyButton)
        m_PrivacyPolicyButton->onClick.Remove(this, &MainMenuSettingsView::OnPrivacyPolicy);
    if (m_SettingsActionButton)
        m_SettingsActionButton->onClick.Remove(this, &MainMenuSettingsView::OnToggle);
}

void MainMenuSettingsView::OnToggle()
{
    if (isPanelOpen)
        ClosePanel();
    else
        OpenPanel();
    // The flag flips only after the branch has read it, because neither OpenPanel nor ClosePanel
    // changes it.
    isPanelOpen = !isPanelOpen;
    SoundsController::PlaySound(SoundType::ButtonClick);
}

// The two alphas add up to 1: a gear value of 0.25 leaves the cross at 0.75. Either icon may be
// missing.
void MainMenuSettingsView::SetIconAlphas(float gear)
{
    if (m_GearIcon)
        m_GearIcon->SetColor(ExtensionMethods::SetAlpha(m_GearIcon->GetColor(), gear));
    if (m_CrossIcon)
        m_CrossIcon->SetColor(ExtensionMethods::SetAlpha(m_CrossIcon->GetColor(), 1.f - gear));
}

void MainMenuSettingsView::OpenPanel()
{
    engine::Transform* gear = m_GearIcon ? m_GearIcon->GetTransform() : nullptr;
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Each slide starts the gear from the identity rotation, so the half turn does not depend on
    // where the previous one ended.
    if (gear)
        gear->SetLocalRotation(engine::QuaternionIdentity);
    if (m_SettingPanelRect)
        sequence.Append(engine::DOAnchorPosX(*m_SettingPanelRect, panelOpenPosition, 0.4f).SetEase(engine::Ease::OutQuad));
    if (gear)
        sequence.Join(engine::DOLocalRotate(*gear, engine::Vector3(0.f, 0.f, -180.f), 0.35f, engine::RotateMode::FastBeyond360)
                          .SetEase(engine::Ease::Linear));
    // The fade is placed at an absolute time: it runs from 0.3 to 0.4 s, ending with the 0.4 s
    // slide, so the gear is seen for most of its 0.35 s turn before the cross replaces it.
    sequence.Insert(0.3f, TweenExt::DOFloat(this, 1.f, 0.f, 0.1f, [this](float v) { SetIconAlphas(v); })
                              .SetEase(engine::Ease::Linear));
    sequence.SetTarget(this);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->DisableEnvironment();
}

void MainMenuSettingsView::ClosePanel()
{
    engine::Transform* gear = m_GearIcon ? m_GearIcon->GetTransform() : nullptr;
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (gear)
        gear->SetLocalRotation(engine::QuaternionIdentity);
    if (m_SettingPanelRect)
        sequence.Append(engine::DOAnchorPosX(*m_SettingPanelRect, ClosedPosition, 0.4f).SetEase(engine::Ease::OutQuad));
    if (gear)
        sequence.Join(engine::DOLocalRotate(*gear, engine::Vector3(0.f, 0.f, 180.f), 0.35f, engine::RotateMode::FastBeyond360)
                          .SetEase(engine::Ease::Linear));
    // Here the swap comes early, from 0.05 to 0.15 s, so the returning gear is visible for the
    // rest of its turn, which goes the opposite way from the opening one.
    sequence.Insert(0.05f, TweenExt::DOFloat(this, 0.f, 1.f, 0.1f, [this](float v) { SetIconAlphas(v); })
                               .SetEase(engine::Ease::Linear));
    sequence.SetTarget(this);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->EnableEnvironment();
}

void MainMenuSettingsView::OnHapticsChanged()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    // The button is used without a test because this handler is wired only to that button's own
    // event.
    HapticsController::SetHapticsState(m_HapticsButton->Switch());
    Punch(m_HapticsButton.Get());
}

void MainMenuSettingsView::OnPrivacyPolicy()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    Punch(m_PrivacyPolicyButton.Get());
    // ClosePanel leaves the flag alone, so it is cleared here; left true, the next tap on the gear
    // would close the panel again instead of opening it.
    isPanelOpen = false;
    ClosePanel();
}

void MainMenuSettingsView::ResetSettingsButtonPosition()
{
    if (m_SettingPanelRect)
        m_SettingPanelRect->SetAnchoredPosition({isPanelOpen ? -115.f : ClosedPosition, m_SettingPanelRect->AnchoredPosition().y});
}

void MainMenuSettingsView::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GearIcon);
    remap(m_CrossIcon);
    remap(m_SettingsActionButton);
    remap(m_SettingPanelRect);
    remap(m_HapticsButton);
    remap(m_PrivacyPolicyButton);
}
