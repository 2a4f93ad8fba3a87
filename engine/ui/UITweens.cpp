/*
 * Builds tweens on UI components from a getter, a setter, an end value and a duration. Each
 * shortcut takes the component's address, wraps one property in two lambdas and hands them to
 * Targeted, which creates the tween and sets the component as its target. The lambdas hold a raw
 * pointer, so they count on that target to end the tween along with the component.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

namespace
{
// The tweened type is what the getter returns, stripped of const and reference, so a getter giving
// a float makes a float tween. `to` takes no part in the deduction and converts to that type.
template <class Target, class Getter, class Setter>
Tween Targeted(Target& target, Getter&& getter, Setter&& setter,
               const std::remove_cvref_t<std::invoke_result_t<Getter&>>& to, float duration)
{
    return Tweens::To(std::forward<Getter>(getter), std::forward<Setter>(setter), to, duration)
        .SetTarget(static_cast<const Object*>(&target));
}
} // namespace

Tween DOColor(Graphic& graphic, const Color& to, float duration)
{
    Graphic* g = &graphic;
    return Targeted(graphic, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, to, duration);
}

Tween DOFade(Graphic& graphic, float alpha, float duration)
{
    Graphic* g = &graphic;
    return Targeted(
        graphic, [g] { return g->GetColor().a; },
        [g](float a) {
            // The colour is read afresh at each step, so a change made to red, green or blue
            // during the fade is kept.
            Color c = g->GetColor();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

Tween DOFillAmount(Image& image, float to, float duration)
{
    Image* i = &image;
    return Targeted(image, [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration);
}

Tween DOFade(CanvasGroup& group, float alpha, float duration)
{
    CanvasGroup* g = &group;
    return Targeted(group, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween DOAnchorPos(RectTransform& rect, const Vector2& to, float duration)
{
    RectTransform* r = &rect;
    return Targeted(
        rect, [r] { return r->AnchoredPosition(); }, [r](const Vector2& p) { r->SetAnchoredPosition(p); }, to,
        duration);
}

Tween DOAnchorPosX(RectTransform& rect, float to, float duration)
{
    RectTransform* r = &rect;
    // The setter reads y again at each step, so this can run beside DOAnchorPosY on one rect: at
    // (10, 20), a step to x = 50 writes (50, 20).
    return Targeted(
        rect, [r] { return r->AnchoredPosition().x; },
        [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, to, duration);
}

Tween DOAnchorPosY(RectTransform& rect, float to, float duration)
{
    RectTransform* r = &rect;
    return Targeted(
        rect, [r] { return r->AnchoredPosition().y; },
        [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, duration);
}

Tween DOSizeDelta(RectTransform& rect, const Vector2& to, float duration)
{
    RectTransform* r = &rect;
    return Targeted(
        rect, [r] { return r->SizeDelta(); }, [r](const Vector2& s) { r->SetSizeDelta(s); }, to, duration);
}

} // namespace engine
