#pragma once
#include <cstdint>

namespace engine
{

class AnimationCurve;

// The easing curves. Unset means "the library's default" (OutQuad).
enum class Ease : std::uint8_t
{
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Curve, // set through SetEase(const AnimationCurve&)
};

namespace EaseDefaults
{
inline constexpr Ease ease = Ease::OutQuad;
// Overshoot of the Back eases and amplitude of the Elastic ones.
inline constexpr float overshootOrAmplitude = 1.70158f;
// Period of the Elastic eases as a fraction of the duration; 0 picks 0.3 (0.45 for InOut).
inline constexpr float period = 0.f;
} // namespace EaseDefaults

// The eased fraction for t in [0, 1]; 0 and 1 map to 0 and 1 exactly (Back and Elastic go
// outside [0, 1] in between). Curve maps to Linear here: curves are evaluated by EvaluateCurveEase.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = EaseDefaults::overshootOrAmplitude,
                   float period = EaseDefaults::period);

// The curve read across its own time span: t = 0 at its first key, t = 1 at its last.
float EvaluateCurveEase(const AnimationCurve& curve, float t);

} // namespace engine
