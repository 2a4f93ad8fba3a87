/*
 * Simulates each vertex as a damped spring, using three arrays that share one index. Reset sizes
 * them and must come first, because the other methods do not check the index. Forces change only
 * velocity; UpdateVertex turns it into displacement.
 */
#include "game/character/scene/VertexSprings.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

void VertexSprings::Reset(const std::vector<Vector3>& rest)
{
    originalVertices = rest;
    displacedVertices = rest;
    vertexVelocities.assign(rest.size(), Vector3(0.f));
}

void VertexSprings::UpdateVertex(int i, float time, float dt)
{
    const size_t v = size_t(i);
    Vector3& velocity = vertexVelocities[v];
    velocity -= (displacedVertices[v] - originalVertices[v]) * uniformScale * springForce * dt;
    // With damping 5 and a dt of 0.02, 0.9 of the velocity remains.
    velocity *= 1.f - damping * dt;
    const float count = float(displacedVertices.size());
    // The wave repeats every 5 seconds and four times along the vertex order: of 100 vertices, 25
    // is in phase with 0.
    const float phase = std::fmod(std::fmod(time, 5.f) * 0.2f + float(i) * 4.f / count, 1.f);
    // Dropping the negative half of the sine means the wave only ever pulls down.
    const float wave = std::clamp(std::sin(phase * 6.2831853f), 0.f, 1.f);
    displacedVertices[v] += velocity * dt / uniformScale + Vector3(0.f, -0.01f * wavesScale * wave, 0.f);
}

void VertexSprings::AddForceToVertex(int i, const Vector3& point, float force, float dt)
{
    const Vector3 away = (displacedVertices[size_t(i)] - point) * uniformScale;
    const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    // A vertex at the point itself has no direction, and dividing by its length would give invalid
    // numbers.
    const Vector3 direction = length > 1e-5f ? away / length : Vector3(0.f);
    vertexVelocities[size_t(i)] += direction * (force / (1.f + length * length)) * dt;
}
