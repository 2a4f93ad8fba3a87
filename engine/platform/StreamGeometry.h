#pragma once
#include "engine/platform/GLVertexLayout.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Camera;
class LineRenderer;
class ParticleSystemRenderer;
class SpriteRenderer;
class TrailRenderer;

// World-space triangles for the renderers drawn from CPU geometry. Each call appends to the
// vectors; indices point into `vertices` as they stand after the call.
struct StreamGeometry
{
    std::vector<GLStreamVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    // The sprite's rect of its texture as a quad in the object's x-y plane around the pivot.
    void AddSprite(const SpriteRenderer& sprite);
    // A strip facing the camera through the points, widths and colours running start to end
    // along its length.
    void AddLine(const LineRenderer& line, const Camera& camera);
    // The same through the trail's points, the start values at the object (the newest end).
    void AddTrail(const TrailRenderer& trail, const Camera& camera);
    // One camera-facing square per particle, its size and colour.
    void AddParticles(const ParticleSystemRenderer& renderer, const Camera& camera);

private:
    struct StripPoint
    {
        Vector3 position;
        float width;
        Vector4 color;
    };
    void AddStrip(const std::vector<StripPoint>& points, const Camera& camera);
    void AddQuad(const Vector3 corners[4], const Vector2 uvs[4], const Vector4& color);
    std::vector<StripPoint> m_Points;
};

} // namespace engine
