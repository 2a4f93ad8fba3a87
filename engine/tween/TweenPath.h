#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/TweenTypes.h"

#include <span>
#include <vector>

namespace engine
{

// A path through points, walked at constant speed: Evaluate(0.5) is half-way along its length.
// Catmull-Rom paths pass through every point; the length is measured on `resolution` straight
// pieces per section.
class TweenPath
{
public:
    void Build(PathType type, const Vector3& start, std::span<const Vector3> waypoints, int resolution);

    // t is clamped to [0, 1].
    Vector3 Evaluate(float t) const;
    float Length() const { return m_Lengths.empty() ? 0.f : m_Lengths.back(); }
    const std::vector<Vector3>& Points() const { return m_Points; }

private:
    Vector3 PointAt(float parameter) const;

    PathType m_Type = PathType::Linear;
    int m_Resolution = 1;
    std::vector<Vector3> m_Points;
    std::vector<float> m_Lengths; // cumulative, one per sample; sample k is at parameter k / m_Resolution
};

} // namespace engine
