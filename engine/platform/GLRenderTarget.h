#pragma once
#include "engine/render3d/TextureFormat.h"

namespace engine
{

class PixelBuffer;

// A framebuffer with a colour texture and a depth buffer. The colour texture is either its own
// or lent by the texture cache (a render texture's GPU copy), so a camera draws straight into the
// texture that materials sample.
class GLRenderTarget
{
public:
    GLRenderTarget() = default;
    ~GLRenderTarget();
    GLRenderTarget(const GLRenderTarget&) = delete;
    GLRenderTarget& operator=(const GLRenderTarget&) = delete;

    // Makes or remakes the framebuffer for the size; with `colorTexture` 0 it owns an RGBA8
    // colour texture of its own. The depth buffer is as a render texture's depth bits ask: none
    // for 0, 16 bits up to 16, else 24 with stencil. False (and logged) when the driver refuses it.
    bool Prepare(int width, int height, unsigned colorTexture = 0, int depthBits = 24);
    void Bind() const;
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    unsigned ColorTexture() const { return m_Color; }
    unsigned Framebuffer() const { return m_Framebuffer; }

    // Rows from the bottom up into `out` (already sized), as RGBA32 or one byte of red.
    void Read(PixelBuffer& out) const;

private:
    void Release();

    unsigned m_Framebuffer = 0;
    unsigned m_Color = 0;
    unsigned m_Depth = 0;
    bool m_OwnsColor = false;
    int m_Width = 0;
    int m_Height = 0;
    int m_DepthBits = 0;
};

} // namespace engine
