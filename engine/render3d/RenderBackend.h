#pragma once

#include "engine/math/Rect.h"

namespace engine
{

class Camera;
class Material;
class RenderTexture;
class Texture;

// What draws the cameras that the CPU sprite rasteriser does not take: the OpenGL renderer in
// window mode and in captures, the null backend elsewhere. The render step calls BeginFrame,
// then RenderCamera for each such camera in depth order, then EndFrame; Camera::Render calls
// RenderCamera alone.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame() {}
    // Draws into the camera's target texture, or to the screen when it has none. A result drawn
    // into a target texture must be copied back into its CPU pixels
    // (RenderTexture::PixelsForWriting) so that ReadPixels sees it.
    virtual void RenderCamera(Camera& camera) = 0;
    virtual void EndFrame() {}

    // One full-screen pass: `source` through pass `pass` of `material` (none: a plain copy)
    // into `destination`, or into `screenRect` of the screen when none.
    virtual void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
                      const Rect& screenRect) = 0;
    // Fills the texture's CPU pixels (RenderTexture::ReadBackBuffer) from the GPU copy this
    // backend drew; false when it holds none.
    virtual bool ReadBack(RenderTexture& /*texture*/) { return false; }
    // The screen as a render texture, for a backend whose screen is a texture of its own: what
    // is drawn to the screen is in it, and drawing into it draws to the screen. Image effects of
    // a camera that fills the screen read it and write back, instead of taking a screen-sized
    // copy with depth. None where the screen is not a texture.
    virtual RenderTexture* ScreenImage() { return nullptr; }
};

} // namespace engine
