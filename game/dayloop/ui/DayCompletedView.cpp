/*
 * Fills in and reveals the day-complete pop-up. Display writes the texts before the base class
 * shows the screen, so the reward multiplier has to be set by then. AnimateOnOpen first puts every
 * animated part back to its hidden state and then builds one sequence that brings the parts in,
 * the advert button well before the no-thanks button. Clicks are wired once in Awake and passed on
 * as two events, while advert loading results only repaint the advert button.
 */
#include "game/dayloop/ui/DayCompletedView.h"

#include "engine/math/Random.h"
#include "engine/platform/BlurBackdrop.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/ui/DayCompletedViewRefs.h"
#include "game/services/ads/AdsEventManager.h"
#include "game/services/ads/QuorvelKitAds.h"

using engine::Vector3;
using Ads = BK::SDKs::QuorvelKitAds;

namespace
{
template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

// Does nothing without a game manager or a place to play at, so callers can pass an unset link's
// pointer.
void PlayConfettiAt(const engine::Transform* at)
{
    if (GameManager* manager = Singleton<GameManager>::Instance(); manager && at)
        manager->PlayConfetti(at->Position());
}
} // namespace

void DayCompletedView::Awake()
{
    DayCompletedViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (engine::Button* noThanks = refs->m_NoThanksButton.Get())
        ExtensionMethods::AddListener(noThanks->onClick, *noThanks, [this] { OnCollectButtonClicked(); });
    if (engine::Button* ads = refs->m_AdCollectButton.Get())
        ExtensionMethods::AddListener(ads->onClick, *ads, [this] { OnAdsButtonClicked(); });
}

void DayCompletedView::Initialize()
{
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_GameData = manager->m_GameData;
}

void DayCompletedView::UpdateView()
{
    DayCompletedViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    const int jar = m_GameData ? m_GameData->DayCompleteTipCash() : 0;
    std::string cash = "$";
    // A jar of 35 with multiplier 2 reads $70; without game data the offer reads $0.
    cash += std::to_string(jar * m_RewardMultiplier);
    ExtensionMethods::SetText(refs->m_CashText, std::move(cash));
    // The next customer is loaded already: her day is the new one.
    const GameManager* manager = Singleton<GameManager>::Instance();
    // When the manager is on day 4, the title names day 3.
    const int day = manager ? manager->GetDay() - 1 : 0;
    ExtensionMethods::SetText(refs->m_DayCompleteText, "DAY " + std::to_string(day) + " COMPLETE!");
}

void DayCompletedView::Display()
{
    UpdateView();
    BaseUIScreen::Display();
    DayCompletedViewRefs* refs = m_Refs.Get();
    if (GameManager* manager = Singleton<GameManager>::Instance(); manager && refs)
        manager->OnEntryGUI(refs->m_BgImage.Get(), refs->m_TopSection.Get(), refs->m_MidSection.Get(),
                            refs->m_BottomSection.Get());
    AdsEventManager::RewardedVideoViewOpenEvent.Invoke();
}

void DayCompletedView::AnimateOnOpen()
{
    BaseUIScreen::AnimateOnOpen();
    DayCompletedViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    // Everything the sequence reveals is hidden or shrunk to nothing first, so opening the pop-up
    // a second time plays from the start.
    SetShown(refs->m_AdCollectButton, false);
    SetShown(refs->m_NoThanksButton, false);
    SetShown(refs->m_CashEffectObject, false);
    SetShown(refs->m_LoadingSpinner, false);
    SetShown(refs->m_Confetti, false);
    if (refs->m_CashContainer)
        refs->m_CashContainer->SetLocalScale(Vector3(0.f));
    if (refs->m_CashEffectObject)
        refs->m_CashEffectObject->SetLocalScale(Vector3(0.f));
    // The content is off when the blur is captured and comes back with the sequence's first
    // callback, 0.1 s later.
    SetShown(m_UIObject, false);
    if (engine::BlurBackdrop* blur = refs->m_BlurScreen.Get(); blur && blur->IsActiveAndEnabled())
        blur->Capture();
    // Sets the look from what is known now; the load callbacks change it if a video arrives or
    // fails while the pop-up is open.
    PaintAdButton(Ads::IsRewardedAdReady());
    // The jar's turn loops without end, so one left from an earlier opening is ended here before
    // the sequence starts another.
    if (engine::Transform* jar = refs->m_JarContainer.Get())
    {
        engine::Tweens::Kill(jar);
        jar->SetLocalRotation(engine::QuaternionIdentity);
    }

    // The callbacks run up to several seconds later, so each looks the references up again and
    // gives up if they are gone.
    const engine::Ref<DayCompletedViewRefs> weak(refs);
    // With all parts linked, the steps run 0.1 s of waiting, 0.4 s for the cash and 0.15 s for the
    // effect, which puts the advert button at 0.65 s. A missing part drops its step and brings the
    // later ones forward.
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(0.1f).AppendCallback([this, weak] {
        DayCompletedViewRefs* live = weak.Get();
        if (!live)
            return;
        PlayConfettiAt(live->m_CashContainer.Get());
        if (engine::ParticleSystem* confetti = live->m_Confetti.Get())
        {
            confetti->GetGameObject()->SetActive(true);
            confetti->Play(true);
        }
        SetShown(m_UIObject, true);
    });
    if (refs->m_CashContainer)
        sequence.Append(engine::DOScale(*refs->m_CashContainer, 1.f, 0.4f).SetEase(engine::Ease::OutBack));
    sequence.AppendCallback([weak] {
        DayCompletedViewRefs* live = weak.Get();
        if (!live)
            return;
        SetShown(live->m_CashEffectObject, true);
        PlayConfettiAt(live->m_CashEffectObject.Get());
        // A full turn ends at the orientation it began with, so it is added about the local axis
        // instead of being aimed at as a target angle. Incremental loops carry on from there, one
        // round in 8 s.
        if (engine::Transform* rays = live->m_RaysObject.Get())
            engine::DOLocalRotate(*rays, Vector3(0.f, 0.f, -360.f), 8.f, engine::RotateMode::LocalAxisAdd)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
        if (engine::Transform* jar = live->m_JarContainer.Get())
            engine::DOLocalRotate(*jar, Vector3(0.f, 360.f, 0.f), 8.f, engine::RotateMode::LocalAxisAdd)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
    });
    if (refs->m_CashEffectObject)
        sequence.Append(engine::DOScale(*refs->m_CashEffectObject, 1.f, 0.15f).SetEase(engine::Ease::Linear));
    sequence.AppendCallback([weak] {
        DayCompletedViewRefs* live = weak.Get();
        if (!live)
            return;
        if (live->m_AdCollectButton)
            PlayConfettiAt(live->m_AdCollectButton->GetTransform());
        SetShown(live->m_AdCollectButton, true);
        SetShown(live->m_LoadingSpinner, true);
        if (engine::Transform* spinner = live->m_LoadingSpinner.Get())
        {
            engine::Tweens::Kill(spinner);
            spinner->SetLocalRotation(engine::QuaternionIdentity);
            engine::DOLocalRotate(*spinner, Vector3(0.f, 0.f, -360.f), 4.f, engine::RotateMode::LocalAxisAdd)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
        }
    });
    // The button is still hidden while the sequence is being built; the punch plays only after the
    // callback before it has switched the button on.
    if (refs->m_AdCollectButton)
        sequence.Append(engine::DOPunchScale(*refs->m_AdCollectButton->GetTransform(), Vector3(0.1f), 0.25f, 1, 1.f));
    // The wait starts when the 0.25 s punch ends, so with all parts linked the no-thanks button
    // appears about 4.4 to 5.9 s after opening.
    sequence.AppendInterval(engine::Random::Range(3.5f, 5.f)).AppendCallback([weak] {
        if (DayCompletedViewRefs* live = weak.Get())
        {
            SetShown(live->m_LoadingSpinner, false);
            SetShown(live->m_NoThanksButton, true);
        }
    });
    // Makes this component the sequence's target, so that killing tweens by this target reaches
    // the whole reveal.
    sequence.SetTarget(this);
}

void DayCompletedView::OnAdsButtonClicked()
{
    // Set before the event goes out, so listeners already see the flag.
    isRewardedButtonClicked = true;
    OnAdsButtonClickEvent.Invoke();
}

void DayCompletedView::PaintAdButton(bool ready)
{
    DayCompletedViewRefs* refs = m_Refs.Get();
    engine::Button* button = refs ? refs->m_AdCollectButton.Get() : nullptr;
    // A missing references object, button or image leaves the look as it is.
    if (auto* image = button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr)
        ready ? ExtensionMethods::SetEnabledColor(*image) : ExtensionMethods::SetDisabledColor(*image);
}

void DayCompletedView::RewardedVideoLoaded(const std::string& /*msg*/)
{
    PaintAdButton(true);
}

void DayCompletedView::RewardedVideoLoadFailed(const std::string& /*msg*/, int /*errorCode*/)
{
    PaintAdButton(false);
}

void DayCompletedView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
    remap(m_GameData);
}
