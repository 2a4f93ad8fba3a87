#pragma once
#include "engine/math/MathTypes.h"
#include "engine/ui/Graphic.h"

#include <span>
#include <vector>

namespace Lexicrest
{

// The thick line through the letters chained on the wheel (and the tutorial hand's guide): one
// quad per segment, rounded caps and joint fills, all in the graphic's colour. Optionally the
// points are first smoothed into a parametric cubic spline.
class UILine : public engine::Graphic
{
    ENGINE_COMPONENT(UILine)
public:
    // Half the width: each edge's distance from the centre line, and the caps' radius.
    float thickness = 10.f;
    // Triangles per cap and joint fan; 0 draws square ends and open joints.
    int lineRoundness = 8;
    bool cubicSpline = false;
    // Points the spline is resampled to; raised to the point count when that is larger.
    int cubicSplinePoints = 40;

    // Consecutive duplicates are dropped before any smoothing.
    void SetPoints(std::span<const engine::Vector2> newPoints);
    const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    void PopulateCircle(engine::VertexHelper& mesh, const engine::Vector2& center, const engine::Vector2& direction,
                        float angle) const;
    void AddTriangle(engine::VertexHelper& mesh, const engine::Vector2& a, const engine::Vector2& b,
                     const engine::Vector2& c) const;

    std::vector<engine::Vector2> linePoints;
};

// Counter-clockwise by `degrees`.
struct Vector2Extension
{
    static engine::Vector2 Rotate(const engine::Vector2& v, float degrees);
};

} // namespace Lexicrest
