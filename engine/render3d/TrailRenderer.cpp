/*
 * Records the path of a moving object as timed points. The constructors and the destructor keep
 * the shared instance list in step with the live trails; Sample ages the points and adds new ones,
 * and GetBounds boxes what is left. Sample relies on the points staying in time order.
 */
#include "engine/render3d/TrailRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/InstanceList.h"
#include "engine/render3d/RenderService.h"

#include <algorithm>

namespace engine
{

namespace
{
// The render step samples the trails.
void EnsureSampled()
{
    if (Engine::HasCurrent())
        RenderService::Get();
}
} // namespace

TrailRenderer::TrailRenderer()
{
    InstanceList<TrailRenderer>::Add(this);
    EnsureSampled();
}

// A copy starts without points: the trail belongs to the original's path.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : StripRenderer(other), m_Time(other.m_Time), m_MinVertexDistance(other.m_MinVertexDistance),
      m_Emitting(other.m_Emitting)
{
    InstanceList<TrailRenderer>::Add(this);
    EnsureSampled();
}

TrailRenderer::~TrailRenderer()
{
    InstanceList<TrailRenderer>::Remove(this);
}

const std::vector<TrailRenderer*>& TrailRenderer::All()
{
    return InstanceList<TrailRenderer>::Items();
}

void TrailRenderer::Clear()
{
    m_Points.clear();
    Touch();
}

void TrailRenderer::Sample(float now)
{
    const size_t before = m_Points.size();
    // The expired points form a prefix, so the search stops at the first one young enough. With
    // m_Time 5 and now 12, a point from 6.5 goes and one from 7 stays.
    auto expired = std::find_if(m_Points.begin(), m_Points.end(),
                                [&](const Point& p) { return now - p.time <= m_Time; });
    m_Points.erase(m_Points.begin(), expired);
    // Taken before the push below: dropping one point and adding one would leave the size equal.
    bool changed = m_Points.size() != before;
    if (m_Emitting && GetTransform())
    {
        const Vector3 position = GetTransform()->Position();
        if (m_Points.empty() || glm::distance(m_Points.back().position, position) >= m_MinVertexDistance)
        {
            m_Points.push_back({position, now});
            changed = true;
        }
    }
    if (changed)
        Touch();
}

Bounds TrailRenderer::GetBounds() const
{
    if (m_Points.empty())
        return Bounds(GetTransform() ? GetTransform()->Position() : Vector3(0.f), Vector3(0.f));
    Bounds box(m_Points[0].position, Vector3(0.f));
    for (const Point& p : m_Points)
        box.Encapsulate(p.position);
    return box;
}

} // namespace engine
