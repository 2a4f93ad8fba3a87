/*
 * Forwards the static calls to the render service, which does the drawing and keeps the pass
 * count.
 */
#include "engine/render3d/effects/Graphics.h"

#include "engine/render3d/RenderService.h"

namespace engine
{

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass)
{
    RenderService::Get().Blit(source, destination, material, pass);
}

int Graphics::PassesDrawn()
{
    return RenderService::Get().Stats().passesDrawn;
}

} // namespace engine
