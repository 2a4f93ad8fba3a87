/*
 * Builds tweens over plain values and delayed calls, and ties each to a target object. The value
 * overloads all go through ValueTween, which animates a heap cell and reports it to an optional
 * callback. The overload without a target creates a holder object to act as one and destroys it
 * from the tween's kill callback.
 */
#include "game/core/TweenExt.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace
{
// The value lives in a cell of its own that the tween reads and writes; the caller sees it
// through the update callback.
template <class T>
engine::Tween ValueTween(const engine::Object* target, T start, T end, float time,
                         TweenValueCallback<T> onUpdate)
{
    // Shared ownership keeps the value alive for as long as the tween's lambdas exist, long after
    // this function has returned.
    auto cell = std::make_shared<T>(start);
    engine::Tween tween =
        engine::Tweens::To([cell] { return *cell; }, [cell](const T& value) { *cell = value; }, end, time);
    // The callback moves into a shared pointer, so the lambda captures just two pointers however
    // large the callback is. Without a callback no update step is attached.
    if (onUpdate)
        tween.OnUpdate([cell, onUpdate = std::make_shared<TweenValueCallback<T>>(std::move(onUpdate))]
                       { (*onUpdate)(*cell); });
    return tween.SetTarget(target);
}
} // namespace

engine::Tween TweenExt::DOInvoke(const engine::Object* targetObject, float delay,
                                 engine::TweenCallback callback)
{
    return engine::Tweens::DelayedCall(delay, std::move(callback)).SetTarget(targetObject);
}

engine::Tween TweenExt::DOFloat(const engine::Object* targetObject, float startValue, float endValue,
                                float time, TweenValueCallback<float> onUpdate)
{
    return ValueTween(targetObject, startValue, endValue, time, std::move(onUpdate));
}

engine::Tween TweenExt::DOFloat(float from, float to, float duration,
                                TweenValueCallback<float> onVirtualUpdate)
{
    engine::GameObject* holder = engine::GameObject::Create("Float Tween");
    // The holder can be destroyed before its tween ends, so the kill callback keeps a weak
    // reference and checks it instead of holding a raw pointer.
    engine::Ref<engine::GameObject> weak(holder);
    // Killed or completed, the holder goes with its tween.
    return ValueTween(holder, from, to, duration, std::move(onVirtualUpdate))
        .OnKill(
            [weak]
            {
                if (engine::GameObject* alive = weak.Get())
                    engine::Object::Destroy(alive);
            });
}

engine::Tween TweenExt::DOFloat(const engine::Object* targetObject, float startValue, float endValue,
                                float time)
{
    // The template argument is spelled out because T cannot be deduced from a null callback.
    return ValueTween<float>(targetObject, startValue, endValue, time, nullptr);
}

engine::Tween TweenExt::DOVector2(const engine::Object* targetObject, engine::Vector2 startValue,
                                  engine::Vector2 endValue, float time,
                                  TweenValueCallback<engine::Vector2> onUpdate)
{
    return ValueTween(targetObject, startValue, endValue, time, std::move(onUpdate));
}

engine::Tween TweenExt::DOVector3(const engine::Object* targetObject, engine::Vector3 startValue,
                                  engine::Vector3 endValue, float time,
                                  TweenValueCallback<engine::Vector3> onUpdate)
{
    return ValueTween(targetObject, startValue, endValue, time, std::move(onUpdate));
}
