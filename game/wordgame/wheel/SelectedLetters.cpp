/*
 * Shows the spelled letters in a box and plays its feedback as short tweens. SetSelectedLetters is
 * the reset: it stops the shake routine, destroys running animations and restores position and
 * opacity, which the fades leave changed. Word feedback plays on a throwaway copy of the text
 * while the original is turned transparent, so the original stays unseen until the next
 * SetSelectedLetters. The count of copies rises in MakeTextCopy and falls in the delayed call that
 * destroys the copy.
 */
#include "game/wordgame/wheel/SelectedLetters.h"

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/data/PackInfo.h"
#include "game/wordgame/framework/Utilities.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace Lexicrest
{

namespace
{
// Replaces only the alpha and keeps red, green and blue; a null graphic is ignored.
void SetAlpha(engine::Graphic* graphic, float alpha)
{
    if (!graphic)
        return;
    engine::Color colour = graphic->GetColor();
    colour.a = alpha;
    graphic->SetColor(colour);
}
} // namespace

void SelectedLetters::SetSelectedLetters(const std::string& letters, const PackTheme* packColor)
{
    // The routine must stop before its tweens are destroyed. Left running, ShakeSequence would
    // start its next step, and at last the container fade, on a box that already shows new
    // letters.
    StopAllRoutines();
    if (container)
    {
        UIAnimation::DestroyAllAnimations(container.Get());
        // A shake cut short can leave the box up to 10 units to one side, so x returns to 0.
        // Nothing here animates the container's y, so it is kept.
        if (auto* rect = engine::RectTransform::From(container->GetTransform()))
            rect->SetAnchoredPosition({0.f, rect->AnchoredPosition().y});
        engine::CanvasGroup* group = container->GetComponent<engine::CanvasGroup>();
        if (!group)
            group = container->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(1.f);
        container->SetActive(true);
    }
    if (backgroundImage)
    {
        UIAnimation::DestroyAllAnimations(backgroundImage->GetGameObject());
        SetAlpha(backgroundImage.Get(), 1.f);
    }
    if (selectedLettersText)
        SetAlpha(selectedLettersText.Get(), 1.f);
    if (packColor && backgroundImage)
    {
        // This replaces the whole colour, alpha included: with a theme, the background's opacity
        // is that of _TempColor, and the 1 set above counts only without one.
        backgroundImage->SetColor(packColor->_TempColor);
        backgroundImage->SetSprite(packColor->wordBackgroundSprite);
    }
    if (selectedLettersText)
        selectedLettersText->SetText(letters);
}

void SelectedLetters::FadeOutBackground()
{
    if (!backgroundImage)
        return;
    engine::Color clear = backgroundImage->GetColor();
    clear.a = 0.f;
    UIAnimation::Color(backgroundImage.Get(), clear, FadeAnimDuration)->Play();
}

// Returns null when there is no text to copy, and both callers then stop without animating
// anything.
engine::RectTransform* SelectedLetters::MakeTextCopy()
{
    if (!selectedLettersText)
        return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(*selectedLettersText->GetGameObject(), GetTransform(), true);
    copy->SetName("text_copy");
    auto* fitter = copy->GetComponent<engine::ContentSizeFitter>();
    if (!fitter)
        fitter = copy->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Hidden only after the clone is taken, so that the letters are not drawn twice while the copy
    // moves away.
    SetAlpha(selectedLettersText.Get(), 0.f);
    ++textCopies;
    return engine::RectTransform::From(copy->GetTransform());
}

// Waits as long as the callers' tweens last, so it has to be called in the same step that plays
// them. The copy must not be null.
void SelectedLetters::DestroyAfterFade(engine::RectTransform* copy)
{
    // The copy is of no use once it has faded: it goes with its fade.
    engine::Ref<SelectedLetters> self(this);
    // Both captures are Refs tested when the call fires, since either object may be gone by then.
    // The count drops even if the copy has already been destroyed, to balance the increment in
    // MakeTextCopy.
    engine::Tweens::DelayedCall(FadeAnimDuration,
                                [self, object = engine::Ref<engine::GameObject>(copy->GetGameObject())]
                                {
                                    if (object)
                                        engine::Object::Destroy(object.Get());
                                    if (self)
                                        --self->textCopies;
                                })
        .SetTarget(static_cast<const void*>(copy));
}

void SelectedLetters::FadeUpText()
{
    engine::RectTransform* copy = MakeTextCopy();
    if (!copy)
        return;
    auto* text = copy->GetGameObject()->GetComponent<engine::Text>();
    // The start alpha is set to 1 explicitly: if the original was already hidden by earlier
    // feedback, its copy begins at alpha 0 and the fade would show nothing.
    engine::Color clear = text->GetColor();
    engine::Color opaque = clear;
    opaque.a = 1.f;
    clear.a = 0.f;
    UIAnimation* fade = UIAnimation::Color(text, opaque, clear, FadeAnimDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
    // The target is relative to where the copy starts: from y 40 it rises to 140.
    UIAnimation* rise = UIAnimation::PositionY(copy, copy->AnchoredPosition().y + 100.f, FadeAnimDuration);
    rise->style = UIAnimation::Style::EaseOut;
    rise->Play();
    DestroyAfterFade(copy);
}

// With a null target the copy still shrinks and fades, but in place.
void SelectedLetters::FadeTextTo(engine::RectTransform* animateTo)
{
    engine::RectTransform* copy = MakeTextCopy();
    if (!copy)
        return;
    auto* text = copy->GetGameObject()->GetComponent<engine::Text>();
    engine::Color opaque = text->GetColor();
    opaque.a = 1.f;
    engine::Color clear = opaque;
    clear.a = 0.f;
    UIAnimation* fade = UIAnimation::Color(text, opaque, clear, FadeAnimDuration);
    fade->style = UIAnimation::Style::EaseIn;
    fade->Play();
    auto* own = engine::RectTransform::From(GetTransform());
    if (animateTo && own)
    {
        // The copy is a child of this transform, so the target's position is converted into this
        // rectangle's space before the copy is moved there.
        const engine::Vector2 target = Utilities::SwitchToRectTransform(*animateTo, *own);
        for (UIAnimation* move : {UIAnimation::PositionX(copy, target.x, FadeAnimDuration),
                                  UIAnimation::PositionY(copy, target.y, FadeAnimDuration)})
        {
            move->style = UIAnimation::Style::EaseOut;
            move->Play();
        }
    }
    // The move eases out while the shrink and the fade ease in, so the copy covers most of the way
    // while still large and visible.
    for (UIAnimation* shrink : {UIAnimation::ScaleX(copy, 0.2f, FadeAnimDuration),
                                UIAnimation::ScaleY(copy, 0.2f, FadeAnimDuration)})
    {
        shrink->style = UIAnimation::Style::EaseIn;
        shrink->Play();
    }
    DestroyAfterFade(copy);
}

// An earlier shake is stopped first, otherwise two sequences would pull the same x in different
// directions.
void SelectedLetters::Shake()
{
    StopAllRoutines();
    StartRoutine(ShakeSequence());
}

// Steps x through -10, 10, -10, 10 and 0 at 0.05 s each, so the fade starts after about 0.25 s
// with the box centred again. The waits run even without a rectangle to move.
engine::Routine SelectedLetters::ShakeSequence()
{
    auto* rect = container ? engine::RectTransform::From(container->GetTransform()) : nullptr;
    for (float x : {-ShakeAmount, ShakeAmount, -ShakeAmount, ShakeAmount, 0.f})
    {
        if (rect)
            UIAnimation::PositionX(rect, x, ShakeAnimDuration)->Play();
        co_await engine::WaitSeconds(ShakeAnimDuration);
    }
    FadeOutContainer();
}

// Only the alpha changes; the container stays active until something else switches it off.
void SelectedLetters::FadeOutContainer()
{
    if (container)
        UIAnimation::Alpha(container.Get(), 0.f, FadeAnimDuration)->Play();
}

} // namespace Lexicrest
