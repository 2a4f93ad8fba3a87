// The lobby's smaller pieces: the word-game button and its reveal, the decorate-button arrow,
// the shop-upgrade button and the salon objects by shop level, the two floating messages, and
// the operations nothing calls.
#include "game/salon/lobby/MainMenuView.h"

#include "engine/math/Random.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameDataController.h"
#include "game/core/TweenExt.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"
#include "engine/object/Find.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/host/WordGameWrapper.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;

namespace
{
// Id given to the delayed hide in ShowVideoNotLoadedYetMessage, so that a later showing can cancel
// it.
constexpr const char* kHideVideoMessageId = "HideVideoNotLoadedYet";
// Where the decorate arrow rests: each bounce returns to this y, and a restart puts the arrow back
// here first.
const Vector2 kArrowRest{0.f, -40.f};

template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

// Gives null both for a null component and for one whose transform is not a RectTransform, so
// callers need only one test.
engine::RectTransform* RectOf(engine::Component* component)
{
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}
} // namespace

// Settles the button after a reveal and then matches its visibility to the saved data. With no
// data controller the button is hidden.
void MainMenuView::RefreshWordGameButton()
{
    MainMenuRefs* refs = Refs.Get();
    engine::Button* button = refs ? refs->m_WordGameButton.Get() : nullptr;
    if (!button)
        return;
    // The flag is used up here, so the restoring runs once per unlock. It undoes what
    // AnimateWordGameButton does to the button: clicks are accepted again and the button goes back
    // under UIContainer.
    if (m_WordGameUnlocked)
    {
        m_WordGameUnlocked = false;
        button->SetInteractable(true);
        if (refs->UIContainer)
            button->GetTransform()->SetParent(refs->UIContainer.Get(), true);
    }
    const GameDataController* data = m_GameData.Get();
    button->GetGameObject()->SetActive(data && data->WordGameUnlocked());
}

// Reveals the button in about 3.1 s: a 1.5 s wait, 0.2 s growing to one and a half times its size,
// a 0.1 s hold, a 1 s jump home while shrinking to normal, and a 0.3 s punch. Clicks stay off
// afterwards until RefreshWordGameButton restores them.
void MainMenuView::AnimateWordGameButton()
{
    MainMenuRefs* refs = Refs.Get();
    engine::Button* button = refs ? refs->m_WordGameButton.Get() : nullptr;
    engine::RectTransform* rect = RectOf(button);
    if (!rect)
        return;
    button->SetInteractable(false);
    // Above the lobby's screen, so the reveal shows over whatever is open.
    if (engine::Transform* above = refs->GetTransform()->Parent())
        rect->SetParent(above, true);
    // Scale, pivot and position are read before the sequence overwrites them, and after the change
    // of parent, so that home is a local position under the new parent.
    const Vector3 scale = rect->LocalScale();
    const Vector2 pivot = rect->Pivot();
    const Vector3 home = rect->LocalPosition();
    const engine::Ref<engine::RectTransform> weak = rect;
    engine::Tweens::Sequence()
        .AppendInterval(1.5f)
        .AppendCallback([weak] {
            if (!weak)
                return;
            // The centred pivot makes the button grow evenly from its middle. Scale is zeroed
            // before the button is activated, so it never appears at full size first.
            weak->SetPivot({0.5f, 0.5f});
            weak->SetLocalPosition(Vector3(0.f));
            weak->SetLocalScale(Vector3(0.f));
            weak->GetGameObject()->SetActive(true);
        })
        .Append(engine::DOScale(*rect, scale * 1.5f, 0.2f).SetEase(engine::Ease::OutQuad))
        .AppendInterval(0.1f)
        .AppendCallback([weak, pivot] {
            // Home was measured with the original pivot, so that pivot has to be back before the
            // jump towards home starts.
            if (weak)
                weak->SetPivot(pivot);
        })
        .Append(engine::DOLocalJump(*rect, home, 150.f, 1, 1.f).SetEase(engine::Ease::OutQuad))
        .Join(engine::DOScale(*rect, scale, 1.f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOPunchScale(*rect, Vector3(0.3f), 0.3f, 1, 1.f).SetEase(engine::Ease::OutQuad))
        .SetTarget(this);
}

// Hides the lobby's interface and ads-free timer, then hands the screen to the word game. The
// callback brings the lobby back and credits the ads-free time earned in the game.
void MainMenuView::ShowWordGame()
{
    if (m_UIObject)
        m_UIObject->GetGameObject()->SetActive(false);
    MainMenuRefs* refs = Refs.Get();
    if (refs && refs->adsFreeTimerUI)
        refs->adsFreeTimerUI->HideTimer();
    // The callback holds a weak link because the lobby may be destroyed before it runs; in that
    // case nothing is restored or credited.
    WordGameWrapper::Show(this, [weak = engine::Ref<MainMenuView>(this)] {
        MainMenuView* lobby = weak.Get();
        if (!lobby)
            return;
        if (lobby->m_UIObject)
            lobby->m_UIObject->GetGameObject()->SetActive(true);
        Lexicrest::LC_GameController* game = engine::FindObjectOfType<Lexicrest::LC_GameController>();
        // Earned time is added to the time already held, not put in its place: 300 earned with 120
        // held stores 420. No game object found counts as 0 earned.
        const int earned = game ? game->GetAndClearEarnedAdsFreeTime() : 0;
        if (GameDataController* data = lobby->m_GameData.Get())
            data->SetAdsFreeTime(earned + data->EarnedAdsFreeTime());
        // Comes after the new total is stored, so the timer check follows the credit. The
        // references are looked up again because they may have changed during the game.
        if (MainMenuRefs* live = lobby->Refs.Get(); live && live->adsFreeTimerUI)
            live->adsFreeTimerUI->CheckForAdsTimer();
    });
}

// Loops a 0.6 s bounce: up to y 0, down to -40, then a squash to 0.8 of the height and back.
// Calling it again restarts the loop instead of stacking a second one.
void MainMenuView::PlayDecorateArrowBounce()
{
    MainMenuRefs* refs = Refs.Get();
    engine::RectTransform* arrow = refs ? refs->m_UpgradeButtonArrow.Get() : nullptr;
    if (!arrow)
        return;
    if (saloonButtonIdleSequence.IsActive())
    {
        // A killed sequence leaves the arrow wherever it was, perhaps half squashed, so scale and
        // position are reset before the new one starts from them.
        saloonButtonIdleSequence.Kill();
        saloonButtonIdleSequence = {};
        arrow->SetLocalScale(Vector3(1.f));
        arrow->SetAnchoredPosition(kArrowRest);
    }
    saloonButtonIdleSequence = engine::Tweens::Sequence()
                                   .Append(engine::DOAnchorPosY(*arrow, 0.f, 0.2f).SetEase(engine::Ease::OutSine))
                                   .Append(engine::DOAnchorPosY(*arrow, kArrowRest.y, 0.2f).SetEase(engine::Ease::InSine))
                                   .Append(engine::DOScaleY(*arrow, 0.8f, 0.1f).SetEase(engine::Ease::OutSine))
                                   .Append(engine::DOScaleY(*arrow, 1.f, 0.1f).SetEase(engine::Ease::InSine))
                                   .SetLoops(-1)
                                   .SetDelay(4.f)
                                   .SetTarget(this);
}

// Turns the upgrade button on with a repeating pulse, or off and still. Any earlier pulse ends
// first, so repeated calls with true leave one running.
void MainMenuView::SetUpgradeButtonState(bool state)
{
    MainMenuRefs* refs = Refs.Get();
    engine::Button* button = refs ? refs->m_UpgradeButton.Get() : nullptr;
    if (!button)
        return;
    button->SetInteractable(state);
    m_UpgradePunch.Kill();
    m_UpgradePunch = {};
    engine::Transform* transform = button->GetTransform();
    // The old pulse may have been stopped in mid-punch; without this reset the next punch would
    // start from an off-size button.
    transform->SetLocalScale(Vector3(1.f));
    if (!state)
        return;
    // One cycle lasts 3 s, a 1 s punch and a 2 s rest. The scale returns to exactly 1 after each
    // cycle, so no remainder builds up over the endless loop.
    m_UpgradePunch = engine::Tweens::Sequence()
                         .Append(engine::DOPunchScale(*transform, Vector3(0.02f), 1.f, 4, 1.f).SetEase(engine::Ease::InBounce))
                         .AppendInterval(2.f)
                         .SetLoops(-1)
                         .OnStepComplete([weak = engine::Ref<engine::Transform>(transform)] {
                             if (weak)
                                 weak->SetLocalScale(Vector3(1.f));
                         })
                         .SetTarget(this);
}

// World position of m_UpgradeBtn, which is a separate link from the m_UpgradeButton that
// SetUpgradeButtonState drives. A missing link gives the zero vector, which a caller cannot tell
// from a real position at the origin.
Vector3 MainMenuView::ReturnUpgradeButtonPos() const
{
    const MainMenuRefs* refs = Refs.Get();
    return refs && refs->m_UpgradeBtn ? refs->m_UpgradeBtn->GetTransform()->Position() : Vector3(0.f);
}

// Stops the hand's tweens before hiding it. The tutorial is recorded as done even when there is no
// hand to hide.
void MainMenuView::CompleteUpgradeTutorial()
{
    if (MainMenuRefs* refs = Refs.Get(); refs && refs->tutorialHand)
    {
        engine::Tweens::Kill(refs->tutorialHand->GetTransform());
        refs->tutorialHand->SetActive(false);
    }
    engine::PlayerPrefs::SetInt("UpgradeTutorial", 1);
}

// Shows the chair for this shop level and the objects unlocked below it. With three chairs, level
// 1 shows only chair 1 and object 0.
void MainMenuView::GetCurrentLevelObjects(int shopLevel)
{
    const auto& chairs = m_EnvUnlocks.Chairs;
    if (shopLevel < int(chairs.size()))
    {
        for (size_t i = 0; i < chairs.size(); ++i)
            SetShown(chairs[i], int(i) == shopLevel);
    }
    else if (!chairs.empty())
    {
        // Levels past the end keep the last chair: with three chairs, level 5 shows chair 2.
        SetShown(chairs.back(), true);
    }
    const auto& objects = m_EnvUnlocks.Objects;
    // Objects add up with the level and are only switched on here, never off. The smaller of level
    // and list size bounds the loop, so a high level cannot run past the list.
    for (int i = 0; i < std::min(shopLevel, int(objects.size())); ++i)
        SetShown(objects[size_t(i)], true);
}

// Shows a message for 2 s: it rises from y -300 to 168 while fading in, holds for 1 s, fades out
// over 0.5 s and is switched off.
void MainMenuView::ShowFloater(const std::string& text)
{
    // Ending the previous message first keeps its closing callback from switching off the new one.
    floaterSeq.Kill();
    floaterSeq = {};
    MainMenuRefs* refs = Refs.Get();
    engine::Text* floater = refs ? refs->m_FloaterText.Get() : nullptr;
    engine::RectTransform* rect = RectOf(floater);
    if (!rect)
        return;
    floater->SetText(text);
    floater->GetGameObject()->SetActive(true);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -300.f});
    floater->SetColor(ExtensionMethods::SetAlpha(floater->GetColor(), 0.f));
    floaterSeq = engine::Tweens::Sequence()
                     .Append(engine::DOAnchorPosY(*rect, 168.f, 0.5f).SetEase(engine::Ease::OutQuad))
                     .Join(engine::DOFade(*floater, 1.f, 0.45f).SetEase(engine::Ease::OutQuad))
                     .AppendInterval(1.f)
                     .Append(engine::DOFade(*floater, 0.f, 0.5f).SetEase(engine::Ease::Linear))
                     .AppendCallback([weak = engine::Ref<engine::Text>(floater)] {
                         if (weak)
                             weak->GetGameObject()->SetActive(false);
                     })
                     .SetTarget(this);
}

// Shows the message for about 2 s: it fades in over 0.1 s, slides up from y -250 to 0, and fades
// out during the second second.
void MainMenuView::ShowVideoNotLoadedYetMessage()
{
    MainMenuRefs* refs = Refs.Get();
    engine::Text* message = refs ? refs->videoNotLoadedYet.Get() : nullptr;
    if (!message)
        return;
    // The earlier showing's delayed hide, fades and slide are separate tweens, so each is
    // cancelled separately; one left running would disturb the new showing.
    engine::Tweens::Kill(kHideVideoMessageId);
    engine::Tweens::Kill(message);
    engine::Transform* transform = message->GetTransform();
    engine::Tweens::Kill(transform);
    Vector3 position = transform->LocalPosition();
    position.y = -250.f;
    transform->SetLocalPosition(position);
    message->SetColor(ExtensionMethods::SetAlpha(message->GetColor(), 0.f));
    message->GetGameObject()->SetActive(true);
    const engine::Ref<engine::Text> weak = message;
    const auto hide = [weak] {
        if (weak)
            weak->GetGameObject()->SetActive(false);
    };
    engine::DOFade(*message, 1.f, 0.1f);
    engine::DOLocalMoveY(*transform, 0.f, 2.f).SetEase(engine::Ease::OutCubic);
    engine::DOFade(*message, 0.f, 1.f).SetDelay(1.f).SetEase(engine::Ease::OutCubic).OnComplete(hide);
    // A second way to the same hide, independent of the fade's completion. Hiding twice changes
    // nothing.
    TweenExt::DOInvoke(this, VideoMessageSeconds, hide).SetId(kHideVideoMessageId);
}

// Flickers the light: dark for 2 s, a 0.06 s flash at alpha 0.5, dark for 0.06 s, then a 0.1 s
// rise to a steady 0.15. The 0.0001 s fades act as instant switches that still keep their place in
// the sequence.
void MainMenuView::AnimateLight()
{
    engine::Material* light = m_LightEffectMaterial.get();
    if (!light)
        return;
    engine::Tweens::Kill(light);
    engine::Tweens::Sequence()
        .Append(engine::DOFade(*light, 0.f, "_TintColor", 0.0001f))
        .AppendInterval(2.f)
        .Append(engine::DOFade(*light, 0.5f, "_TintColor", 0.0001f))
        .AppendInterval(0.06f)
        .Append(engine::DOFade(*light, 0.f, "_TintColor", 0.0001f))
        .AppendInterval(0.06f)
        .Append(engine::DOFade(*light, 0.15f, "_TintColor", 0.1f))
        .SetTarget(this);
}

void MainMenuView::SetSpeechBubbleText()
{
    const std::vector<std::string>& lines = m_SpeechBubbleStrings.m_Text;
    MainMenuRefs* refs = Refs.Get();
    // An empty list has no valid index to draw, so the bubble keeps its present text.
    if (!refs || lines.empty())
        return;
    ExtensionMethods::SetText(refs->m_SpeechBubbleText, lines[size_t(engine::Random::Range(0, int(lines.size())))]);
}

// Fades to one of the states named "0" to "4", then restarts the idle loop. The running loop is
// stopped first, so two never compete for the same animator.
void MainMenuView::PlayFaceAnimations()
{
    if (engine::Animator* animator = customerAnimator.Get())
        animator->CrossFade(std::to_string(engine::Random::Range(0, 5)), 0.2f);
    if (IdleFaceAnimRoutine.IsRunning())
        StopRoutine(IdleFaceAnimRoutine);
    IdleFaceAnimRoutine = StartRoutine(PlayFaceIdleAnimation());
}

// Picks one of "TTG_idle1" to "TTG_idle6" every 3 s and has no end of its own; it runs until
// stopped. The animator is looked up on each pass, so a missing one only skips that turn.
engine::Routine MainMenuView::PlayFaceIdleAnimation()
{
    for (;;)
    {
        if (engine::Animator* animator = customerAnimator.Get())
            animator->CrossFade("TTG_idle" + std::to_string(engine::Random::Range(1, 7)), 0.2f);
        co_await engine::WaitSeconds(3.f);
    }
}

// Returns the customer model to its own container; if either is gone, nothing moves.
void MainMenuView::PutCharacterBack()
{
    if (customerModel && characterContainer)
        customerModel->GetTransform()->SetParent(characterContainer.Get(), true);
}

// Shows the start button, decorate button and day display through a zero-delay call, so the
// references are read when that call fires.
void MainMenuView::EnableControls()
{
    TweenExt::DOInvoke(this, 0.f, [this] {
        MainMenuRefs* refs = Refs.Get();
        if (!refs)
            return;
        SetShown(refs->m_StartBtn, true);
        SetShown(refs->m_DecorateButton, true);
        SetShown(refs->daysContainer, true);
        if (engine::GameObject* start = refs->m_StartBtn.Get())
            engine::DOPunchScale(*start->GetTransform(), Vector3(0.1f), 0.4f, 4, 1.f)
                .SetEase(engine::Ease::OutBounce)
                .OnComplete([weak = engine::Ref<engine::GameObject>(start)] {
                    // Sets the start button's scale to 0.4 once the punch ends, whatever scale the
                    // punch leaves behind.
                    if (weak)
                        weak->GetTransform()->SetLocalScale(Vector3(0.4f));
                });
    });
}
