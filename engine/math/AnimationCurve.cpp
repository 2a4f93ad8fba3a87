/*
 * Evaluates a float curve through time-sorted keys and edits those keys. Evaluate first wraps the
 * time into the key range, returns an end value at or beyond either end, and otherwise finds the
 * two surrounding keys and interpolates between them, by Hermite or, when a facing side is
 * weighted, by Bezier. The edits keep times sorted and unique, which the binary searches and the
 * division by the span rely on.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{
namespace
{
bool ByTime(const Keyframe& a, const Keyframe& b)
{
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float s)
{
    const float span = k1.time - k0.time;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span rescales them to the 0 to 1 parameter. At s =
    // 0.5 the values weigh 0.5 each and the scaled tangents 0.125 and -0.125.
    return (2.f * s3 - 3.f * s2 + 1.f) * k0.value + (s3 - 2.f * s2 + s) * span * k0.outTangent +
           (-2.f * s3 + 3.f * s2) * k1.value + (s3 - s2) * span * k1.inTangent;
}

float Bezier(float p0, float p1, float p2, float p3, float u)
{
    const float v = 1.f - u;
    return v * v * v * p0 + 3.f * v * v * u * p1 + 3.f * v * u * u * p2 + u * u * u * p3;
}

// The handles' times stay inside the span, so the time polynomial rises monotonically and has
// one root; Newton steps kept inside a shrinking bracket find it.
float BezierParameterAt(float handle0, float handle1, float s)
{
    float low = 0.f;
    float high = 1.f;
    // With handles at 1/3 and 2/3 time equals the parameter, so s is a close first guess for
    // ordinary weights.
    float u = s;
    for (int i = 0; i < 20; ++i)
    {
        const float x = Bezier(0.f, handle0, handle1, 1.f, u) - s;
        if (std::fabs(x) < 1e-7f)
            break;
        // Time rises with u, so a negative error means the root lies above u, and a positive one
        // below.
        if (x < 0.f)
            low = u;
        else
            high = u;
        const float v = 1.f - u;
        const float slope =
            3.f * (v * v * handle0 + 2.f * v * u * (handle1 - handle0) + u * u * (1.f - handle1));
        // A nearly flat slope would throw the step far off; -1 lies outside the bracket and so
        // forces the bisection below.
        float next = slope > 1e-6f ? u - x / slope : -1.f;
        if (next <= low || next >= high)
            next = 0.5f * (low + high);
        u = next;
    }
    return u;
}

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time)
{
    // An infinite tangent on either facing side makes a step: the earlier value holds until the
    // next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent))
        return k0.value;
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    if (!k0.OutWeighted() && !k1.InWeighted())
        return Hermite(k0, k1, s);

    // Clamping keeps both handle times within the span, as BezierParameterAt requires.
    const float w0 = k0.OutWeighted() ? Mathf::Clamp01(k0.outWeight) : Keyframe::DefaultWeight;
    const float w1 = k1.InWeighted() ? Mathf::Clamp01(k1.inWeight) : Keyframe::DefaultWeight;
    // Handle times are fractions of the span: weights 0.25 and 0.5 put them at 0.25 and 0.5, the
    // second measured back from the end.
    const float u = BezierParameterAt(w0, 1.f - w1, s);
    return Bezier(k0.value, k0.value + w0 * span * k0.outTangent, k1.value - w1 * span * k1.inTangent,
                  k1.value, u);
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero below, so the curve collapses to one key with the start
    // value.
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0.f;
    const Keyframe& first = m_Keys.front();
    const Keyframe& last = m_Keys.back();
    time = WrapTime(time);
    // NaN fails every comparison, so without this test the search below would return the end
    // iterator and dereference it.
    if (std::isnan(time) || time <= first.time)
        return first.value;
    if (time >= last.time)
        return last.value;
    // Time is now strictly between the end keys, so next has a key before it and is itself valid.
    // A time exactly on a key starts the segment to its right.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe(time, 0.f), ByTime);
    return EvaluateSegment(*(next - 1), *next, time);
}

// Needs at least one key; Evaluate checks that first.
float AnimationCurve::WrapTime(float time) const
{
    const float start = m_Keys.front().time;
    const float length = m_Keys.back().time - start;
    if (length <= 0.f)
        return start;
    const WrapMode mode = time < start ? m_PreWrapMode : m_PostWrapMode;
    switch (mode)
    {
    case WrapMode::Loop:
        // Wrapping is measured from the first key, since a curve need not start at time 0.
        return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        return start + Mathf::PingPong(time - start, length);
    case WrapMode::Clamp:
        // Clamping is left to the end checks in Evaluate.
        break;
    }
    return time;
}

int AnimationCurve::InsertSorted(const Keyframe& key)
{
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, ByTime);
    // lower_bound finds the first key not earlier than the new one, so a key with the same time
    // can only be here.
    if (at != m_Keys.end() && at->time == key.time)
        return -1;
    const auto inserted = m_Keys.insert(at, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    return InsertSorted(key);
}

int AnimationCurve::AddKey(float time, float value)
{
    const int index = InsertSorted(Keyframe(time, value));
    if (index < 0)
        return index;
    // At either end the key stands in for its missing neighbour, giving a one-sided slope; a lone
    // key gets 0. Adding time 1 between (0, 0) and (4, 8) gives slope 2, whatever its value. The
    // neighbours' own tangents stay as they were.
    const Keyframe& before = m_Keys[static_cast<std::size_t>(index > 0 ? index - 1 : index)];
    const Keyframe& after = m_Keys[static_cast<std::size_t>(index + 1 < Length() ? index + 1 : index)];
    Keyframe& key = m_Keys[static_cast<std::size_t>(index)];
    const float span = after.time - before.time;
    key.inTangent = key.outTangent = span > 0.f ? (after.value - before.value) / span : 0.f;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= Length())
    {
        Debug::LogWarning("AnimationCurve::MoveKey: no key at index " + std::to_string(index));
        return -1;
    }
    // Checked before erasing, so a refused move leaves the curve unchanged. The key itself is
    // skipped, so it can keep its time.
    for (int i = 0; i < Length(); ++i)
        if (i != index && m_Keys[static_cast<std::size_t>(i)].time == key.time)
            return -1;
    m_Keys.erase(m_Keys.begin() + index);
    return InsertSorted(key);
}

void AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= Length())
    {
        Debug::LogWarning("AnimationCurve::RemoveKey: no key at index " + std::to_string(index));
        return;
    }
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // The stable sort keeps keys of equal time in the given order and side by side, which
    // std::unique needs to keep the first of each.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    const auto duplicates = std::unique(keys.begin(), keys.end(), sameTime);
    if (duplicates != keys.end())
    {
        Debug::LogWarning("AnimationCurve: keys sharing a time were dropped; the first of each is kept");
        keys.erase(duplicates, keys.end());
    }
    m_Keys = std::move(keys);
}
} // namespace engine
