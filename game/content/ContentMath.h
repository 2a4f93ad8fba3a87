#pragma once
#include "engine/math/MathTypes.h"

#include <algorithm>

// GLSL's smoothstep: 0 at edge0, 1 at edge1, smooth in between (edges in either order).
inline float SmoothEdge(float edge0, float edge1, float x)
{
    if (edge0 == edge1)
        return x < edge0 ? 0.f : 1.f;
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// 1 at the centre of an ellipse falling smoothly to 0 at its rim, for r^2 = sum of squared
// normalised offsets.
inline float EllipseFalloff(float dx, float dy)
{
    const float r2 = dx * dx + dy * dy;
    return r2 >= 1.f ? 0.f : (1.f - r2) * (1.f - r2);
}

// A fixed pseudo-random value in 0..1 for a pair of numbers, the same on every run: the
// scatter of the code-drawn art.
inline float HashUnit(unsigned a, unsigned b)
{
    unsigned h = a * 374761393u + b * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// The distance from p to the segment a-b.
inline float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b)
{
    const engine::Vector2 ab = b - a;
    const float length = glm::dot(ab, ab);
    const float t = length > 0.f ? std::clamp(glm::dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}
