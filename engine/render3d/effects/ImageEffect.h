#pragma once

namespace engine
{

class RenderTexture;

// A behaviour on a camera's object that reworks the picture the camera drew. While one is
// enabled (and WantsImage), the camera draws into a pooled temporary texture instead of its
// target; the effects then run in component order, each from the previous one's result into a
// new temporary, the last one into the camera's target texture, or the screen (none). Where
// the screen is itself a texture and the camera fills it, the camera draws to the screen and
// the effects take turns from the screen into one temporary and back (destination none is the
// screen). Each must write its destination, usually with Graphics::Blit.
class ImageEffect
{
public:
    virtual ~ImageEffect() = default;

    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
    // False leaves the effect out of this frame's chain.
    virtual bool WantsImage() const { return true; }
};

} // namespace engine
