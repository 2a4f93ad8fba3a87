#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCallback.h"

namespace engine
{
class Object;
}

template <class T> using TweenValueCallback = engine::InlineFunction<void(T)>;

// Delayed calls and plain-value tweens bound to an owner object, so that killing or completing
// the owner's tweens cancels or runs them. Every operation returns the tween for the caller's ease,
// delay, loops, completion steps or sequence.
class TweenExt
{
public:
    // Runs `callback` once, `delay` seconds from now, unless the owner's tweens are killed first.
    static engine::Tween DOInvoke(const engine::Object* targetObject, float delay,
                                  engine::TweenCallback callback);

    // `onUpdate` gets the current value after every update (a null one is never called).
    static engine::Tween DOFloat(const engine::Object* targetObject, float startValue, float endValue,
                                 float time, TweenValueCallback<float> onUpdate);
    // Bound to a holder object "Float Tween" of its own, destroyed when the tween ends.
    static engine::Tween DOFloat(float from, float to, float duration,
                                 TweenValueCallback<float> onVirtualUpdate);
    // A timed pause nobody observes: a hold step inside a sequence.
    static engine::Tween DOFloat(const engine::Object* targetObject, float startValue, float endValue,
                                 float time);
    static engine::Tween DOVector2(const engine::Object* targetObject, engine::Vector2 startValue,
                                   engine::Vector2 endValue, float time,
                                   TweenValueCallback<engine::Vector2> onUpdate);
    static engine::Tween DOVector3(const engine::Object* targetObject, engine::Vector3 startValue,
                                   engine::Vector3 endValue, float time,
                                   TweenValueCallback<engine::Vector3> onUpdate);
};
