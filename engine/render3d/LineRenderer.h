#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Renderer.h"

#include <vector>

namespace engine
{

// A strip through a list of points, its width and colour running from the start values to the
// end values along it. Points are in world space, or in the object's space without world space.
class LineRenderer : public Renderer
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

    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width);
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width);
    float WidthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier);
    const Color& StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color);
    const Color& EndColor() const { return m_EndColor; }
    void SetEndColor(const Color& color);
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool world);

    Bounds GetBounds() const override;

private:
    bool CheckIndex(int index, const char* what) const;

    std::vector<Vector3> m_Positions;
    float m_StartWidth = 1.f;
    float m_EndWidth = 1.f;
    float m_WidthMultiplier = 1.f;
    Color m_StartColor = Color::white;
    Color m_EndColor = Color::white;
    bool m_UseWorldSpace = true;
};

} // namespace engine
