/*
 * Works out a scale factor from the pixel size of the canvas and writes it to the root canvas on
 * the same object. The setters only store values, which take effect the next time Handle runs.
 * Nested and world space canvases are left alone by Handle, and disabling the scaler puts the
 * factor back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_Match = std::clamp(match, 0.f, 1.f);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const
{
    if (m_ScaleMode == ScaleMode::ConstantPixelSize)
        return m_ScaleFactor;
    // An empty screen or reference would give a ratio that is zero, infinite or undefined, so the
    // neutral factor is used.
    if (m_ReferenceResolution.x <= 0.f || m_ReferenceResolution.y <= 0.f || screenSize.x <= 0.f ||
        screenSize.y <= 0.f)
        return 1.f;
    // A 2160 x 1920 screen over a 1080 x 1920 reference gives ratios 2 and 1: Expand picks 1,
    // Shrink picks 2, and a match of 0.5 gives about 1.41.
    const Vector2 ratio = screenSize / m_ReferenceResolution;
    switch (m_MatchMode)
    {
    case ScreenMatchMode::MatchWidthOrHeight:
        // Averaged in log space, so doubling one side and halving the other cancel out.
        return std::exp2(Mathf::Lerp(std::log2(ratio.x), std::log2(ratio.y), m_Match));
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    }
    return 1.f;
}

void CanvasScaler::Handle()
{
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace)
        return;
    canvas->SetScaleFactor(ComputeScaleFactor(canvas->PixelSize()));
    canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::OnEnable()
{
    Handle();
}

void CanvasScaler::OnDisable()
{
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.f);
}

} // namespace engine
