#pragma once
#include "engine/math/MathTypes.h"

#include <vector>

namespace engine
{

// The offsets of a punch or a shake: a chain of equal-length segments through waypoints that
// ends back at zero. Each segment is eased on its own (see docs/tweens.md for the formulas).
class Vibration
{
public:
    struct Point
    {
        int segment;
        float u; // 0..1 inside the segment
    };

    void BuildPunch(const Vector3& strength, float duration, int vibrato, float elasticity);
    // Draws its directions from the engine's Random.
    void BuildShake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut);

    Point Locate(float t) const;
    // The offset at `easedU` of a segment, between the previous waypoint (zero before the first) and its own.
    Vector3 Offset(int segment, float easedU) const;
    int SegmentCount() const { return int(m_Waypoints.size()); }

private:
    static int SegmentCountFor(float duration, int vibrato);

    std::vector<Vector3> m_Waypoints;
};

} // namespace engine
