#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Renderer.h"

namespace engine
{

// Base of the line and trail renderers: a camera-facing strip whose width and colour run from
// the start values to the end values along it.
class StripRenderer : public Renderer
{
public:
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

protected:
    StripRenderer() = default;
    StripRenderer(const StripRenderer& other) = default;

private:
    float m_StartWidth = 1.f;
    float m_EndWidth = 1.f;
    float m_WidthMultiplier = 1.f;
    Color m_StartColor = Color::white;
    Color m_EndColor = Color::white;
};

} // namespace engine
