#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class CanvasGroup;
class RectTransform;
} // namespace engine

// The word game's rect-aware component base: the wheel, its letters, the board, its cells and
// the list items derive from it.
class UIRectComponent : public engine::Behaviour
{
public:
    // The own transform as a rect transform, looked up on every read; none for a plain transform.
    engine::RectTransform* RectT() const;
};

namespace WrenfieldGames
{

// The template's rect-aware component base (popups, screens, spawners, list items), with a
// cached canvas group and small shake, pulse and twist effects on the component tween.
class UIRectComponent : public engine::Behaviour
{
public:
    UIRectComponent() = default;
    UIRectComponent(const UIRectComponent& other) : engine::Behaviour(other) {}

    engine::RectTransform* RectT() const;
    // The cached canvas group, else the object's, else a new one; cached from then on.
    engine::CanvasGroup* CG();

    // Each stops its own previous run first.
    void Shake(float duration = 0.4f, float distance = 20.f, int shakes = 4);
    void Pulse(float scale = 1.1f, float duration = 0.3f);
    void Twist(float angle = 10.f, float duration = 0.3f);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

protected:
    engine::RoutineHandle shakeRoutine;
    engine::RoutineHandle pulseRoutine;
    engine::RoutineHandle twistRoutine;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::Routine ShakeSequence(float duration, float distance, int shakes);
    engine::Routine PulseSequence(float scale, float duration);
    engine::Routine TwistSequence(float angle, float duration);
};

// A rect-aware component whose shake does nothing.
class UIAnimationBehaviour : public UIRectComponent
{
    ENGINE_COMPONENT(UIAnimationBehaviour)
public:
    void Shake() {}
};

} // namespace WrenfieldGames
