/*
 * Keeps the CPU pixels of a render target in step with the copy a backend draws. MarkDrawnOnGpu
 * only raises m_PixelsBehind; the pixels are fetched through the backend's ReadBack when the CPU
 * next needs them. Temporaries come from the pool of the current engine's render service, while
 * the active target is one static shared by all engines.
 */
#include "engine/render3d/RenderTexture.h"

#include "engine/log/Debug.h"
#include "engine/object/Ref.h"
#include "engine/render3d/RenderService.h"

#include <algorithm>
#include <string>

namespace engine
{
namespace
{
Ref<RenderTexture> s_Active;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_DepthBits(depthBits), m_Format(format)
{
    if (width <= 0 || height <= 0)
        Debug::LogError("RenderTexture: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not valid");
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_WrapMode = TextureWrapMode::Clamp;
}

bool RenderTexture::Create()
{
    // The flag decides, not the buffer being empty, because a texture of zero size has no bytes
    // even once created.
    if (!m_Created)
    {
        m_Pixels.Reset(m_Width, m_Height, ToTextureFormat(m_Format));
        m_Created = true;
        Touch();
    }
    return true;
}

void RenderTexture::Release()
{
    m_PixelsBehind = false;
    m_Pixels.Release();
    m_Created = false;
    Touch();
}

PixelBuffer& RenderTexture::PixelsForWriting()
{
    // The caller may change just some of the pixels, so the rest must first be brought up to date
    // with the GPU picture.
    if (m_PixelsBehind)
        FetchPixels();
    Create();
    Touch();
    return m_Pixels;
}

void RenderTexture::MarkDrawnOnGpu()
{
    Touch();
    m_PixelsBehind = true;
}

PixelBuffer& RenderTexture::ReadBackBuffer()
{
    Create();
    return m_Pixels;
}

void RenderTexture::FetchPixels() const
{
    // Lowered before the read-back, so that PixelsForWriting called during it does not start
    // another fetch. It stays down after a failure, which therefore warns once per GPU draw and
    // not on each read.
    m_PixelsBehind = false;
    auto& self = const_cast<RenderTexture&>(*this);
    if (!Engine::HasCurrent() || !RenderService::Get().Backend().ReadBack(self))
        Debug::LogWarning("RenderTexture " + Name() + ": its GPU copy is gone; the pixels are the last ones read");
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format)
{
    return RenderService::Get().Temporaries().Get(width, height, depthBits, format);
}

void RenderTexture::ReleaseTemporary(const RenderTexture* texture)
{
    // Without a current engine there is no pool to return to, so a late release does nothing.
    if (texture && Engine::HasCurrent())
        RenderService::Get().Temporaries().Release(texture);
}

RenderTexture* RenderTexture::Active()
{
    return s_Active.Get();
}

void RenderTexture::SetActive(RenderTexture* texture)
{
    s_Active = Ref<RenderTexture>(texture);
}

} // namespace engine
