/*
 * Carries a mesh's vertices and normals to world space once, then answers nearest-vertex,
 * within-radius and random-vertex queries from that copy. Both constructors fill the arrays
 * through Take, which gives them the same length, so one index serves both. The two nearest-point
 * queries share one search and differ in the filter they pass to it.
 */
#include "game/character/MeshSurface.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render3d/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector3;

namespace
{
// Nothing farther than this is found.
constexpr double kFarthest = 1e31;

float DistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The same in double, for points so far apart that the float square overflows.
double FarDistanceSquared(const Vector3& a, const Vector3& b)
{
    // Widened before subtracting, so that the difference itself cannot overflow float either.
    const double x = double(a.x) - double(b.x), y = double(a.y) - double(b.y), z = double(a.z) - double(b.z);
    return x * x + y * y + z * z;
}

bool Skipped(const std::vector<Vector3>& skipPoints, const Vector3& position)
{
    // A skip point matches only when its coordinates are exactly equal, so pass values taken from
    // this snapshot. Every vertex sharing that position is skipped with it, whatever its index.
    return std::find(skipPoints.begin(), skipPoints.end(), position) != skipPoints.end();
}

// The index of the nearest vertex that `keep` accepts, or -1 when none lies within kFarthest.
// Float squares first; only when every one of them overflowed does a double pass decide.
template <class Keep> int Nearest(const std::vector<Vector3>& points, const Vector3& point, Keep keep)
{
    // Starting at infinity with a strict compare means a square that overflowed to infinity is
    // never accepted, and a tie keeps the earlier vertex.
    float best = std::numeric_limits<float>::infinity();
    int found = -1;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const float distance = DistanceSquared(points[i], point);
        // The distance is tested first, so the filter, which may scan a whole skip list, runs only
        // for a vertex that would beat the current best.
        if (distance < best && keep(i))
        {
            best = distance;
            found = int(i);
        }
    }
    if (found >= 0)
        return found;
    // A vertex 1e20 away squares to 1e40, beyond float's largest value of about 3.4e38, so the
    // first pass cannot take it; here 1e40 is under the 1e62 limit and it can win. This pass also
    // runs when the filter refused every vertex, and then the result stays -1.
    double far = kFarthest * kFarthest;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const double distance = FarDistanceSquared(points[i], point);
        if (distance < far && keep(i))
        {
            far = distance;
            found = int(i);
        }
    }
    return found;
}
} // namespace

MeshSurface::MeshSurface(const engine::Transform& container, const engine::Mesh& mesh)
{
    Take(container, mesh);
}

MeshSurface::MeshSurface(engine::MeshRenderer& meshRenderer) : renderer(&meshRenderer)
{
    const engine::MeshFilter* filter = meshRenderer.GetMeshFilter();
    if (!filter || !filter->SharedMesh())
    {
        engine::Debug::LogError("MeshSurface: " + meshRenderer.GetGameObject()->Name() +
                                " has no mesh to take");
        return;
    }
    Take(*meshRenderer.GetTransform(), *filter->SharedMesh());
}

void MeshSurface::Take(const engine::Transform& container, const engine::Mesh& mesh)
{
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<Vector3>& normals = mesh.Normals();
    const engine::Matrix4x4& toWorld = container.LocalToWorldMatrix();
    // The matrix is stored by columns: the three local axes in world space, then the origin. With
    // a scale of 2 and an origin of (1, 0, 0), the vertex (3, 0, 0) lands on (7, 0, 0), while the
    // normal (1, 0, 0) becomes (2, 0, 0) because the origin is left out.
    const Vector3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]), origin(toWorld[3]);
    surfacePoints.resize(vertices.size());
    surfaceNormals.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        const Vector3& v = vertices[i];
        surfacePoints[i] = origin + x * v.x + y * v.y + z * v.z;
        // A mesh with fewer normals than vertices gets zero normals for the rest, which keeps both
        // arrays in step.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0.f);
        surfaceNormals[i] = x * n.x + y * n.y + z * n.z;
    }
}

Vector3 MeshSurface::ClosestPoint(const Vector3& point, Vector3& normal) const
{
    const int found = Nearest(surfacePoints, point, [](size_t) { return true; });
    normal = found >= 0 ? surfaceNormals[size_t(found)] : Vector3(0.f);
    return found >= 0 ? surfacePoints[size_t(found)] : point;
}

std::vector<Vector3> MeshSurface::ClosestPoints(const Vector3& point, float minDistance,
                                                const std::vector<Vector3>& skipPoints,
                                                std::vector<int>& vertexIndex) const
{
    std::vector<Vector3> found;
    vertexIndex = {};
    const double limit = double(minDistance) * double(minDistance);
    for (size_t i = 0; i < surfacePoints.size(); ++i)
    {
        if (Skipped(skipPoints, surfacePoints[i]))
            continue;
        // The sign is checked apart from the square: a distance of -2 would otherwise square to 4
        // and match vertices. Zero or less finds nothing.
        if (minDistance > 0.f && FarDistanceSquared(surfacePoints[i], point) < limit)
        {
            found.push_back(surfacePoints[i]);
            vertexIndex.push_back(int(i));
        }
    }
    return found;
}

Vector3 MeshSurface::ClosestPoint(const Vector3& point, const std::vector<Vector3>& skipPoints, int& vertexIndex) const
{
    const int found =
        Nearest(surfacePoints, point, [&](size_t i) { return skipPoints.empty() || !Skipped(skipPoints, surfacePoints[i]); });
    vertexIndex = std::max(found, 0);
    return found >= 0 ? surfacePoints[size_t(found)] : point;
}

Vector3 MeshSurface::GetRandomVertexPosition() const
{
    if (surfacePoints.empty())
    {
        engine::Debug::LogError("MeshSurface: a random vertex of an empty snapshot");
        return Vector3(0.f);
    }
    return surfacePoints[size_t(engine::Random::Range(0, int(surfacePoints.size())))];
}
