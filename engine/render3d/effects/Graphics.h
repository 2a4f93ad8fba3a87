#pragma once

namespace engine
{

class Material;
class RenderTexture;
class Texture;

// Full-screen passes for image effects.
class Graphics
{
public:
    // Draws `source` through pass `pass` of `material` over the whole of `destination`. With no
    // destination it draws to the screen: inside an image effect, the camera's part of it.
    // The source is the pass's "_MainTex" (with "_MainTex_TexelSize" = 1/width, 1/height, width,
    // height); without a material the pass is a plain copy. The null renderer copies pixels.
    static void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = 0);

    // Passes drawn since the start of the current frame's render step.
    static int PassesDrawn();
};

} // namespace engine
