#pragma once

namespace engine
{

class Camera;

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
};

} // namespace engine
