/*
 * A rectangle stored as a corner plus a size. The size may be negative, so the edge accessors sort
 * the two ends, and Contains and Overlaps test only those sorted edges.
 */
#pragma once
#include "engine/math/MathTypes.h"

#include <algorithm>

namespace engine
{

// An axis-aligned rectangle: position is the minimum corner (bottom left with y up).
struct Rect
{
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    // With x = 5 and width = -3 the ends are 5 and 2, so XMin is 2 and XMax is 5.
    constexpr float XMin() const { return std::min(x, x + width); }
    constexpr float YMin() const { return std::min(y, y + height); }
    constexpr float XMax() const { return std::max(x, x + width); }
    constexpr float YMax() const { return std::max(y, y + height); }

    // Edges included, as the original engine's Contains.
    constexpr bool Contains(const Vector2& point) const
    {
        // A point on XMin or YMin counts as inside and one on XMax or YMax does not, so rectangles
        // laid side by side never both claim a point.
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const
    {
        // Strict comparisons: rectangles that merely share an edge do not overlap.
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
    // The point inside the rectangle at normalized coordinates (0,0 bottom left, 1,1 top right).
    constexpr Vector2 NormalizedToPoint(const Vector2& normalized) const
    {
        // Not clamped: 2 on an axis lands one full size beyond the far edge.
        return {x + width * normalized.x, y + height * normalized.y};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
