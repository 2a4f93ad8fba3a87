#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Sets the scale factor of the root canvas on its object, so a layout made for a reference
// screen fits the real one.
class CanvasScaler : public UIBehaviour
{
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };
    enum class ScreenMatchMode
    {
        MatchWidthOrHeight, // between fitting the width (0) and the height (1), logarithmically
        Expand,             // the canvas is never smaller than the reference
        Shrink,             // the canvas is never larger than the reference
    };

    ScaleMode UiScaleMode() const { return m_ScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_ScaleMode = mode; }
    // Used by ConstantPixelSize.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor) { m_ScaleFactor = factor; }
    const Vector2& ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { m_ReferenceResolution = resolution; }
    ScreenMatchMode MatchMode() const { return m_MatchMode; }
    void SetMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { m_ReferencePixelsPerUnit = pixelsPerUnit; }

    // The scale factor for a screen of `size` pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    // Writes the factor to the canvas; the canvas update calls it before layout.
    void Handle();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode m_ScaleMode = ScaleMode::ScaleWithScreenSize;
    float m_ScaleFactor = 1.f;
    Vector2 m_ReferenceResolution{1080.f, 1920.f};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.f;
    float m_ReferencePixelsPerUnit = 100.f;
};

} // namespace engine
