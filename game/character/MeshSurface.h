#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer.h"

#include <vector>

namespace engine
{
class Transform;
}

// A world-space copy of one mesh's vertices, taken once, so that a level generator can place
// things on the customer's face with cheap lookups. It does not follow later motion of the
// transform or edits of the mesh: build a fresh one each time.
//
// Queries are linear scans in ascending vertex order, so among equal distances the lowest index
// wins; when nothing qualifies the nearest-point queries return the query point itself.
class MeshSurface
{
public:
    // Vertices and normals carried from `container`'s local space to world space (the normals as
    // directions: rotation and scale, not renormalised).
    MeshSurface(const engine::Transform& container, const engine::Mesh& mesh);
    // The shared mesh of the filter on the renderer's object, in the renderer's space; an empty
    // snapshot, logged, when there is none.
    explicit MeshSurface(engine::MeshRenderer& renderer);

    // The nearest vertex and its normal; the query point and a zero normal when there is none.
    engine::Vector3 ClosestPoint(const engine::Vector3& point, engine::Vector3& normal) const;
    // Every vertex closer than `minDistance` whose position is not in `skipPoints` (exact
    // compare), in vertex order; `vertexIndex` is replaced by their indexes.
    std::vector<engine::Vector3> ClosestPoints(const engine::Vector3& point, float minDistance,
                                               const std::vector<engine::Vector3>& skipPoints,
                                               std::vector<int>& vertexIndex) const;
    // The nearest vertex not in `skipPoints`; the query point with index 0 when there is none.
    engine::Vector3 ClosestPoint(const engine::Vector3& point, const std::vector<engine::Vector3>& skipPoints,
                                 int& vertexIndex) const;
    // A vertex drawn uniformly with the engine's random source; the origin, logged, when there is none.
    engine::Vector3 GetRandomVertexPosition() const;

    std::vector<engine::Vector3> surfacePoints;
    std::vector<engine::Vector3> surfaceNormals;
    // The renderer of the second constructor, by reference only.
    engine::Ref<engine::MeshRenderer> renderer;

private:
    void Take(const engine::Transform& container, const engine::Mesh& mesh);
};
