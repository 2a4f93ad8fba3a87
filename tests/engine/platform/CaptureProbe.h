/*
 * Samples colours from captured frames for the pixel tests, and sets up what they look at: cameras
 * that clear to one colour, and UI rects turned into pixel rects. A test usually takes a graphic's
 * pixel rect, then samples its centre or counts the pixels in it that match. Nothing here keeps
 * state between calls.
 */
#pragma once
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Pixel probes on captured frames: colours at points, and counts of pixels in a rect.
namespace probe
{
inline engine::Color32 At(const engine::Texture2D& frame, const engine::Vector2& point)
{
    // A point outside the frame reads the nearest edge pixel: x = 1080 on a frame 1080 wide reads
    // column 1079. The frame must not be empty, since std::clamp needs its low bound not to exceed
    // its high one.
    const int x = std::clamp(int(std::floor(point.x)), 0, frame.Width() - 1);
    const int y = std::clamp(int(std::floor(point.y)), 0, frame.Height() - 1);
    return frame.Pixels().GetPixel32(x, y);
}

inline bool Near(const engine::Color32& a, const engine::Color& b, int tolerance = 6)
{
    // The colour is turned into bytes first, so the tolerance is in steps of 0 to 255 for each
    // channel. Alpha is not compared.
    const engine::Color32 c(b);
    return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
}

inline int Count(const engine::Texture2D& frame, const engine::Rect& rect,
                 const std::function<bool(const engine::Color32&)>& test)
{
    int count = 0;
    // The edges are cut to whole pixels and the upper one is left out: 10.6 to 20.9 covers columns
    // 10 to 19. Pixels outside the frame are skipped, so a rect may hang over its edge.
    for (int y = int(rect.YMin()); y < int(rect.YMax()); ++y)
        for (int x = int(rect.XMin()); x < int(rect.XMax()); ++x)
            if (frame.Pixels().Contains(x, y) && test(frame.Pixels().GetPixel32(x, y)))
                ++count;
    return count;
}

// An overlay graphic's rect in screen pixels.
// A camera that clears its part of the screen to `color`, drawn in `depth` order.
inline engine::Camera* ClearingCamera(const char* name, const engine::Color& color, float depth = 0.f,
                                      const engine::Rect& viewport = engine::Rect(0.f, 0.f, 1.f, 1.f))
{
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(color);
    camera->SetDepth(depth);
    camera->SetViewportRect(viewport);
    return camera;
}

inline engine::Rect ScreenRect(const engine::RectTransform& rect)
{
    // Corners 0 and 2 lie diagonally opposite and serve as minimum and maximum, which describes
    // the graphic only while it is not rotated.
    const auto corners = rect.GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}
} // namespace probe
