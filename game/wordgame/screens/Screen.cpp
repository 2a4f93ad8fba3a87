/*
 * Lays a screen out below the top inset and shows or hides it through alpha, interaction and
 * raycast blocking on its canvas group. Show and Hide both run Transition, which either sets the
 * visibility at once or plays a tween, and SetVisibility is where m_Visible changes.
 */
#include "game/wordgame/screens/Screen.h"

#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/framework/Utilities.h"

namespace WrenfieldGames
{

void AdjustRectTransformForSafeArea::AdjustScreen()
{
    engine::RectTransform* rect = RectT();
    engine::Canvas* canvas = Utilities::GetCanvas(GetTransform());
    if (!rect || !canvas)
        return;
    const float scale = canvas->ScaleFactor() > 0.f ? canvas->ScaleFactor() : 1.f;
    // The safe area is in pixels from the bottom left: what lies above its top edge is the notch.
    const engine::Rect safeArea = engine::Screen::SafeArea();
    // Pixels become canvas units through the scale. With a height of 2400, a safe area from y 100
    // and 2200 high, the inset is 100 pixels; at scale 2 the top offset is -50.
    const float topInset = std::max(0.f, float(engine::Screen::Height()) - (safeArea.y + safeArea.height));
    rect->SetOffsetMax({rect->OffsetMax().x, -topInset / scale});
    rect->SetOffsetMin({rect->OffsetMin().x, 0.f});
}

void Screen::Show(bool back, bool immediate)
{
    Transition(showTransition, true, back, immediate);
}

void Screen::Hide(bool back, bool immediate)
{
    Transition(hideTransition, false, back, immediate);
}

void Screen::SetVisibility(bool visible)
{
    m_Visible = visible;
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(visible ? 1.f : 0.f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void Screen::Transition(TransitionInfo& transition, bool show, bool back, bool immediate)
{
    if (!transition.animate)
        SetVisibility(show);
    else
    {
        // Visible from the start even for a hide, so the animation can be seen; IsVisible stays
        // true until an animated hide finishes.
        SetVisibility(true);
        const float duration = immediate ? 0.f : transition.animationDuration;
        UIAnimation* tween = nullptr;
        if (transition.animationType == TransitionInfo::Type::Fade)
            tween = UIAnimation::Alpha(GetGameObject(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration);
        else if (engine::RectTransform* rect = RectT())
        {
            const float w = rect->GetRect().width;
            // For a width of 1000, going forward brings the new screen from 1000 to 0 and sends
            // the old one from 0 to -1000. Going back mirrors both.
            const float start = show ? (back ? -w : w) : 0.f;
            const float end = show ? 0.f : (back ? w : -w);
            tween = UIAnimation::PositionX(rect, start, end, duration);
        }
        if (tween)
        {
            tween->style = transition.animationStyle;
            tween->animationCurve = transition.animationCurve;
            tween->startOnFirstFrame = true;
            tween->OnAnimationFinished.RemoveAll();
            if (!show)
            {
                engine::Ref<Screen> self(this);
                tween->OnAnimationFinished.Add(
                    [self](engine::GameObject*)
                    {
                        if (self)
                            self->SetVisibility(false);
                    });
            }
            tween->Play();
        }
        // An immediate hide takes effect now rather than waiting for the tween's finish listener.
        if (immediate && !show)
            SetVisibility(false);
    }
    // Raised once the transition is set going, not when its animation ends.
    transition.onTransition.Invoke();
}

} // namespace WrenfieldGames
