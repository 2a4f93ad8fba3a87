/*
 * Turns sprites, lines, trails and particles into triangles in world space, appended to one shared
 * pair of vertex and index vectors. Sprites and particles end in AddQuad. Lines and trails first
 * fill the scratch list m_Points with a position, width and colour per point, then pass it to
 * AddStrip, which widens the path towards both sides as seen from the camera. Indices are offset
 * by the vertices already present, so several renderers can share the vectors until Clear.
 */
#include "engine/platform/StreamGeometry.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/ParticleSystemRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/TrailRenderer.h"

#include <glm/geometric.hpp>
#include <tuple>
#include <utility>

namespace engine
{
namespace
{
Vector4 Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t).ToVector4(); }

// The direction from a point towards the viewer: along the view axis when orthographic.
Vector3 TowardsViewer(const Camera& camera, const Vector3& point)
{
    const Transform* eye = camera.GetTransform();
    if (camera.Orthographic())
        return -eye->Forward();
    const Vector3 offset = eye->Position() - point;
    // A point within about a millionth of a unit of the eye has no usable direction, and
    // normalising it could divide by zero; the view axis stands in.
    return glm::dot(offset, offset) > 1e-12f ? glm::normalize(offset) : -eye->Forward();
}
} // namespace

// The corners must go round the outline, since the triangles 0-1-2 and 0-2-3 share the diagonal
// from corner 0 to corner 2. With 8 vertices already present, the indices are 8, 9, 10 and 8, 10,
// 11.
void StreamGeometry::AddQuad(const Vector3 corners[4], const Vector2 uvs[4], const Vector4& color)
{
    const auto base = std::uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i], uvs[i], color});
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices.insert(indices.end(), quad, quad + 6);
}

void StreamGeometry::AddSprite(const SpriteRenderer& renderer)
{
    const Sprite* sprite = renderer.GetSprite().get();
    if (!sprite || !sprite->GetTexture())
        return;
    const Rect& rect = sprite->GetRect();
    const Vector2 pivot = sprite->Pivot();
    // A sprite without a positive pixel density is drawn at 100 pixels per unit.
    const float unit = sprite->PixelsPerUnit() > 0.f ? 1.f / sprite->PixelsPerUnit() : 0.01f;
    // Pixels measured from the pivot, scaled to units: a rect 64 wide with its pivot at 16 and 100
    // pixels per unit spans -0.16 to 0.48.
    float x0 = -pivot.x * unit, x1 = (rect.width - pivot.x) * unit;
    float y0 = -pivot.y * unit, y1 = (rect.height - pivot.y) * unit;
    const float width = float(sprite->GetTexture()->Width()), height = float(sprite->GetTexture()->Height());
    float u0 = rect.x / width, u1 = (rect.x + rect.width) / width;
    float v0 = rect.y / height, v1 = (rect.y + rect.height) / height;
    // A flip mirrors the corners about the pivot, each keeping its texture coordinate.
    if (renderer.FlipX())
    {
        // Negating and swapping together keep x0 below x1, so the winding stays the same: -0.16 to
        // 0.48 becomes -0.48 to 0.16. The pair holds copies, so assigning x0 does not spoil x1.
        std::tie(x0, x1) = std::pair(-x1, -x0);
        std::swap(u0, u1);
    }
    if (renderer.FlipY())
    {
        std::tie(y0, y1) = std::pair(-y1, -y0);
        std::swap(v0, v1);
    }
    const Matrix4x4& toWorld = renderer.GetTransform()->LocalToWorldMatrix();
    const Vector3 corners[4] = {Vector3(toWorld * Vector4(x0, y0, 0.f, 1.f)), Vector3(toWorld * Vector4(x0, y1, 0.f, 1.f)),
                                Vector3(toWorld * Vector4(x1, y1, 0.f, 1.f)), Vector3(toWorld * Vector4(x1, y0, 0.f, 1.f))};
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    AddQuad(corners, uvs, renderer.GetColor().ToVector4());
}

// Puts two vertices at each point, one on either side of the path, and neighbouring segments share
// them. The texture's u runs from 0 to 1 by distance travelled, its v from one edge to the other.
void StreamGeometry::AddStrip(const std::vector<StripPoint>& points, const Camera& camera)
{
    if (points.size() < 2)
        return;
    float total = 0.f;
    for (size_t i = 1; i < points.size(); ++i)
        total += glm::length(points[i].position - points[i - 1].position);
    const auto base = std::uint32_t(vertices.size());
    float travelled = 0.f;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
            travelled += glm::length(points[i].position - points[i - 1].position);
        // Inner points take their direction from both neighbours, which smooths the bend; the ends
        // use the one neighbour they have.
        const Vector3 previous = points[i > 0 ? i - 1 : i].position;
        const Vector3 next = points[i + 1 < points.size() ? i + 1 : i].position;
        Vector3 side = glm::cross(next - previous, TowardsViewer(camera, points[i].position));
        const float length = glm::length(side);
        // If the path runs straight at the viewer or the neighbours coincide, there is no sideways
        // direction. The two vertices then collapse onto the point instead of becoming NaN.
        side = length > 1e-9f ? side / length : Vector3(0.f);
        const Vector3 half = side * (points[i].width * 0.5f);
        const float u = total > 0.f ? travelled / total : 0.f;
        vertices.push_back({points[i].position - half, Vector2(u, 0.f), points[i].color});
        vertices.push_back({points[i].position + half, Vector2(u, 1.f), points[i].color});
    }
    for (std::uint32_t i = 0; i + 1 < std::uint32_t(points.size()); ++i)
    {
        const std::uint32_t a = base + 2 * i;
        // The left and right vertices of point i are a and a + 1, those of the next point a + 2
        // and a + 3.
        const std::uint32_t quad[6] = {a, a + 1, a + 3, a, a + 3, a + 2};
        indices.insert(indices.end(), quad, quad + 6);
    }
}

void StreamGeometry::AddLine(const LineRenderer& line, const Camera& camera)
{
    const auto& positions = line.Positions();
    if (positions.size() < 2)
        return;
    const Matrix4x4& toWorld = line.GetTransform()->LocalToWorldMatrix();
    m_Points.clear();
    // Distances are measured between the stored positions, before the object's transform is
    // applied.
    float total = 0.f;
    for (size_t i = 1; i < positions.size(); ++i)
        total += glm::length(positions[i] - positions[i - 1]);
    float travelled = 0.f;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        if (i > 0)
            travelled += glm::length(positions[i] - positions[i - 1]);
        const float t = total > 0.f ? travelled / total : 0.f;
        const Vector3 world = line.UseWorldSpace() ? positions[i] : Vector3(toWorld * Vector4(positions[i], 1.f));
        // Halfway along a line from width 1 to width 3 with a multiplier of 0.5, this gives (1 + 2
        // * 0.5) * 0.5 = 1.
        const float width = (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t) * line.WidthMultiplier();
        m_Points.push_back({world, width, Lerp(line.StartColor(), line.EndColor(), t)});
    }
    AddStrip(m_Points, camera);
}

void StreamGeometry::AddTrail(const TrailRenderer& trail, const Camera& camera)
{
    const auto& recorded = trail.Points();
    if (recorded.empty())
        return;
    m_Points.clear();
    const Vector3 head = trail.GetTransform()->Position();
    // The object's own position is put in front of the recorded points, so the trail reaches the
    // object and one recorded point is enough for a strip.
    const size_t count = recorded.size() + 1;
    for (size_t i = 0; i < count; ++i)
    {
        // Width and colour advance by point number here, not by distance. Three recorded points
        // make four steps: t is 0, 1/3, 2/3 and 1, at the head and then at recorded[2], [1] and
        // [0].
        const float t = count > 1 ? float(i) / float(count - 1) : 0.f;
        const Vector3 position = i == 0 ? head : recorded[recorded.size() - i].position;
        const float width = trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * t;
        m_Points.push_back({position, width, Lerp(trail.StartColor(), trail.EndColor(), t)});
    }
    AddStrip(m_Points, camera);
}

void StreamGeometry::AddParticles(const ParticleSystemRenderer& renderer, const Camera& camera)
{
    const ParticleSystem* system = renderer.GetParticleSystem();
    if (!system || system->ParticleCount() == 0)
        return;
    const bool local = system->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& toWorld = renderer.GetTransform()->LocalToWorldMatrix();
    const Transform* eye = camera.GetTransform();
    const Vector3 right = eye->Right(), up = eye->Up();
    const Vector2 uvs[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    for (const Particle& particle : system->Particles())
    {
        // The transform moves the centre of a local particle but does not scale its size.
        const Vector3 centre = local ? Vector3(toWorld * Vector4(particle.position, 1.f)) : particle.position;
        const Vector3 x = right * (particle.size * 0.5f), y = up * (particle.size * 0.5f);
        const Vector3 corners[4] = {centre - x - y, centre - x + y, centre + x + y, centre + x - y};
        AddQuad(corners, uvs, particle.color.ToVector4());
    }
}

} // namespace engine
