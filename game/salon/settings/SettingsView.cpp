/*
 * Connects the settings screen's buttons to the sound, haptics and consent services. The widgets
 * live in a separate SettingsViewRefs component, which OnEnable and OnDisable use to add and
 * remove the same set of listeners. Display pushes the stored states into the switches, and each
 * switch handler carries a change back to its controller at once, so there is no save step on
 * close.
 */
#include "game/salon/settings/SettingsView.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/HapticsController.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/ui/SwitchButton.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/settings/SettingsViewRefs.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/consent/QuorvelGDPR.h"

namespace
{
void Punch(engine::Component* component)
{
    if (component)
        engine::DOPunchScale(*component->GetTransform(), engine::Vector3(0.1f), 0.1f, 1, 1.f);
}
} // namespace

// The buttons here play their own click and punch, so they take plain listeners.
void SettingsView::OnEnable()
{
    SettingsViewRefs* refs = m_Refs.Get();
    // Without the refs component nothing is wired, which is why the handlers below can use m_Refs
    // and their own button without testing them.
    if (!refs)
        return;
    if (refs->m_MusicButton)
        refs->m_MusicButton->OnStateChange.Add(this, &SettingsView::OnMusicChanged);
    if (refs->m_SoundsButton)
        refs->m_SoundsButton->OnStateChange.Add(this, &SettingsView::OnSoundsChanged);
    if (refs->m_HapticsButton)
        refs->m_HapticsButton->OnStateChange.Add(this, &SettingsView::OnHapticsChanged);
    if (refs->m_PrivacyPolicyButton)
        refs->m_PrivacyPolicyButton->onClick.Add(this, &SettingsView::OnPrivacyPolicy);
    if (refs->m_CloseButton)
        refs->m_CloseButton->onClick.Add(this, &SettingsView::OnClose);
}

// Each removal matches an addition in OnEnable, with the same button and handler; a new control
// has to be added to both.
void SettingsView::OnDisable()
{
    SettingsViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (refs->m_MusicButton)
        refs->m_MusicButton->OnStateChange.Remove(this, &SettingsView::OnMusicChanged);
    if (refs->m_SoundsButton)
        refs->m_SoundsButton->OnStateChange.Remove(this, &SettingsView::OnSoundsChanged);
    if (refs->m_HapticsButton)
        refs->m_HapticsButton->OnStateChange.Remove(this, &SettingsView::OnHapticsChanged);
    if (refs->m_PrivacyPolicyButton)
        refs->m_PrivacyPolicyButton->onClick.Remove(this, &SettingsView::OnPrivacyPolicy);
    if (refs->m_CloseButton)
        refs->m_CloseButton->onClick.Remove(this, &SettingsView::OnClose);
}

void SettingsView::Display()
{
    // The base screen is displayed first, and this happens even when the refs are missing; only
    // the switch states and the privacy button are then left as they were.
    BaseUIScreen::Display();
    SettingsViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (refs->m_MusicButton)
        refs->m_MusicButton->SetInitialState(SoundsController::BackgroundMusicState());
    if (refs->m_SoundsButton)
        refs->m_SoundsButton->SetInitialState(SoundsController::SoundEffectsState());
    if (refs->m_HapticsButton)
        refs->m_HapticsButton->SetInitialState(HapticsController::HapticsState());
    using QuorvelStudios::Suite::GDPR::QuorvelGDPR;
    // Visibility is set both ways on each display, so the button comes back or goes away if the
    // consent status has changed since the last time.
    ExtensionMethods::SetActive(refs->m_PrivacyPolicyButton,
                                QuorvelGDPR::Status() == QuorvelStudios::Suite::GDPR::UserStatus::Applies);
}

void SettingsView::OnMusicChanged()
{
    SwitchButton* music = m_Refs->m_MusicButton.Get();
    // The new state reaches the controller before the click is played, the reverse of the order
    // used for haptics.
    SoundsController::SetBackgroundMusicState(music->Switch());
    SoundsController::PlaySound(SoundType::ButtonClick);
    Punch(music);
}

// The click comes after the switch, so it is heard when effects come on and not when they go off.
void SettingsView::OnSoundsChanged()
{
    SwitchButton* sounds = m_Refs->m_SoundsButton.Get();
    SoundsController::SetSoundEffectsState(sounds->Switch());
    SoundsController::PlaySound(SoundType::ButtonClick);
    Punch(sounds);
}

void SettingsView::OnHapticsChanged()
{
    SwitchButton* haptics = m_Refs->m_HapticsButton.Get();
    // The click does not depend on the haptics state, so its place before the change makes no
    // difference to whether it is heard.
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticsController::SetHapticsState(haptics->Switch());
    Punch(haptics);
}

void SettingsView::OnPrivacyPolicy()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    // The consent dialog is requested first and the ads are hidden straight after, in the same
    // call, without waiting for the player's answer.
    QuorvelStudios::Suite::GDPR::QuorvelGDPR::Show();
    BK::SDKs::QuorvelKitAds::HideAdsForGDPR();
    Punch(m_Refs->m_PrivacyPolicyButton.Get());
}

void SettingsView::OnClose()
{
    // The screen is hidden before the cross promotion is requested; with no game manager, closing
    // still works and the promotion is skipped.
    Hide();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->ShowCrossPromo(CloseLabel);
}

void SettingsView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
}
