/*
 * Switches a wheel letter between its selected and idle looks. SetLetterSelectionState filters out
 * repeated states, and AnimateLetter starts the matching scale tween on the letter and the alpha
 * fade on its indicator, if it has one.
 */
#include "game/wordgame/wheel/LetterUI.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace Lexicrest
{

void LetterUI::SetLetterSelectionState(bool selected)
{
    const State state = selected ? State::Selected : State::Idle;
    if (state == currentState)
        return;
    currentState = state;
    AnimateLetter();
}

void LetterUI::AnimateLetter()
{
    engine::Transform* transform = GetTransform();
    engine::Tweens::Complete(transform);
    engine::Image* indicator = selectedIndicator.Get();
    if (currentState == State::Selected)
    {
        // The target is relative to InitialScale, not to the current scale, so 0.8 grows to 1.0
        // however often the letter is picked.
        engine::DOScale(*transform, InitialScale * 1.25f, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.05f);
        if (indicator)
        {
            indicator->GetGameObject()->SetActive(true);
            engine::Color colour = indicator->GetColor();
            // An earlier fade-out has to go first: its finish callback would switch the indicator
            // off again, and callbacks accumulate on a tween that is reused.
            UIAnimation::DestroyAllAnimations(indicator->GetGameObject());
            const engine::Color clear(colour.r, colour.g, colour.b, 0.f);
            indicator->SetColor(clear);
            UIAnimation* fade =
                UIAnimation::Color(indicator, clear, engine::Color(colour.r, colour.g, colour.b, 1.f), 0.1f);
            fade->startOnFirstFrame = true;
            fade->Play();
        }
        return;
    }
    engine::DOScale(*transform, InitialScale, 0.15f).SetEase(engine::Ease::Linear);
    if (indicator)
    {
        UIAnimation::DestroyAllAnimations(indicator->GetGameObject());
        const engine::Color colour = indicator->GetColor();
        // With no start value the fade begins at the current alpha, so deselecting during the
        // fade-in does not jump to full.
        UIAnimation* fade =
            UIAnimation::Color(indicator, engine::Color(colour.r, colour.g, colour.b, 0.f), 0.2f);
        fade->OnAnimationFinished.Add(
            [](engine::GameObject* object)
            {
                if (object)
                    object->SetActive(false);
            });
        fade->Play();
    }
}

} // namespace Lexicrest
