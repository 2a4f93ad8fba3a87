/*
 * Stores a path as points with a table of running lengths, and finds the point at a given share of
 * the total. Build fills the table by sampling the curve through PointAt. Evaluate searches it for
 * the wanted distance and turns that back into a PointAt parameter.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine
{

void TweenPath::Build(PathType type, const Vector3& start, std::span<const Vector3> waypoints, int resolution)
{
    m_Type = type;
    m_Resolution = type == PathType::Linear ? 1 : std::max(1, resolution);
    m_Points.clear();
    m_Points.push_back(start);
    // A point repeated (callers often pass the start again) would make Catmull-Rom loop on the spot.
    for (const Vector3& point : waypoints)
        if (glm::length(point - m_Points.back()) > 1e-5f)
            m_Points.push_back(point);

    m_Lengths.clear();
    m_Lengths.push_back(0.f);
    // Four points at resolution 10 make three sections and 30 samples.
    const int samples = int(m_Points.size() - 1) * m_Resolution;
    Vector3 previous = start;
    for (int k = 1; k <= samples; ++k)
    {
        const Vector3 point = PointAt(float(k) / float(m_Resolution));
        m_Lengths.push_back(m_Lengths.back() + glm::length(point - previous));
        previous = point;
    }
}

Vector3 TweenPath::PointAt(float parameter) const
{
    const int last = int(m_Points.size()) - 1;
    if (last <= 0)
        return m_Points.empty() ? Vector3{0.f} : m_Points.front();
    // With four points the last parameter, 3, stays in section 2 with u at 1.
    const int section = std::clamp(int(parameter), 0, last - 1);
    const float u = std::clamp(parameter - float(section), 0.f, 1.f);
    const Vector3& p1 = m_Points[size_t(section)];
    const Vector3& p2 = m_Points[size_t(section + 1)];
    if (m_Type == PathType::Linear)
        return p1 + (p2 - p1) * u;
    // The ends are continued by reflection, so the path leaves its first point heading for the
    // second and arrives at the last from the one before.
    const Vector3 p0 = section > 0 ? m_Points[size_t(section - 1)] : 2.f * p1 - p2;
    const Vector3 p3 = section + 2 <= last ? m_Points[size_t(section + 2)] : 2.f * p2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

Vector3 TweenPath::Evaluate(float t) const
{
    if (m_Points.size() < 2 || Length() <= 0.f)
        return m_Points.empty() ? Vector3{0.f} : m_Points.back();
    // Eases that overshoot hold at the path's ends.
    t = std::clamp(t, 0.f, 1.f);
    const float distance = t * Length();
    // For lengths 0, 2, 6 and t 0.5, distance 3 gives k 2 and fraction 0.25, so parameter 1.25 at
    // resolution 1. Starting at index 1 keeps k - 1 valid.
    const auto it = std::lower_bound(m_Lengths.begin() + 1, m_Lengths.end(), distance);
    const size_t k = std::min(size_t(it - m_Lengths.begin()), m_Lengths.size() - 1);
    const float before = m_Lengths[k - 1];
    const float piece = m_Lengths[k] - before;
    const float fraction = piece > 0.f ? (distance - before) / piece : 0.f;
    return PointAt((float(k - 1) + fraction) / float(m_Resolution));
}

} // namespace engine
