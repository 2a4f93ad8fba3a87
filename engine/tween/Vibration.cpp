/*
 * Builds the offsets of a punch or a shake as a list of waypoints, then samples that list. A build
 * call replaces the list, Locate turns overall progress into a segment and a position inside it,
 * and Offset interpolates along that segment once the caller has eased the position. Both builds
 * finish on a zero waypoint, so the motion ends where it began.
 */
#include "engine/tween/Vibration.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace engine
{

int Vibration::SegmentCountFor(float duration, int vibrato)
{
    // At least two segments, one out and one back, which also keeps the divisor count - 1 in the
    // builds above zero. Half a second at vibrato 10 gives 5; a negative input counts as 0 and
    // gives 2.
    return std::max(2, int(std::floor(float(std::max(0, vibrato)) * std::max(0.f, duration))));
}

void Vibration::BuildPunch(const Vector3& strength, float duration, int vibrato, float elasticity)
{
    const int count = SegmentCountFor(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    m_Waypoints.clear();
    for (int i = 0; i < count - 1; ++i)
    {
        const float decay = float(count - 1 - i) / float(count - 1);
        // Odd waypoints swing to the opposite side, scaled down by the elasticity. Strength 8,
        // elasticity 0.5 and 5 segments give 8, -3, 4, -1 and the closing 0.
        m_Waypoints.push_back(i % 2 == 0 ? strength * decay : -strength * (elasticity * decay));
    }
    m_Waypoints.push_back(Vector3{0.f});
}

void Vibration::BuildShake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut)
{
    const int count = SegmentCountFor(duration, vibrato);
    randomness = std::clamp(randomness, 0.f, 180.f);
    m_Waypoints.clear();
    Vector3 direction = Random::OnUnitSphere();
    for (int i = 0; i < count - 1; ++i)
    {
        const float magnitude = fadeOut ? float(count - 1 - i) / float(count - 1) : 1.f;
        m_Waypoints.push_back(direction * strength * magnitude);
        // Next direction: roughly opposite, turned by up to `randomness` degrees about an axis
        // across the current one.
        Vector3 axis = glm::cross(direction, Random::OnUnitSphere());
        // A random vector almost parallel to the direction leaves no usable axis, and normalizing
        // it would divide by nearly zero. The substitute crosses with up, or with right when the
        // direction is itself close to vertical.
        if (glm::dot(axis, axis) < 1e-8f)
            axis = glm::cross(direction, std::fabs(direction.y) < 0.9f ? Vec3::up : Vec3::right);
        axis = glm::normalize(axis);
        direction = QuaternionMath::Rotate(QuaternionMath::AngleAxis(Random::Range(0.f, randomness), axis), -direction);
    }
    m_Waypoints.push_back(Vector3{0.f});
}

Vibration::Point Vibration::Locate(float t) const
{
    const int count = SegmentCount();
    if (count == 0)
        return {0, 0.f};
    const float scaled = std::clamp(t, 0.f, 1.f) * float(count);
    // At t = 1 the scaled value equals count, so the cap keeps the last segment, with u = 1. With
    // 5 segments, t = 0.5 gives segment 2 and u = 0.5.
    const int segment = std::min(count - 1, int(scaled));
    return {segment, std::clamp(scaled - float(segment), 0.f, 1.f)};
}

Vector3 Vibration::Offset(int segment, float easedU) const
{
    if (m_Waypoints.empty())
        return Vector3{0.f};
    const Vector3 from = segment > 0 ? m_Waypoints[size_t(segment - 1)] : Vector3{0.f};
    const Vector3& to = m_Waypoints[size_t(segment)];
    // easedU is not clamped, so an ease that overshoots carries the offset past the waypoint.
    return from + (to - from) * easedU;
}

} // namespace engine
