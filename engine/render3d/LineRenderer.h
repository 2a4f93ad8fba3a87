#pragma once
#include "engine/render3d/StripRenderer.h"

#include <vector>

namespace engine
{

// A strip through a list of points, in world space or, without world space, in the object's.
class LineRenderer : public StripRenderer
{
    ENGINE_COMPONENT(LineRenderer)
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    int PositionCount() const { return int(m_Positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Indices outside the line are logged and ignored.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions);

    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool world);

    Bounds GetBounds() const override;

private:
    bool CheckIndex(int index, const char* what) const;

    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = true;
};

} // namespace engine
