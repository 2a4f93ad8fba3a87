#pragma once
#include "engine/math/MathTypes.h"
#include "game/content/TexturePainter.h"

#include <vector>

// Shapes in texture space, for the coverage of targets.
namespace TargetShapes
{
// A paint target's canvas: 256 x 256 and transparent, so a target's alive pixels are exactly
// those its shapes give some alpha.
constexpr int kCanvasSize = 256;
inline TexturePainter Canvas()
{
    return TexturePainter(kCanvasSize, engine::Color(0.f, 0.f, 0.f, 0.f));
}

// Positive inside the closed polygon, negative outside: the distance to its outline.
float SignedDistance(const std::vector<engine::Vector2>& polygon, engine::Vector2 p);
// 1 well inside, 0 outside, a soft rim `feather` wide just inside the outline.
float Coverage(const std::vector<engine::Vector2>& polygon, engine::Vector2 p, float feather);
// The distance to the polyline.
float DistanceToPath(const std::vector<engine::Vector2>& path, engine::Vector2 p);
void Bounds(const std::vector<engine::Vector2>& points, engine::Vector2& low, engine::Vector2& high,
            float margin);
} // namespace TargetShapes
