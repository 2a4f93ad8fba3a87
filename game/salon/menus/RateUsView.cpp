/*
 * Runs the rating prompt from opening to answer. Button listeners live only while the view is
 * enabled: OnEnable adds them and OnDisable clears them. Opening hides No thanks and starts the
 * spinner, and a delayed call later swaps the two. Either answer stores 0 under RatingMenuKey and
 * hides the view.
 */
#include "game/salon/menus/RateUsView.h"

#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/render3d/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/TweenExt.h"
#include "game/salon/menus/RateUsViewRefs.h"

#include <string>

void RateUsView::OnEnable()
{
    RateUsViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (engine::Button* accept = refs->m_AcceptButton.Get())
        ExtensionMethods::AddListener(accept->onClick, *accept, [this] { OnAccept(); });
    if (engine::Button* noThanks = refs->m_NoThanksButton.Get())
        ExtensionMethods::AddListener(noThanks->onClick, *noThanks, [this] { OnNoThanks(); });
}

// Without this clearing, each new enabling would add another listener and one click would answer
// several times.
void RateUsView::OnDisable()
{
    RateUsViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    if (refs->m_AcceptButton)
        refs->m_AcceptButton->onClick.RemoveAllListeners();
    if (refs->m_NoThanksButton)
        refs->m_NoThanksButton->onClick.RemoveAllListeners();
}

// Restarts the smiley's animation from its beginning at a random speed between 0.9 and 1.1.
void RateUsView::Display()
{
    BaseUIScreen::Display();
    RateUsViewRefs* refs = m_Refs.Get();
    engine::Animator* smiley = refs ? refs->m_SmileyAnimator.Get() : nullptr;
    if (!smiley)
        return;
    // Set afresh at each showing, so the pulse never drifts away from its own pace.
    smiley->SetSpeed(1.f + engine::Random::Range(-0.1f, 0.1f));
    smiley->Play("HeartAnimation", 0, 0.f);
}

void RateUsView::AnimateOnOpen()
{
    // A showing's hold-back starts afresh, whatever the last showing left pending.
    engine::Tweens::Kill(this);
    BaseUIScreen::AnimateOnOpen();
    RateUsViewRefs* refs = m_Refs.Get();
    if (!refs)
        return;
    ExtensionMethods::SetActive(refs->m_NoThanksButton, false);
    if (engine::GameObject* spinner = refs->m_SpinnerObject.Get())
    {
        spinner->SetActive(true);
        engine::Tweens::Kill(spinner->GetTransform());
        // A relative full turn every 4 s, repeated without end, gives a steady 90 degrees per
        // second. It never finishes by itself, so the delayed call below has to kill it.
        engine::DOLocalRotate(*spinner->GetTransform(), engine::Vector3(0.f, 0.f, -360.f), 4.f, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    TweenExt::DOInvoke(this, NoThanksDelay, [this] {
        // The references are read again because they may have gone during the delay.
        RateUsViewRefs* live = m_Refs.Get();
        if (!live)
            return;
        ExtensionMethods::SetActive(live->m_NoThanksButton, true);
        if (engine::GameObject* spinner = live->m_SpinnerObject.Get())
        {
            engine::Tweens::Kill(spinner->GetTransform());
            spinner->SetActive(false);
        }
    });
}

void RateUsView::OnAccept()
{
    // The answer is recorded before control passes to the store.
    engine::PlayerPrefs::SetInt(RatingMenuKey, 0);
    std::string link = StoreLink;
    // Replaces the three characters of "{0}" with the application's identifier. StoreLink must
    // contain that mark: if it were not found, replace would throw.
    link.replace(link.find("{0}"), 3, engine::Application::Identifier());
    engine::Application::OpenURL(link);
    Hide();
}

void RateUsView::OnNoThanks()
{
    engine::PlayerPrefs::SetInt(RatingMenuKey, 0);
    Hide();
}

void RateUsView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
}
