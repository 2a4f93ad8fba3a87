#pragma once
#include "engine/render3d/RenderBackend.h"

#include <string>

namespace engine
{

class PixelBuffer;
class RenderTexture;

// A renderer backend that also owns the picture of the screen, so frames can be captured.
class ScreenRenderBackend : public RenderBackend
{
public:
    // The last frame as drawn: RGBA32 of the screen's size, rows from the bottom up. False when
    // nothing has been drawn yet.
    virtual bool ReadScreen(PixelBuffer& out) = 0;
    // The last frame, opaque, into `target` as a blit scales it, where the backend can do so
    // without a copy of the whole screen; false leaves it to a read of the screen
    // (ScreenCapture::CaptureScreenshotInto).
    virtual bool BlitScreen(RenderTexture& /*target*/) { return false; }
    virtual bool UsesGpu() const = 0;
    // Waits until the GPU has finished everything asked of it so far.
    virtual void Finish() {}
    virtual std::string Description() const = 0;
};

} // namespace engine
