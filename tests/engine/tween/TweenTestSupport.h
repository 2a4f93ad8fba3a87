#pragma once
#include "engine/tween/Tweens.h"

namespace engine::tween_test
{

// A frame time that lands exactly on the quarter and half seconds the tests talk about.
inline constexpr float kDt = 0.125f;

// A linear float tween, so expected values read straight off the timeline.
inline Tween FloatTween(float& value, float end, float duration)
{
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

} // namespace engine::tween_test
