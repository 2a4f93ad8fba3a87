/*
 * Runs the cross-promotion dialogue as animator states and delayed calls. Start connects the
 * buttons, Display clears the closing latch and schedules the opening state, and the support
 * buttons schedule that state again. Accept, welcome and no-thanks each have to win the latch
 * through BeginClosing, then enter a closing state at once and call Hide after a delay. The
 * buttons and the animator are reached through Refs, so a view without Refs shows no state and
 * answers no button.
 */
#include "game/services/crosspromo/RingmoorCrossPromoView.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/render3d/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/GameDataController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/settings/ServicesSettings.h"

void RingmoorCrossPromoView::RegisterButtonEvents()
{
    RingmoorCrossPromoViewRefs* refs = Refs.Get();
    if (!refs)
    {
        engine::Debug::LogError("RingmoorCrossPromoView has no Refs");
        return;
    }
    refs->m_AcceptButton->onClick.Add(this, &RingmoorCrossPromoView::OnAcceptButtonClicked);
    refs->m_NoThanksButton->onClick.Add(this, &RingmoorCrossPromoView::OnNoThanksButtonClicked);
    refs->m_WelcomeButton->onClick.Add(this, &RingmoorCrossPromoView::OnWelcomeButtonClicked);
    refs->m_SupButton->onClick.Add(this, &RingmoorCrossPromoView::OnSupButtonClicked);
    refs->m_SupButton2->onClick.Add(this, &RingmoorCrossPromoView::OnSupButton2Clicked);
}

void RingmoorCrossPromoView::UnRegisterButtonEvents()
{
    RingmoorCrossPromoViewRefs* refs = Refs.Get();
    // Without Refs there is no button to reach, so this returns quietly; registration has already
    // logged the error.
    if (!refs)
        return;
    refs->m_AcceptButton->onClick.Remove(this, &RingmoorCrossPromoView::OnAcceptButtonClicked);
    refs->m_NoThanksButton->onClick.Remove(this, &RingmoorCrossPromoView::OnNoThanksButtonClicked);
    refs->m_WelcomeButton->onClick.Remove(this, &RingmoorCrossPromoView::OnWelcomeButtonClicked);
    refs->m_SupButton->onClick.Remove(this, &RingmoorCrossPromoView::OnSupButtonClicked);
    refs->m_SupButton2->onClick.Remove(this, &RingmoorCrossPromoView::OnSupButton2Clicked);
}

void RingmoorCrossPromoView::Display()
{
    BaseUIScreen::Display();
    // The latch survives a close, so without this reset a second Display would leave accept,
    // welcome and no-thanks without effect.
    m_Closing = false;
    ShowConcentView();
}

void RingmoorCrossPromoView::ShowConcentView()
{
    if (GameManager* manager = m_GameManager.Get())
        manager->SetBackgroundBlur(true);
    TweenExt::DOInvoke(this, OpeningDelay, [this] { EnterState(OpenState); });
}

void RingmoorCrossPromoView::OnSupButtonClicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    ShowConcentView();
}

void RingmoorCrossPromoView::OnSupButton2Clicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    ShowConcentView();
}

void RingmoorCrossPromoView::OnAcceptButtonClicked()
{
    // The latch is taken before anything else, so a second press during the hide delay neither
    // opens the link again nor schedules another Hide.
    if (!BeginClosing())
        return;
    SoundsController::PlaySound(SoundType::ButtonClick);
    // A rejected link is only logged, and the dialogue closes in the same way.
    OpenRingmoorStore();
    EnterState(CloseWelcomeState);
    TweenExt::DOInvoke(this, WelcomeHideDelay, [this] { Hide(); });
}

void RingmoorCrossPromoView::OnWelcomeButtonClicked()
{
    if (!BeginClosing())
        return;
    SoundsController::PlaySound(SoundType::ButtonClick);
    EnterState(CloseWelcomeState);
    TweenExt::DOInvoke(this, WelcomeHideDelay, [this] { Hide(); });
}

void RingmoorCrossPromoView::OnNoThanksButtonClicked()
{
    if (!BeginClosing())
        return;
    SoundsController::PlaySound(SoundType::ButtonClick);
    EnterState(RefuseState);
    // The refusal state gets a delay of 0.5 before Hide, against 0.3 for the welcome close.
    TweenExt::DOInvoke(this, RefuseHideDelay, [this] { Hide(); });
}

void RingmoorCrossPromoView::OpenRingmoorStore()
{
    // The link is outside input: only a checked https link reaches the system's opener.
    const std::string& link = ServicesSettings::Current().store_link;
    if (!ServicesSettings::IsValidStoreLink(link))
    {
        engine::Debug::LogWarning("RingmoorCrossPromoView: no valid store link in the services settings; nothing opened");
        return;
    }
    engine::Application::OpenURL(link);
}

void RingmoorCrossPromoView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
    remap(m_GameManager);
    remap(m_GameData);
}

bool RingmoorCrossPromoView::BeginClosing()
{
    if (m_Closing)
        return false;
    m_Closing = true;
    return true;
}

void RingmoorCrossPromoView::EnterState(const char* state)
{
    // The zero transition time switches the state without a blend. A missing animator loses only
    // the animation: the delayed Hide of a closing button does not depend on it.
    if (RingmoorCrossPromoViewRefs* refs = Refs.Get(); refs && refs->m_UiAnimator)
        refs->m_UiAnimator->CrossFade(state, 0.f, 0);
}
