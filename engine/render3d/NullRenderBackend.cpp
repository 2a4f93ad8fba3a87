#include "engine/render3d/NullRenderBackend.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/ViewportClear.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void NullRenderBackend::RenderCamera(Camera& camera)
{
    if (camera.TargetTexture())
        ClearViewport(camera, camera.TargetTexture()->PixelsForWriting());
}

void NullRenderBackend::Blit(const Texture& source, RenderTexture* destination, const Material*, int, const Rect&)
{
    if (destination)
        CopyPixels(source.Pixels(), destination->PixelsForWriting());
}

void NullRenderBackend::CopyPixels(const PixelBuffer& source, PixelBuffer& target, const Rect& rect)
{
    if (source.Empty() || target.Empty())
        return;
    const bool whole = rect.width <= 0.f || rect.height <= 0.f;
    const int x0 = whole ? 0 : std::max(int(std::lround(rect.XMin())), 0);
    const int y0 = whole ? 0 : std::max(int(std::lround(rect.YMin())), 0);
    const int x1 = whole ? target.Width() : std::min(int(std::lround(rect.XMax())), target.Width());
    const int y1 = whole ? target.Height() : std::min(int(std::lround(rect.YMax())), target.Height());
    if (x1 <= x0 || y1 <= y0)
        return;
    if (!whole || source.Width() != target.Width() || source.Height() != target.Height() ||
        source.Format() != target.Format())
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const int sx = std::min(source.Width() - 1, (x - x0) * source.Width() / (x1 - x0));
                const int sy = std::min(source.Height() - 1, (y - y0) * source.Height() / (y1 - y0));
                target.SetPixel32(x, y, source.GetPixel32(sx, sy));
            }
        return;
    }
    std::copy(source.Bytes().begin(), source.Bytes().end(), target.Bytes().begin());
}

} // namespace engine
