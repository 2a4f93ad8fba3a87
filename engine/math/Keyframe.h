#pragma once

namespace engine
{
// Which of a key's tangent weights shape the curve; unweighted sides act as a weight of 1/3.
enum class WeightedMode
{
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
};

// One key of an AnimationCurve. Tangents are slopes (value per unit time); an infinite tangent
// holds the value until the next key.
struct Keyframe
{
    static constexpr float DefaultWeight = 1.f / 3.f;

    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    float inWeight = DefaultWeight;
    float outWeight = DefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out)
    {
    }
    constexpr Keyframe(float keyTime, float keyValue, float in, float out, float inW, float outW)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out), inWeight(inW), outWeight(outW),
          weightedMode(WeightedMode::Both)
    {
    }

    constexpr bool InWeighted() const { return (static_cast<int>(weightedMode) & 1) != 0; }
    constexpr bool OutWeighted() const { return (static_cast<int>(weightedMode) & 2) != 0; }
    bool operator==(const Keyframe&) const = default;
};
} // namespace engine
