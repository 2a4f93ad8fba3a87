#pragma once
#include "engine/math/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace engine
{
// What a curve does before its first key and after its last.
enum class WrapMode
{
    Clamp,
    Once = Clamp,
    Loop,
    PingPong,
};

// A float function of time through keys kept sorted by time, at most one key per time. Between
// two keys it is a cubic Hermite spline; a side with a tangent weight is a cubic Bezier whose
// handles sit at that weight of the span, so authored weighted curves keep their shape.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Returns the new key's index, or -1 (and changes nothing) when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // The key gets the slope through its neighbours as both tangents.
    int AddKey(float time, float value);
    // Replaces key index; returns its index after re-sorting, or -1 when another key holds the
    // new time or index is out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(m_Keys.size()); }

    WrapMode PreWrapMode() const { return m_PreWrapMode; }
    WrapMode PostWrapMode() const { return m_PostWrapMode; }
    void SetPreWrapMode(WrapMode mode) { m_PreWrapMode = mode; }
    void SetPostWrapMode(WrapMode mode) { m_PostWrapMode = mode; }

private:
    float WrapTime(float time) const;
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> m_Keys;
    WrapMode m_PreWrapMode = WrapMode::Clamp;
    WrapMode m_PostWrapMode = WrapMode::Clamp;
};
} // namespace engine
