#pragma once
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenValue.h"

namespace engine
{

// Callbacks and value accessors of tweens: small captures live inside the pooled tween.
using TweenCallback = InlineFunction<void()>;
using TweenGetter = InlineFunction<TweenValue(), 32>;
using TweenSetter = InlineFunction<void(const TweenValue&), 32>;

} // namespace engine
