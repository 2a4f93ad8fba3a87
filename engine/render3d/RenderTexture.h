#pragma once
#include "engine/render3d/Texture.h"

#include <memory>

namespace engine
{

// A render target backed by main-memory pixels in the requested format. The CPU rasteriser
// draws into them directly. What a GPU backend draws stays in its GPU copy until the CPU asks
// (Pixels(), PixelsForWriting(), ReadPixels): then it is read back, so every reader sees the
// same pixels and a chain of GPU passes never round-trips through main memory.
class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height, int depthBits,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int DepthBits() const { return m_DepthBits; }
    RenderTextureFormat Format() const { return m_Format; }

    // Allocates the pixels (cleared to zero); a render texture in use is created on demand.
    bool Create();
    bool IsCreated() const { return m_Created; }
    // Frees the pixels; the next use creates them again.
    void Release();

    // Creates the pixels if needed and counts them as changed: renders write through this.
    PixelBuffer& PixelsForWriting();

    // For a backend: it drew into the GPU copy, which is now newer than the CPU pixels.
    void MarkDrawnOnGpu();
    // For a backend's read-back: the pixels, created if needed, without counting a change.
    PixelBuffer& ReadBackBuffer();
    bool PixelsBehindGpu() const { return m_PixelsBehind; }

    // Pooled targets for image effects, kept by the render service: a released one is handed
    // out again for the same size, depth and format, and freed after a few frames unused.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const RenderTexture* texture);

    // The target ReadPixels reads from; none by default, and none once it is destroyed.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

protected:
    void FetchPixels() const override;

private:
    int m_DepthBits = 0;
    RenderTextureFormat m_Format = RenderTextureFormat::Default;
    bool m_Created = false;
};

} // namespace engine
