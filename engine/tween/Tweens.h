#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace engine
{

class Object;

// The front door of the tween library: value tweens through a getter and a setter, delayed
// calls, sequences, and the operations on every tween of a target or an id.
class Tweens
{
public:
    // Tweens what `getter` returns (float, int, Vector2/3/4, Color or Quaternion) to `end`
    // over `duration` seconds, writing each value through `setter`. The start value is read
    // when the tween starts, after its delay.
    template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
        requires TweenableValue<T>
    static Tween To(Getter&& getter, Setter&& setter, const std::type_identity_t<T>& end, float duration)
    {
        using Traits = TweenValueTraits<T>;
        TweenGetter get = [g = std::forward<Getter>(getter)]() mutable { return Traits::Pack(g()); };
        TweenSetter set = [s = std::forward<Setter>(setter)](const TweenValue& value) mutable {
            s(Traits::Unpack(value));
        };
        return Create(Traits::plugin, std::move(get), std::move(set), Traits::Pack(end), duration);
    }

    // Runs `callback` after `delay` seconds, as the completion of a tween: set a target on it so
    // that killing the target's tweens cancels the call and completing them runs it now.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

    static ::engine::Sequence Sequence();

    // Counts of the tweens acted on. `complete` first completes them (their end callbacks run).
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Complete(const Object* target);
    static int Complete(const void* target);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static int Complete(const char* id) { return Complete(std::string_view(id)); }
    static int KillAll(bool complete = false);

    // True while a tween of the target exists, playing, paused or waiting for its delay.
    static bool IsTweening(const Object* target, bool onlyPlaying = false);
    static bool IsTweening(const void* target, bool onlyPlaying = false);

    // Live top-level tweens.
    static int ActiveCount();

    // For the library's shortcuts: a tween of a plugin whose values travel as TweenValue.
    static Tween Create(TweenPlugin plugin, TweenGetter getter, TweenSetter setter, const TweenValue& end,
                        float duration);
};

} // namespace engine
