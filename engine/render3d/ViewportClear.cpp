#include "engine/render3d/ViewportClear.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void ClearViewport(const Camera& camera, PixelBuffer& target)
{
    const CameraClearFlags flags = camera.ClearFlags();
    if (flags != CameraClearFlags::SolidColor && flags != CameraClearFlags::Skybox)
        return;
    const Color32 color(camera.BackgroundColor());
    const Rect rect = camera.PixelRect();
    const int x0 = std::clamp(int(std::lround(rect.XMin())), 0, target.Width());
    const int x1 = std::clamp(int(std::lround(rect.XMax())), 0, target.Width());
    const int y0 = std::clamp(int(std::lround(rect.YMin())), 0, target.Height());
    const int y1 = std::clamp(int(std::lround(rect.YMax())), 0, target.Height());
    if (x0 == 0 && y0 == 0 && x1 == target.Width() && y1 == target.Height())
    {
        target.Fill(color);
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            target.SetPixel32(x, y, color);
}

} // namespace engine
