/*
 * Distance and coverage helpers for polygons and polylines; Coverage softens the sign and size
 * that SignedDistance returns.
 */
#include "game/content/levelart/TargetShapes.h"

#include "game/content/ContentMath.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

namespace TargetShapes
{
float SignedDistance(const std::vector<Vector2>& polygon, Vector2 p)
{
    float nearest = 1e9f;
    bool inside = false;
    const size_t count = polygon.size();
    // j trails i and starts at the last point, so the closing edge is included. An empty polygon
    // skips the loop and counts as far outside.
    for (size_t i = 0, j = count - 1; i < count; j = i++)
    {
        const Vector2 a = polygon[i], b = polygon[j];
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
        // Each edge crossed by a ray towards +x flips inside. The first test also rules out level
        // edges, and with them a division by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? nearest : -nearest;
}

float Coverage(const std::vector<Vector2>& polygon, Vector2 p, float feather)
{
    return SmoothEdge(0.f, feather, SignedDistance(polygon, p));
}

float DistanceToPath(const std::vector<Vector2>& path, Vector2 p)
{
    float nearest = 1e9f;
    // Fewer than two points form no segment, leaving the distance at 1e9.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, path[i], path[i + 1]));
    return nearest;
}

void Bounds(const std::vector<Vector2>& points, Vector2& low, Vector2& high, float margin)
{
    // Without points the box stays inverted, low above high.
    low = Vector2(1e9f);
    high = Vector2(-1e9f);
    for (const Vector2& p : points)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    low -= Vector2(margin);
    high += Vector2(margin);
}
} // namespace TargetShapes
