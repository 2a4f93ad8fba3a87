/*
 * Stores a clip's curves and events, with one curve per binding and events in time order.
 */
#include "engine/render3d/AnimationClip.h"

#include <algorithm>

namespace engine
{

float AnimationClip::Length() const
{
    if (m_Length >= 0.f)
        return m_Length;
    float length = 0.f;
    // Without a set length the latest final key among the curves counts; curves without keys are
    // skipped, and a clip with none has length 0.
    for (const auto& binding : m_Curves)
        if (!binding.curve.Keys().empty())
            length = std::max(length, binding.curve.Keys().back().time);
    return length;
}

void AnimationClip::SetCurve(std::string path, AnimationBindingType type, std::string property,
                             AnimationCurve curve)
{
    for (auto& binding : m_Curves)
        if (binding.path == path && binding.type == type && binding.property == property)
        {
            binding.curve = std::move(curve);
            return;
        }
    m_Curves.push_back({std::move(path), type, std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // Searching for the upper bound puts an event after those with the same time, so they keep the
    // order in which they were added.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    m_Events.insert(at, std::move(event));
}

} // namespace engine
