#pragma once
#include "engine/math/MathTypes.h"

#include <vector>

// The vertex state the mesh deformers share: each vertex hangs on a spring to its rest
// position, is pushed by forces, and a slow wave runs along the vertex order pulling it down.
struct VertexSprings
{
    float springForce = 20.f;
    float damping = 5.f;
    float uniformScale = 1.f;
    float wavesScale = 1.f;
    std::vector<engine::Vector3> originalVertices;
    std::vector<engine::Vector3> displacedVertices;
    std::vector<engine::Vector3> vertexVelocities;

    void Reset(const std::vector<engine::Vector3>& rest);
    // One spring-and-wave step of vertex i at `time` (seconds) over `dt`.
    void UpdateVertex(int i, float time, float dt);
    // A push away from `point` (the mesh's space), weaker with the square of the distance.
    void AddForceToVertex(int i, const engine::Vector3& point, float force, float dt);
};
