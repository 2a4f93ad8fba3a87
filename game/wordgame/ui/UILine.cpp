/*
 * Turns a list of points into the mesh of a thick line, in two stages. SetPoints filters and
 * optionally smooths the points, stores them in linePoints and marks the vertices dirty;
 * OnPopulateMesh rebuilds the mesh from that stored list. Each segment becomes its own quad, and
 * the wedge left open where two quads meet at an angle is filled with a fan or a single triangle.
 * PopulateCircle draws these fans and the rounded ends.
 */
#include "game/wordgame/ui/UILine.h"

#include "engine/math/Color32.h"
#include "engine/ui/VertexHelper.h"
#include "game/wordgame/ui/CubicSpline.h"

#include <cmath>

namespace Lexicrest
{
namespace
{
// A near-zero vector yields zero instead of being divided by almost nothing, which would put NaN
// or huge values into the mesh.
engine::Vector2 Normalized(const engine::Vector2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v / length : engine::Vector2(0.f);
}
} // namespace

engine::Vector2 Vector2Extension::Rotate(const engine::Vector2& v, float degrees)
{
    const float radians = degrees * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void UILine::SetPoints(std::span<const engine::Vector2> newPoints)
{
    linePoints.clear();
    for (size_t i = 0; i < newPoints.size(); ++i)
        if (i == 0 || newPoints[i] != newPoints[i - 1])
            linePoints.push_back(newPoints[i]);
    // The count is taken after duplicates are gone: A, A, B leaves two points, which stay a
    // straight segment even with the spline on.
    if (cubicSpline && linePoints.size() >= 3)
    {
        // The raised value is written back to the field, so 45 points lift the default 40 to 45
        // for later calls too.
        if (cubicSplinePoints < int(linePoints.size()))
            cubicSplinePoints = int(linePoints.size());
        std::vector<float> x(linePoints.size()), y(linePoints.size());
        for (size_t i = 0; i < linePoints.size(); ++i)
        {
            x[i] = linePoints[i].x;
            y[i] = linePoints[i].y;
        }
        std::vector<float> xs, ys;
        CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys);
        linePoints.resize(xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            linePoints[i] = {xs[i], ys[i]};
    }
    SetVerticesDirty();
}

void UILine::AddTriangle(engine::VertexHelper& mesh, const engine::Vector2& a, const engine::Vector2& b,
                         const engine::Vector2& c) const
{
    const engine::Color32 colour = engine::Color32(GetColor());
    const int first = mesh.CurrentVertCount();
    mesh.AddVert(engine::Vector3(a, 0.f), colour, engine::Vector2(0.f));
    mesh.AddVert(engine::Vector3(b, 0.f), colour, engine::Vector2(0.f));
    mesh.AddVert(engine::Vector3(c, 0.f), colour, engine::Vector2(0.f));
    mesh.AddTriangle(first, first + 1, first + 2);
}

// Fans around `direction` from +angle/2 to -angle/2; only its heading counts, not its length. With
// 180 degrees and 8 steps it starts at +90 and moves by 22.5 down to -90. A negative angle sweeps
// the other way.
void UILine::PopulateCircle(engine::VertexHelper& mesh, const engine::Vector2& center,
                            const engine::Vector2& direction, float angle) const
{
    if (lineRoundness <= 0)
        return;
    const engine::Vector2 s = Normalized(Vector2Extension::Rotate(direction, angle / 2.f));
    const float step = angle / float(lineRoundness);
    engine::Vector2 q = s;
    for (int k = 1; k <= lineRoundness; ++k)
    {
        const engine::Vector2 r = Normalized(Vector2Extension::Rotate(s, -step * float(k)));
        AddTriangle(mesh, center + q * thickness, center + r * thickness, center);
        q = r;
    }
}

void UILine::OnPopulateMesh(engine::VertexHelper& mesh)
{
    mesh.Clear();
    const size_t n = linePoints.size();
    if (n < 2)
        return;
    const engine::Color32 colour = engine::Color32(GetColor());
    PopulateCircle(mesh, linePoints[0], linePoints[0] - linePoints[1], 180.f);

    engine::Vector2 previousDirection(0.f), previousNormal(0.f);
    for (size_t i = 1; i < n; ++i)
    {
        const engine::Vector2 from = linePoints[i - 1], to = linePoints[i];
        // Equal neighbours have no direction; skipping them keeps previousDirection from the last
        // segment drawn.
        if (from == to)
            continue;
        const engine::Vector2 d = Normalized(to - from);
        const engine::Vector2 normal = Normalized(Vector2Extension::Rotate(d, -90.f)) * thickness;
        const int first = mesh.CurrentVertCount();
        for (const engine::Vector2& corner : {from - normal, to - normal, to + normal, from + normal})
            mesh.AddVert(engine::Vector3(corner, 0.f), colour, engine::Vector2(0.f));
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);

        if (i >= 2)
        {
            // Signed turn in degrees: going right and then up gives cross 1 and dot 0, so +90;
            // right and then down gives -90.
            const float cross = previousDirection.x * d.y - previousDirection.y * d.x;
            const float dot = previousDirection.x * d.x + previousDirection.y * d.y;
            const float turn = std::atan2(cross, dot) * 57.29578f;
            if (turn != 0.f)
            {
                // A left turn opens a gap on the side of the + normal edges, a right turn on the other.
                const float side = turn > 0.f ? 1.f : -1.f;
                const engine::Vector2 previousCorner = from + previousNormal * side;
                const engine::Vector2 corner = from + normal * side;
                // The single triangle closes the joint whatever lineRoundness is; the fan draws
                // nothing when it is 0.
                if (cubicSpline)
                    AddTriangle(mesh, previousCorner, corner, from);
                else
                    PopulateCircle(mesh, from, (previousCorner + corner) * 0.5f - from, turn);
            }
        }
        previousDirection = d;
        previousNormal = normal;
    }
    PopulateCircle(mesh, linePoints[n - 1], linePoints[n - 1] - linePoints[n - 2], 180.f);
}

} // namespace Lexicrest
