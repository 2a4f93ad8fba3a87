/*
 * Runs the drawing of a frame from two hooks on the Render phase, one that samples the trails and
 * one that calls RenderFrame. A camera goes either to the CPU rasteriser or through
 * RenderWithEffects to the backend. Blit counts each pass and takes the screen area from
 * m_ScreenRect, so that rect has to be set while a camera's effects run and cleared after them.
 */
#include "engine/render3d/RenderService.h"

#include "engine/core/Screen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/NullRenderBackend.h"
#include "engine/render3d/TrailRenderer.h"
#include "engine/render3d/effects/ImageEffect.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine
{
namespace
{
// Puts the sampling ahead of the render hook, which is added without an order, so that trails are
// drawn with this frame's sample.
constexpr int kSampleTrailsOrder = -100;

Rect WholeScreen()
{
    return Rect(0.f, 0.f, float(Screen::Width()), float(Screen::Height()));
}

// Enabled image effects of the camera's object, in component order.
void CollectEffects(Camera& camera, std::vector<ImageEffect*>& effects)
{
    effects.clear();
    for (ImageEffect* effect : camera.GetGameObject()->GetComponents<ImageEffect>())
    {
        // The enabled state is on the Behaviour side of the component, reached by a cast; an
        // effect that is no Behaviour is left out.
        const auto* behaviour = dynamic_cast<const Behaviour*>(effect);
        if (behaviour && behaviour->IsActiveAndEnabled() && effect->WantsImage())
            effects.push_back(effect);
    }
}
} // namespace

RenderService::RenderService() : m_Backend(std::make_unique<NullRenderBackend>())
{
    Engine& engine = Engine::Current();
    m_SampleTrailsHook = engine.AddScopedPhaseHook(
        FramePhase::Render,
        []
        {
            const float now = Time::Seconds();
            for (TrailRenderer* trail : TrailRenderer::All())
                if (trail->IsVisible())
                    trail->Sample(now);
        },
        kSampleTrailsOrder);
    // The lambda holds this, so the hook must not outlive the service.
    m_RenderHook = engine.AddScopedPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
}

RenderService& RenderService::Get()
{
    return Engine::Current().Service<RenderService>();
}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend)
{
    // Null selects the null backend, so m_Backend can be used without a check. Replacing it
    // destroys the old backend, and references taken from Backend() end with it.
    m_Backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderService::RenderCamera(Camera& camera)
{
    if (camera.UsesCpuRasterizer())
        m_Rasterizer.Render(camera);
    else
        RenderWithEffects(camera);
}

void RenderService::RenderFrame()
{
    // The counts restart here and not at the frame's end, so they stay readable until the next
    // frame; a RenderCamera call in between adds to them.
    m_PassesDrawn = 0;
    m_Temporaries.ResetTaken();
    const std::vector<Camera*> cameras = Camera::AllCameras();
    std::vector<Camera*> others;
    for (Camera* camera : cameras)
    {
        if (camera->UsesCpuRasterizer())
            m_Rasterizer.Render(*camera);
        else
            others.push_back(camera);
    }
    m_Backend->BeginFrame();
    for (Camera* camera : others)
        RenderWithEffects(*camera);
    m_Backend->EndFrame();
    m_Temporaries.EndFrame();
}

void RenderService::RenderWithEffects(Camera& camera)
{
    // m_Effects is scratch that each call refills, including a call made from inside an effect.
    if (camera.GetGameObject())
        CollectEffects(camera, m_Effects);
    else
        m_Effects.clear();
    if (m_Effects.empty())
    {
        m_Backend->RenderCamera(camera);
        return;
    }
    const Rect pixels = camera.PixelRect();
    const int width = int(std::lround(pixels.width)), height = int(std::lround(pixels.height));
    if (width <= 0 || height <= 0)
        return;
    // The chain may change the effects' list (an effect disabling another): walk a copy.
    const std::vector<ImageEffect*> effects = m_Effects;
    const std::shared_ptr<RenderTexture> target = camera.TargetTexture();
    const RenderTextureFormat format = target ? target->Format() : RenderTextureFormat::Default;
    const Rect viewport = camera.ViewportRect();
    RenderTexture* screen = target ? nullptr : m_Backend->ScreenImage();
    // The screen can serve as a working image only when the camera covers all of it; otherwise the
    // passes would draw over what other cameras left beside this one.
    const bool fillsScreen = screen && std::lround(pixels.x) == 0 && std::lround(pixels.y) == 0 &&
                             width == screen->Width() && height == screen->Height();
    if (fillsScreen)
    {
        RenderEffectsOnScreen(camera, effects, *screen);
        return;
    }

    // The image has just the size of the camera's pixel rect, so the viewport must become the full
    // rect: a camera on the right half of 1920 x 1080 gets 960 x 1080, and its own viewport would
    // squeeze the picture into the right half of that. Only this image needs depth, since the
    // scene is drawn into it.
    std::shared_ptr<RenderTexture> image = RenderTexture::GetTemporary(width, height, 24, format);
    camera.SetTargetTexture(image);
    camera.SetViewportRect(Rect(0.f, 0.f, 1.f, 1.f));
    m_Backend->RenderCamera(camera);
    // Put back before the effects run, so that they find the camera with its own target and
    // viewport.
    camera.SetTargetTexture(target);
    camera.SetViewportRect(viewport);

    m_ScreenRect = pixels;
    for (size_t i = 0; i < effects.size(); ++i)
    {
        // With three effects the picture goes image, second temporary, third temporary, target.
        // Each source is released only after the effect has read it, so no more than two
        // temporaries are held at a time. A null target makes the last effect draw to the screen,
        // inside m_ScreenRect.
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> next = last ? target : RenderTexture::GetTemporary(width, height, 0, format);
        effects[i]->OnRenderImage(*image, next.get());
        RenderTexture::ReleaseTemporary(image.get());
        image = last ? nullptr : std::move(next);
    }
    m_ScreenRect = Rect();
}

void RenderService::RenderEffectsOnScreen(Camera& camera, const std::vector<ImageEffect*>& effects,
                                          RenderTexture& screen)
{
    m_Backend->RenderCamera(camera);
    m_ScreenRect = camera.PixelRect();
    // The picture goes screen -> temporary -> screen ...; with an odd number of effects the last
    // one ends in the temporary, which is then copied to the screen.
    std::shared_ptr<RenderTexture> spare;
    // Tells where the newest picture is. Three effects go screen to spare, spare to screen, screen
    // to spare, and the copy below brings the result back; two effects end on the screen and need
    // no copy.
    bool onScreen = true;
    for (ImageEffect* effect : effects)
    {
        if (onScreen)
        {
            if (!spare)
                spare = RenderTexture::GetTemporary(screen.Width(), screen.Height(), 0, screen.Format());
            effect->OnRenderImage(screen, spare.get());
        }
        else
            effect->OnRenderImage(*spare, nullptr);
        onScreen = !onScreen;
    }
    if (!onScreen)
        Blit(*spare, nullptr, nullptr, 0);
    RenderTexture::ReleaseTemporary(spare.get());
    m_ScreenRect = Rect();
}

void RenderService::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass)
{
    ++m_PassesDrawn;
    // A zero width means that no effect chain is running. On an 800 x 600 screen, a camera on the
    // right half lands its last pass in (400, 0, 400, 600), any other blit in (0, 0, 800, 600).
    const Rect screen = m_ScreenRect.width > 0.f ? m_ScreenRect : WholeScreen();
    m_Backend->Blit(source, destination, material, pass, screen);
}

RenderService::FrameStats RenderService::Stats() const
{
    return {m_PassesDrawn, m_Temporaries.Taken()};
}

} // namespace engine
