#pragma once
#include "engine/render3d/Texture.h"

namespace engine
{

// A render target backed by main-memory pixels in the requested format. The CPU rasteriser
// draws into them directly; a GPU backend that draws into a render texture copies its result
// back into them, so ReadPixels reads every target the same way.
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

    // The target ReadPixels reads from; none by default, and none once it is destroyed.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    int m_DepthBits = 0;
    RenderTextureFormat m_Format = RenderTextureFormat::Default;
    bool m_Created = false;
};

} // namespace engine
