#include "engine/platform/NullScreenBackend.h"

#include "engine/core/Screen.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/ViewportClear.h"

namespace engine
{

void NullScreenBackend::FitScreen()
{
    if (m_Screen.Width() != Screen::Width() || m_Screen.Height() != Screen::Height())
        m_Screen.Reset(Screen::Width(), Screen::Height(), TextureFormat::RGBA32);
}

void NullScreenBackend::BeginFrame()
{
    FitScreen();
    m_Screen.Fill(Color32(0, 0, 0, 255));
    m_Drawn = true;
}

void NullScreenBackend::RenderCamera(Camera& camera)
{
    if (camera.TargetTexture())
    {
        m_Targets.RenderCamera(camera);
        return;
    }
    FitScreen();
    ClearViewport(camera, m_Screen);
    m_Drawn = true;
}

void NullScreenBackend::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
                             const Rect& screenRect)
{
    if (destination)
    {
        m_Targets.Blit(source, destination, material, pass, screenRect);
        return;
    }
    FitScreen();
    NullRenderBackend::CopyPixels(source.Pixels(), m_Screen, screenRect);
    m_Drawn = true;
}

bool NullScreenBackend::ReadScreen(PixelBuffer& out)
{
    if (!m_Drawn)
        return false;
    out = m_Screen;
    return true;
}

} // namespace engine
