/*
 * Captures the screen into a small pooled texture, blurs it there and lends it to the RawImage on
 * the same object. Capture takes two textures from the pool, returns one when the blur is done and
 * keeps the other in m_Blurred until Release hands it back. Release therefore runs before each new
 * capture as well as on disabling.
 */
#include "engine/platform/BlurBackdrop.h"

#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/ui/RawImage.h"

#include <algorithm>

namespace engine
{

// The texture and the material stay empty in the copy; sharing m_Blurred would return one pooled
// texture twice.
BlurBackdrop::BlurBackdrop(const BlurBackdrop& other)
    : Behaviour(other), m_Downsample(other.m_Downsample), m_Iterations(other.m_Iterations), m_Spread(other.m_Spread)
{
}

RawImage* BlurBackdrop::Image() const
{
    return GetGameObject() ? GetGameObject()->GetComponent<RawImage>() : nullptr;
}

bool BlurBackdrop::Capture()
{
    // Without this, a second capture would overwrite m_Blurred and its texture would never return
    // to the pool.
    Release();
    if (!Platform::Get().ScreenBackend())
    {
        Debug::Log("BlurBackdrop: no screen to capture; the backdrop shows its colour");
        return false;
    }
    const int divisor = std::max(m_Downsample, 1);
    // A 1920 x 1080 screen with a divisor of 4 gives 480 x 270; neither side falls below one
    // pixel.
    const int width = std::max(Screen::Width() / divisor, 1), height = std::max(Screen::Height() / divisor, 1);
    std::shared_ptr<RenderTexture> front = RenderTexture::GetTemporary(width, height);
    // Clamping keeps blur taps beyond an edge from fetching the opposite side of the frame.
    front->SetWrapMode(TextureWrapMode::Clamp);
    if (!ScreenCapture::CaptureScreenshotInto(*front))
    {
        RenderTexture::ReleaseTemporary(front.get());
        return false;
    }

    if (!m_Material)
        m_Material = std::make_shared<Material>(Shader::Find(BuiltinShaders::Blur));
    std::shared_ptr<RenderTexture> back = RenderTexture::GetTemporary(width, height);
    back->SetWrapMode(TextureWrapMode::Clamp);
    for (int i = 0; i < std::max(m_Iterations, 0); ++i)
    {
        // Each round blurs sideways into `back` and then vertically into `front`, so the result is
        // in `front` after any number of rounds. With none, the shrunk frame is shown unblurred.
        m_Material->SetVector("_BlurDirection", Vector4(m_Spread, 0.f, 0.f, 0.f));
        Graphics::Blit(*front, back.get(), m_Material.get());
        m_Material->SetVector("_BlurDirection", Vector4(0.f, m_Spread, 0.f, 0.f));
        Graphics::Blit(*back, front.get(), m_Material.get());
    }
    RenderTexture::ReleaseTemporary(back.get());
    m_Blurred = std::move(front);
    if (RawImage* image = Image())
        image->SetTexture(m_Blurred);
    else
        Debug::LogWarning("BlurBackdrop on " + GetGameObject()->Name() + " has no RawImage to show the frame on");
    return true;
}

void BlurBackdrop::Release()
{
    if (!m_Blurred)
        return;
    // The image lets go before the pool can lend the texture to someone else. A texture that other
    // code has set in the meantime is left alone.
    if (RawImage* image = Image(); image && image->GetTexture() == m_Blurred)
        image->SetTexture(nullptr);
    RenderTexture::ReleaseTemporary(m_Blurred.get());
    m_Blurred.reset();
}

} // namespace engine
