#pragma once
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
