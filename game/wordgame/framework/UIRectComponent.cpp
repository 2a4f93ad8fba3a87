/*
 * Finds a component's rect and canvas group, and plays small shake, pulse and twist effects on
 * that rect. Each effect has its own handle, so starting one again stops only its own earlier run,
 * and different effects can overlap. The routines only time the steps, while the movement itself
 * is done by UIAnimation tweens they start. Without a rect transform an effect ends at once.
 */
#include "game/wordgame/framework/UIRectComponent.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <algorithm>

engine::RectTransform* UIRectComponent::RectT() const { return engine::RectTransform::From(GetTransform()); }

namespace WrenfieldGames
{

engine::RectTransform* UIRectComponent::RectT() const { return engine::RectTransform::From(GetTransform()); }

engine::CanvasGroup* UIRectComponent::CG()
{
    if (!canvasGroup)
        canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup)
        canvasGroup = GetGameObject()->AddComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void UIRectComponent::Shake(float duration, float distance, int shakes)
{
    StopRoutine(shakeRoutine);
    // At least one swing, so the step's divisor in ShakeSequence is never below 2.
    shakeRoutine = StartRoutine(ShakeSequence(duration, distance, std::max(1, shakes)));
}

void UIRectComponent::Pulse(float scale, float duration)
{
    StopRoutine(pulseRoutine);
    pulseRoutine = StartRoutine(PulseSequence(scale, duration));
}

void UIRectComponent::Twist(float angle, float duration)
{
    StopRoutine(twistRoutine);
    twistRoutine = StartRoutine(TwistSequence(angle, duration));
}

// Side to side with a shrinking swing, then back where it started.
engine::Routine UIRectComponent::ShakeSequence(float duration, float distance, int shakes)
{
    engine::RectTransform* rect = RectT();
    if (!rect)
        co_return;
    const float home = rect->AnchoredPosition().x;
    // One step more than the swings, for the way home. With 0.4 s, distance 20 and 4 shakes, each
    // step is 0.08 s and the offsets are +20, -15, +10, -5, then 0.
    const float step = duration / float(shakes + 1);
    for (int i = 0; i < shakes; ++i)
    {
        const float swing = distance * (1.f - float(i) / float(shakes)) * (i % 2 == 0 ? 1.f : -1.f);
        UIAnimation::PositionX(rect, home + swing, step)->Play();
        co_await engine::WaitSeconds(step);
    }
    UIAnimation::PositionX(rect, home, step)->Play();
}

engine::Routine UIRectComponent::PulseSequence(float scale, float duration)
{
    engine::RectTransform* rect = RectT();
    if (!rect)
        co_return;
    UIAnimation::ScaleX(rect, scale, duration / 2.f)->Play();
    UIAnimation::ScaleY(rect, scale, duration / 2.f)->Play();
    co_await engine::WaitSeconds(duration / 2.f);
    // Returns to a scale of 1, not to the scale the rect had before the pulse.
    UIAnimation::ScaleX(rect, 1.f, duration / 2.f)->Play();
    UIAnimation::ScaleY(rect, 1.f, duration / 2.f)->Play();
}

engine::Routine UIRectComponent::TwistSequence(float angle, float duration)
{
    engine::RectTransform* rect = RectT();
    if (!rect)
        co_return;
    // Three equal legs: 0 to `angle`, across to `-angle`, and back to 0, so the twist ends at zero
    // rotation whatever the rotation was before.
    const float step = duration / 3.f;
    UIAnimation::RotationZ(rect, 0.f, angle, step)->Play();
    co_await engine::WaitSeconds(step);
    UIAnimation::RotationZ(rect, angle, -angle, step)->Play();
    co_await engine::WaitSeconds(step);
    UIAnimation::RotationZ(rect, -angle, 0.f, step)->Play();
}

} // namespace WrenfieldGames

void WrenfieldGames::UIRectComponent::RemapReferences(const engine::ReferenceRemap& remap) { remap(canvasGroup); }
