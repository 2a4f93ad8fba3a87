/*
 * Maps progress from 0 to 1 onto an eased value, either by a named formula or by sampling an
 * animation curve. The named formulas start at 0 and end at 1, though back and elastic shapes may
 * leave that range on the way. Most Out shapes are the In shape mirrored, and InOut shapes join
 * two halves at 0.5. Nothing is stored here, but an unset ease reads the shared default.
 */
#include "engine/tween/Ease.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr float kTwoPi = 2.f * Mathf::PI;

// Four parabolas of the same steepness, each moved to its own low point. Since d * d equals n, the
// first reaches 1 at t = 1 / d; the next ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at
// each join, so the curve has no jumps.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d)
        return n * t * t;
    if (t < 2.f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes below 1 cannot reach the end value, so they fall back to 1 with a quarter-period
// phase shift; larger ones shift the phase so the curve still passes through 0 and 1.
float ElasticPhase(float& amplitude, float period)
{
    if (amplitude < 1.f)
    {
        amplitude = 1.f;
        return period / 4.f;
    }
    // For an amplitude of 2 the arcsine of 0.5 is a twelfth of a turn, so the shift is period /
    // 12. At t = 0 the out curve is then 2 * sin(-30 degrees) + 1 = 0.
    return period / kTwoPi * std::asin(1.f / amplitude);
}

// Whole powers by multiplication: std::pow would cost more than the rest of a tween's update.
float Power(float x, int power)
{
    // Starts from x, so the power must be at least 1; 0 would give x, not 1.
    float result = x;
    for (int i = 1; i < power; ++i)
        result *= x;
    return result;
}
float PowerIn(float t, int power) { return Power(t, power); }
// The in curve turned by half a turn: with power 2, t = 0.5 gives 1 - 0.25 = 0.75.
float PowerOut(float t, int power) { return 1.f - Power(1.f - t, power); }
float PowerInOut(float t, int power)
{
    // The factor makes the first half end at 0.5, where the second begins. With power 3, t = 0.25
    // gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? Power(2.f, power - 1) * Power(t, power) : 1.f - Power(-2.f * t + 2.f, power) / 2.f;
}

} // namespace

float EvaluateEase(Ease ease, float t, float s, float period)
{
    // Makes both ends exact: the InExpo formula alone would give about 0.001 at t = 0. It also
    // keeps the square roots of the circular shapes from going negative.
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    switch (ease)
    {
    case Ease::Unset:
        // The default must be a real ease; if it were Unset too, this call would never return.
        return EvaluateEase(EaseDefaults::ease, t, s, period);
    case Ease::Linear:
    // No curve is at hand here, so Curve runs as linear; EvaluateCurveEase does the sampling.
    case Ease::Curve:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * Mathf::PI / 2.f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI / 2.f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.f) / 2.f;
    case Ease::InQuad:
        return PowerIn(t, 2);
    case Ease::OutQuad:
        return PowerOut(t, 2);
    case Ease::InOutQuad:
        return PowerInOut(t, 2);
    case Ease::InCubic:
        return PowerIn(t, 3);
    case Ease::OutCubic:
        return PowerOut(t, 3);
    case Ease::InOutCubic:
        return PowerInOut(t, 3);
    case Ease::InQuart:
        return PowerIn(t, 4);
    case Ease::OutQuart:
        return PowerOut(t, 4);
    case Ease::InOutQuart:
        return PowerInOut(t, 4);
    case Ease::InQuint:
        return PowerIn(t, 5);
    case Ease::OutQuint:
        return PowerOut(t, 5);
    case Ease::InOutQuint:
        return PowerInOut(t, 5);
    case Ease::InExpo:
        return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo:
        return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc:
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
    case Ease::InBack:
        // Negative while t is below s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * -0.5 =
        // -0.03125. A larger s pulls back further.
        return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack:
    {
        const float u = t - 1.f;
        return 1.f + u * u * ((s + 1.f) * u + s);
    }
    case Ease::InOutBack:
    {
        const float s2 = s * 1.525f;
        const float u = 2.f * t;
        if (u < 1.f)
            return u * u * ((s2 + 1.f) * u - s2) / 2.f;
        // v runs from -1 to 0. Both halves give 0.5 at the middle whatever s is, so they meet.
        const float v = u - 2.f;
        return (v * v * ((s2 + 1.f) * v + s2) + 2.f) / 2.f;
    }
    case Ease::InElastic:
    {
        // A period of 0 or less picks the default, which also keeps the divisions below valid.
        const float p = period > 0.f ? period : 0.3f;
        // For elastic shapes s is the amplitude, not the overshoot. It is copied because
        // ElasticPhase may raise it to 1.
        float a = s;
        const float phase = ElasticPhase(a, p);
        const float u = t - 1.f;
        return -(a * std::pow(2.f, 10.f * u) * std::sin((u - phase) * kTwoPi / p));
    }
    case Ease::OutElastic:
    {
        const float p = period > 0.f ? period : 0.3f;
        float a = s;
        const float phase = ElasticPhase(a, p);
        return a * std::pow(2.f, -10.f * t) * std::sin((t - phase) * kTwoPi / p) + 1.f;
    }
    case Ease::InOutElastic:
    {
        const float p = period > 0.f ? period : 0.45f;
        float a = s;
        const float phase = ElasticPhase(a, p);
        // u runs from -1 to 1, and the swing is largest around the middle, where both halves give
        // 0.5.
        const float u = 2.f * t - 1.f;
        if (u < 0.f)
            return -0.5f * a * std::pow(2.f, 10.f * u) * std::sin((u - phase) * kTwoPi / p);
        return 0.5f * a * std::pow(2.f, -10.f * u) * std::sin((u - phase) * kTwoPi / p) + 1.f;
    }
    case Ease::InBounce:
        // OutBounce played backwards and upside down, so the small bounces come first.
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached just for a value outside the listed eases, which then runs as linear.
    return t;
}

float EvaluateCurveEase(const AnimationCurve& curve, float t)
{
    const auto& keys = curve.Keys();
    // A curve without keys has no first or last time to read, so it runs as linear.
    if (keys.empty())
        return t;
    const float first = keys.front().time;
    const float last = keys.back().time;
    // Stretches t over the curve's own time span: with keys from 2 to 4, t = 0.25 samples at 2.5.
    // t is not limited here, unlike in EvaluateEase.
    return curve.Evaluate(first + (last - first) * t);
}

} // namespace engine
