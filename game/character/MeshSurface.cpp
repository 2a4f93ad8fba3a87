#include "game/character/MeshSurface.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render3d/MeshFilter.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace
{
// Nothing nearer than this counts as found; compared squared, in double, so the square of it and
// of far-away points does not overflow.
constexpr double kFarthest = 1e31;
constexpr double kFarthestSquared = kFarthest * kFarthest;

double DistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const float squared = dx * dx + dy * dy + dz * dz;
    if (std::isfinite(squared))
        return double(squared);
    const double x = double(a.x) - double(b.x), y = double(a.y) - double(b.y), z = double(a.z) - double(b.z);
    return x * x + y * y + z * z;
}

bool Skipped(const std::vector<Vector3>& skipPoints, const Vector3& position)
{
    return std::find(skipPoints.begin(), skipPoints.end(), position) != skipPoints.end();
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
    surfacePoints.resize(vertices.size());
    surfaceNormals.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        surfacePoints[i] = Vector3(toWorld * engine::Vector4(vertices[i], 1.f));
        surfaceNormals[i] =
            i < normals.size() ? Vector3(toWorld * engine::Vector4(normals[i], 0.f)) : Vector3(0.f);
    }
}

Vector3 MeshSurface::ClosestPoint(const Vector3& point, Vector3& normal) const
{
    normal = Vector3(0.f);
    double best = kFarthestSquared;
    Vector3 result = point;
    for (size_t i = 0; i < surfacePoints.size(); ++i)
    {
        const double distance = DistanceSquared(surfacePoints[i], point);
        if (distance < best)
        {
            best = distance;
            result = surfacePoints[i];
            normal = surfaceNormals[i];
        }
    }
    return result;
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
        if (minDistance > 0.f && DistanceSquared(surfacePoints[i], point) < limit)
        {
            found.push_back(surfacePoints[i]);
            vertexIndex.push_back(int(i));
        }
    }
    return found;
}

Vector3 MeshSurface::ClosestPoint(const Vector3& point, const std::vector<Vector3>& skipPoints,
                                  int& vertexIndex) const
{
    vertexIndex = 0;
    double best = kFarthestSquared;
    Vector3 result = point;
    for (size_t i = 0; i < surfacePoints.size(); ++i)
    {
        if (Skipped(skipPoints, surfacePoints[i]))
            continue;
        const double distance = DistanceSquared(surfacePoints[i], point);
        if (distance < best)
        {
            best = distance;
            result = surfacePoints[i];
            vertexIndex = int(i);
        }
    }
    return result;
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
