#pragma once
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenValue.h"

namespace engine
{

// Callbacks and value accessors of tweens: small captures live inside the pooled tween.
using TweenCallback = InlineFunction<void()>;
// Accessors usually capture one or two pointers; they sit on the tween's hot cache lines.
using TweenGetter = InlineFunction<TweenValue(), 24>;
using TweenSetter = InlineFunction<void(const TweenValue&), 24>;

} // namespace engine
