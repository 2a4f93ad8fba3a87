#pragma once
#include "engine/render3d/RenderBackend.h"

namespace engine
{
class PixelBuffer;
}

namespace engine
{

// Where no GPU exists: a camera with a target texture clears it to its background colour
// (solid colour and skybox clears); nothing else is drawn. A blit copies the source's pixels
// (nearest texel when the sizes differ); the screen has no pixels here.
class NullRenderBackend : public RenderBackend
{
public:
    void RenderCamera(Camera& camera) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
              const Rect& screenRect) override;

    // `source`'s pixels into `target`'s rect (the whole of it when empty), resampled to the nearest texel.
    static void CopyPixels(const PixelBuffer& source, PixelBuffer& target, const Rect& rect = Rect());
};

} // namespace engine
