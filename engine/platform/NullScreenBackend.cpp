/*
 * Keeps the screen in one of two forms: a single colour in m_ScreenColor, or pixels in m_Screen.
 * While the colour is set it is the truth and m_Screen may be out of date. ScreenPixels turns the
 * colour into pixels and drops it, and FillScreen goes back to a colour. Cameras and blits aimed
 * at a render texture go to m_Targets and leave the screen as it was.
 */
#include "engine/platform/NullScreenBackend.h"

#include "engine/core/Screen.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/ViewportClear.h"

#include <cmath>

namespace engine
{

PixelBuffer& NullScreenBackend::ScreenPixels()
{
    if (m_Screen.Width() != Screen::Width() || m_Screen.Height() != Screen::Height())
        m_Screen.Reset(Screen::Width(), Screen::Height(), TextureFormat::RGBA32);
    if (m_ScreenColor)
        m_Screen.Fill(*m_ScreenColor);
    // The caller may now draw on the pixels; a colour left set would hide that drawing from
    // ReadScreen and BlitScreen.
    m_ScreenColor.reset();
    m_Drawn = true;
    return m_Screen;
}

void NullScreenBackend::FillScreen(const Color32& color)
{
    m_ScreenColor = color;
    m_Drawn = true;
}

void NullScreenBackend::BeginFrame()
{
    FillScreen(Color32(0, 0, 0, 255));
}

void NullScreenBackend::RenderCamera(Camera& camera)
{
    if (camera.TargetTexture())
    {
        m_Targets.RenderCamera(camera);
        return;
    }
    if (const std::optional<Color32> color = WholeClearColor(camera, Screen::Width(), Screen::Height()))
        FillScreen(*color);
    else
        ClearViewport(camera, ScreenPixels());
}

void NullScreenBackend::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
                             const Rect& screenRect)
{
    if (destination)
    {
        m_Targets.Blit(source, destination, material, pass, screenRect);
        return;
    }
    const Rect rect = screenRect.width > 0.f && screenRect.height > 0.f
                          ? screenRect
                          : Rect(0.f, 0.f, float(Screen::Width()), float(Screen::Height()));
    // A cleared target of screen pixels' format, over the whole screen, leaves the screen one colour.
    const std::optional<Color32> color = m_Targets.ClearedColor(source);
    // Edges are rounded before the test: on a screen 540 wide, a rect from 0.4 to 539.6 becomes 0
    // to 540 and still covers it.
    if (color && ToTextureFormat(static_cast<const RenderTexture&>(source).Format()) == TextureFormat::RGBA32 && std::lround(rect.XMin()) <= 0 &&
        std::lround(rect.YMin()) <= 0 && std::lround(rect.XMax()) >= Screen::Width() &&
        std::lround(rect.YMax()) >= Screen::Height())
    {
        FillScreen(*color);
        return;
    }
    NullRenderBackend::CopyPixels(source.Pixels(), ScreenPixels(), screenRect);
}

bool NullScreenBackend::ReadBack(RenderTexture& texture)
{
    return m_Targets.ReadBack(texture);
}

bool NullScreenBackend::BlitScreen(RenderTexture& target)
{
    // On false, ScreenCapture::CaptureScreenshotInto falls back to reading the screen's pixels and
    // blitting them.
    if (!m_Drawn || !m_ScreenColor)
        return false;
    Color32 color = *m_ScreenColor;
    color.a = 255;
    m_Targets.NoteCleared(target, color);
    return true;
}

bool NullScreenBackend::ReadScreen(PixelBuffer& out)
{
    if (!m_Drawn)
        return false;
    // The colour is kept after the read, so a later BlitScreen can still use it.
    if (m_ScreenColor)
    {
        out.Reset(Screen::Width(), Screen::Height(), TextureFormat::RGBA32);
        out.Fill(*m_ScreenColor);
    }
    else
        out = m_Screen;
    return true;
}

} // namespace engine
