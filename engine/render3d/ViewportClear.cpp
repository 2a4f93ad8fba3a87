/*
 * Fills the part of a target that a camera covers with its background colour. ClearViewport asks
 * WholeClearColor first and uses one Fill when the whole target is covered; otherwise it writes
 * pixel by pixel inside the clamped bounds.
 */
#include "engine/render3d/ViewportClear.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
struct PixelBounds
{
    // x1 and y1 are exclusive.
    int x0, y0, x1, y1;
};

PixelBounds ClearedBounds(const Camera& camera, int width, int height)
{
    // Edges are rounded, not sizes, so rects sharing an edge neither overlap nor leave a gap. On a
    // width of 100, a rect from 120 to 150 clamps to 100..100 and the loops write nothing.
    const Rect rect = camera.PixelRect();
    return {std::clamp(int(std::lround(rect.XMin())), 0, width), std::clamp(int(std::lround(rect.YMin())), 0, height),
            std::clamp(int(std::lround(rect.XMax())), 0, width), std::clamp(int(std::lround(rect.YMax())), 0, height)};
}

bool Clears(const Camera& camera)
{
    return camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox;
}
} // namespace

std::optional<Color32> WholeClearColor(const Camera& camera, int width, int height)
{
    if (!Clears(camera))
        return std::nullopt;
    const PixelBounds b = ClearedBounds(camera, width, height);
    if (b.x0 != 0 || b.y0 != 0 || b.x1 != width || b.y1 != height)
        return std::nullopt;
    return Color32(camera.BackgroundColor());
}

void ClearViewport(const Camera& camera, PixelBuffer& target)
{
    if (!Clears(camera))
        return;
    if (const std::optional<Color32> whole = WholeClearColor(camera, target.Width(), target.Height()))
    {
        target.Fill(*whole);
        return;
    }
    const Color32 color(camera.BackgroundColor());
    const PixelBounds b = ClearedBounds(camera, target.Width(), target.Height());
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            target.SetPixel32(x, y, color);
}

} // namespace engine
