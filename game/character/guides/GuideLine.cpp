/*
 * Gathers the transforms below a container and lays a line through them. DrawLine fills points,
 * and Update then rereads their positions each frame and replaces the raw line with a smoothed
 * one.
 */
#include "game/character/guides/GuideLine.h"

#include "engine/object/GameObject.h"
#include "game/character/RemapList.h"
#include "game/core/Utils.h"

#include <string>

namespace
{
constexpr float kSmoothSegment = 0.01f;

// Depth first, each parent before its children: A with child A1, then B, gives A, A1, B. The
// container itself is not a point.
void CollectDescendants(const engine::Transform& parent, std::vector<engine::Ref<engine::Transform>>& out)
{
    for (int i = 0; i < parent.ChildCount(); ++i)
    {
        engine::Transform* child = parent.GetChild(i);
        out.emplace_back(child);
        CollectDescendants(*child, out);
    }
}
} // namespace

void GuideLine::DrawLine()
{
    points.clear();
    if (const engine::Transform* container = m_PointContainer.Get())
        CollectDescendants(*container, points);
    engine::LineRenderer* line = m_Line.Get();
    if (line)
        line->SetPositionCount(int(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
    {
        points[i]->GetGameObject()->SetName(" (" + std::to_string(i) + ")");
        if (line)
            line->SetPosition(int(i), points[i]->Position());
    }
}

void GuideLine::ClearGuides()
{
    // Empties the line but keeps points, from which a later Update lays it again.
    if (engine::LineRenderer* line = m_Line.Get())
        line->SetPositionCount(0);
}

void GuideLine::Update()
{
    engine::LineRenderer* line = m_Line.Get();
    if (points.empty() || !line)
        return;
    m_Positions.clear();
    // A point that has gone is skipped, and the line joins its neighbours.
    for (const engine::Ref<engine::Transform>& point : points)
        if (point)
            m_Positions.push_back(point->Position());
    line->SetPositions(Utils::SmoothLine(m_Positions, kSmoothSegment));
}

void GuideLine::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Line);
    remap(m_PointContainer);
    RemapList(remap, points);
}
