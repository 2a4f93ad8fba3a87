/*
 * Stores the points of a line and reports their bounds. Setters call Touch after a change, and
 * single-point access goes through CheckIndex, so a bad index logs an error and leaves the points
 * untouched.
 */
#include "engine/render3d/LineRenderer.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <string>

namespace engine
{

void LineRenderer::SetPositionCount(int count)
{
    // A negative count empties the line; existing points below the new count keep their positions.
    m_Positions.resize(size_t(count < 0 ? 0 : count), Vector3(0.f));
    Touch();
}

bool LineRenderer::CheckIndex(int index, const char* what) const
{
    if (index >= 0 && index < PositionCount())
        return true;
    Debug::LogError(std::string("LineRenderer.") + what + ": index " + std::to_string(index) +
                    " is outside the " + std::to_string(PositionCount()) + " points of " +
                    (GetGameObject() ? GetGameObject()->Name() : std::string("?")));
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return CheckIndex(index, "GetPosition") ? m_Positions[size_t(index)] : Vector3(0.f);
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (!CheckIndex(index, "SetPosition"))
        return;
    m_Positions[size_t(index)] = position;
    Touch();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions)
{
    m_Positions = std::move(positions);
    Touch();
}

void LineRenderer::SetUseWorldSpace(bool world)
{
    m_UseWorldSpace = world;
    Touch();
}

Bounds LineRenderer::GetBounds() const
{
    if (m_Positions.empty())
        return Bounds(GetTransform() ? GetTransform()->Position() : Vector3(0.f), Vector3(0.f));
    // Starts at the first point, not the origin, so a line far from the origin still gets a tight
    // box.
    Bounds box(m_Positions[0], Vector3(0.f));
    for (const Vector3& p : m_Positions)
        box.Encapsulate(p);
    return m_UseWorldSpace ? box : LocalToWorldBounds(box);
}

} // namespace engine
