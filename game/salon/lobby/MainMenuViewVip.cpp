// The lobby's VIP offer: the presentation (banners, a stamped logo with a flash, turning rays),
// the serve button's video and its idle loop, and the skip.
#include "game/salon/lobby/MainMenuView.h"

#include "engine/log/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/TweenExt.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/services/ads/QuorvelKitAds.h"

using engine::Vector3;

namespace
{
// Banner positions are mirrored: the left one slides from -400 to 40 and the right one from 400 to
// -40, so each ends slightly past the centre line.
constexpr float kBannerOut = 400.f;
constexpr float kBannerIn = 40.f;
// The shine sweeps from this value to its opposite, -400 to 400.
constexpr float kShineRest = -400.f;
constexpr float kLogoStartScale = 2.f;

template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

void SetLocalX(engine::Transform* transform, float x)
{
    if (!transform)
        return;
    Vector3 position = transform->LocalPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}

// Gives null for an empty link and also for a transform that is not a RectTransform, so callers
// check before moving it.
engine::RectTransform* RectOf(const engine::Ref<engine::Button>& button)
{
    return button ? dynamic_cast<engine::RectTransform*>(button->GetTransform()) : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::Button>& button)
{
    return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}
} // namespace

void MainMenuView::SetBonusTexts()
{
    MainMenuRefs* refs = Refs.Get();
    const GameDataController* data = m_GameData.Get();
    if (!refs)
        return;
    // Missing data gives a bonus of 0. A bonus of 50 reads BONUS $50, with the amount in yellow.
    ExtensionMethods::SetText(refs->bonusCash, "BONUS <color=yellow>$" + std::to_string(data ? data->VIPCustomerCashBonus : 0) +
                                                   "</color>");
    SetShown(refs->diamondsContainer, GameConst::IsDiamondUpgradesMetaFile);
    if (GameConst::IsDiamondUpgradesMetaFile)
    {
        std::string diamonds = "+";
        diamonds += std::to_string(data ? data->VIPCustomerDiamondBonus() : 0);
        ExtensionMethods::SetText(refs->bonusDiamonds, std::move(diamonds));
    }
}

// With false it puts the offer back to its starting state at once, whoever the customer is; with
// true it plays the presentation. The true branch does not set the starting positions itself, so
// the reset has to come first, as HideForWalkIn does it for both seating routines.
void MainMenuView::PlayVIPEnterAnimation(bool flag)
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    engine::Image* logo = refs->vipLogo.Get();
    if (!flag)
    {
        SetVIPBackgroundBlur(false);
        SetShown(refs->m_SettingsButton, true);
        if (engine::RectTransform* tools = RectOf(refs->m_ToolsButton))
            tools->SetAnchoredPosition({0.f, tools->AnchoredPosition().y});
        SetLocalX(refs->vipBannerLeft.Get(), -kBannerOut);
        SetLocalX(refs->vipBannerRight.Get(), kBannerOut);
        SetShown(refs->rays, false);
        m_RaysTurn.Kill();
        if (logo)
        {
            logo->GetGameObject()->SetActive(false);
            // The logo waits enlarged and fully transparent, so the next presentation can stamp it
            // down from scale 2 to 0.4 while it fades in.
            logo->GetTransform()->SetLocalScale(Vector3(kLogoStartScale));
            logo->SetColor(ExtensionMethods::SetAlpha(logo->GetColor(), 0.f));
        }
        // Killing the loop leaves the shine wherever the sweep had taken it, so it is moved back
        // by hand.
        if (vipButtonIdleSequence.IsActive())
        {
            vipButtonIdleSequence.Kill();
            vipButtonIdleSequence = {};
            SetShineAtRest();
        }
        return;
    }

    SetShown(refs->m_StartBtn, false);
    SetVIPBackgroundBlur(true);
    SetShown(refs->m_SettingsButton, false);
    if (engine::RectTransform* tools = RectOf(refs->m_ToolsButton))
        engine::DOAnchorPosX(*tools, 100.f, 0.3f).SetEase(engine::Ease::OutQuad).SetTarget(this);
    if (logo)
        logo->GetGameObject()->SetActive(true);

    // Append waits for the step before, Join runs beside it. With all links present the banners
    // take 0 to 0.6 s, then the flash starts and the logo shrinks until 0.9 s while fading in by
    // 0.8 s, and the punch ends at 1.2 s. The completion follows, well ahead of the skip button at
    // 3 s.
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Transform* left = refs->vipBannerLeft.Get())
        sequence.Append(engine::DOLocalMoveX(*left, kBannerIn, 0.6f).SetEase(engine::Ease::OutBack));
    if (engine::Transform* right = refs->vipBannerRight.Get())
        sequence.Join(engine::DOLocalMoveX(*right, -kBannerIn, 0.6f).SetEase(engine::Ease::OutBack));
    if (logo)
    {
        sequence.AppendCallback([this] { RunFlash(); });
        sequence.Append(engine::DOScale(*logo->GetTransform(), 0.4f, 0.3f).SetEase(engine::Ease::InCubic));
        sequence.Join(engine::DOFade(*logo, 1.f, 0.2f));
        sequence.Append(engine::DOPunchScale(*logo->GetTransform(), Vector3(0.05f), 0.3f, 2, 1.f).SetEase(engine::Ease::InCubic));
    }
    sequence.SetTarget(this).OnComplete([this] {
        // The links are looked up again because this runs after the presentation, when they may
        // have gone.
        MainMenuRefs* live = Refs.Get();
        if (!live)
            return;
        if (engine::Transform* rays = live->rays.Get())
        {
            rays->GetGameObject()->SetActive(true);
            m_RaysTurn.Kill();
            // A relative 360 degrees every 6 s is 60 degrees a second; the linear ease keeps the
            // speed even from one loop to the next. An earlier turn is killed first so that two
            // never add up.
            m_RaysTurn = engine::DOLocalRotate(*rays, Vector3(0.f, 0.f, 360.f), 6.f, engine::RotateMode::FastBeyond360)
                             .SetRelative()
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(-1, engine::LoopType::Incremental)
                             .SetTarget(this);
        }
        SetShown(live->m_StartVIPCustomerButton, true);
        engine::Image* serve = ImageOf(live->m_StartVIPCustomerButton);
        // The serve button is shown either way. Without a loaded video it takes the disabled
        // colour and has no idle loop until RewardedVideoLoaded changes that.
        if (BK::SDKs::QuorvelKitAds::IsRewardedAdReady())
        {
            if (serve)
                ExtensionMethods::SetEnabledColor(*serve);
            PlayVIPButtonIdleAnimation();
        }
        else if (serve)
            ExtensionMethods::SetDisabledColor(*serve);
    });
    m_VipSequence = sequence;

    // Apart from the sequence: the skip comes even when the presentation is still running.
    TweenExt::DOInvoke(this, VipSkipDelay, [this] {
        if (MainMenuRefs* live = Refs.Get())
            SetShown(live->m_SkipVIPCustomerButton, true);
    });
}

// White, then three flickers, each held for 0.05 s.
void MainMenuView::RunFlash()
{
    MainMenuRefs* refs = Refs.Get();
    engine::Image* flash = refs ? refs->m_Flash.Get() : nullptr;
    if (!flash)
        return;
    // The callbacks run later and hold this link instead of the raw pointer, so they do nothing
    // once the image is gone.
    const engine::Ref<engine::Image> weak = flash;
    // Builds one callback per step that changes the alpha alone and keeps the image's colour. The
    // steps fall at 0.05 s (0.75), 0.10 s (0.25) and 0.15 s (0.55), and the image is hidden at
    // 0.20 s.
    const auto alpha = [weak](float value) {
        return [weak, value] {
            if (weak)
                weak->SetColor(ExtensionMethods::SetAlpha(weak->GetColor(), value));
        };
    };
    flash->GetGameObject()->SetActive(true);
    engine::Tweens::Sequence()
        .AppendInterval(0.05f)
        .AppendCallback(alpha(0.75f))
        .AppendInterval(0.05f)
        .AppendCallback(alpha(0.25f))
        .AppendInterval(0.05f)
        .AppendCallback(alpha(0.55f))
        .AppendInterval(0.05f)
        .AppendCallback([weak] {
            if (weak)
                weak->GetGameObject()->SetActive(false);
        })
        .SetTarget(this);
}

void MainMenuView::UpdateShopFlash()
{
    RunFlash();
}

void MainMenuView::SetShineAtRest()
{
    if (MainMenuRefs* refs = Refs.Get())
        SetLocalX(refs->m_VIPButtonShine.Get(), kShineRest);
}

void MainMenuView::PlayVIPButtonIdleAnimation()
{
    // Both the presentation and a loaded video can call this, so a running loop is stopped first
    // and the shine put back, or the new sweep would start from the middle.
    if (vipButtonIdleSequence.IsActive())
    {
        vipButtonIdleSequence.Kill();
        vipButtonIdleSequence = {};
        SetShineAtRest();
    }
    MainMenuRefs* refs = Refs.Get();
    engine::Transform* shine = refs ? refs->m_VIPButtonShine.Get() : nullptr;
    engine::Button* serve = refs ? refs->m_StartVIPCustomerButton.Get() : nullptr;
    if (!shine || !serve)
        return;
    // A restart loop rewinds its steps, so every sweep starts from the rest point again. The
    // punch is a tween of its own started from the loop: nested in the endless loop it would
    // count the button as moving for good, and the guarded click would drop every press on it.
    const engine::Ref<engine::Button> button(serve);
    const auto punch = [button] {
        if (engine::Button* live = button.Get())
            engine::DOPunchScale(*live->GetTransform(), Vector3(0.05f), 0.4f, 1, 1.f).SetEase(engine::Ease::Linear);
    };
    // One round lasts 3.4 s: a 1 s sweep, a 1 s pause, the punch with 0.4 s left free for it, and
    // another 1 s pause.
    vipButtonIdleSequence = engine::Tweens::Sequence()
                                .Append(engine::DOLocalMoveX(*shine, -kShineRest, 1.f).SetEase(engine::Ease::Linear))
                                .AppendInterval(1.f)
                                .AppendCallback(punch)
                                .AppendInterval(0.4f)
                                .AppendInterval(1.f)
                                .SetLoops(-1, engine::LoopType::Restart)
                                .SetDelay(0.5f)
                                .SetTarget(this);
}

void MainMenuView::RewardedVideoLoaded(const std::string& /*msg*/)
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    if (engine::Image* serve = ImageOf(refs->m_StartVIPCustomerButton))
        ExtensionMethods::SetEnabledColor(*serve);
    // If the button is still hidden, the loop is left to the end of the presentation, which checks
    // for a ready video itself.
    if (refs->m_StartVIPCustomerButton && refs->m_StartVIPCustomerButton->GetGameObject()->ActiveInHierarchy())
        PlayVIPButtonIdleAnimation();
}

void MainMenuView::SetVIPBackgroundBlur(bool state)
{
    // Support only limits switching the blur on; a false state hides it on every device. A change
    // of the setting shows at the next call.
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->blur, state && isBlurSupported);
}

void MainMenuView::OnStartVIPCustomerButtonClicked()
{
    isRewardedButtonClicked = true;
    // A false result means no video was started, so the player gets the message and the offer
    // stays. Otherwise OnVipVideo receives the outcome.
    if (!BK::SDKs::QuorvelKitAds::ShowRewardedAd(VipPlacement, BK::SDKs::QuorvelKitAds::Bind(this, &MainMenuView::OnVipVideo)))
    {
        ShowVideoNotLoadedYetMessage();
        engine::Debug::LogError("Can't reward for this.");
    }
}

void MainMenuView::OnVipVideo(bool watched)
{
    // A watched video continues through the ordinary start path, including the seating in the
    // salon framing. An unwatched one leaves the offer as it is.
    if (watched)
        OnStartButtonClicked();
}

void MainMenuView::OnSkipVIPCustomerButtonClicked()
{
    // The listeners run before the chair is straightened, so during the event it still has its
    // last rotation.
    SkipVIPCustomerButtonClicked.Invoke();
    if (Chairs)
        Chairs->SetLocalRotation(engine::QuaternionIdentity);
}
