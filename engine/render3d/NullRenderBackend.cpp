#include "engine/render3d/NullRenderBackend.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/ViewportClear.h"

namespace engine
{

void NullRenderBackend::RenderCamera(Camera& camera)
{
    if (camera.TargetTexture())
        ClearViewport(camera, camera.TargetTexture()->PixelsForWriting());
}

} // namespace engine
