#include "engine/render3d/RenderService.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/NullRenderBackend.h"
#include "engine/render3d/TrailRenderer.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
constexpr int kSampleTrailsOrder = -100;
}

RenderService::RenderService() : m_Backend(std::make_unique<NullRenderBackend>())
{
    Engine& engine = Engine::Current();
    m_SampleTrailsHook = engine.AddScopedPhaseHook(
        FramePhase::Render,
        []
        {
            const float now = Time::Seconds();
            for (Renderer* renderer : Renderer::All())
                if (auto* trail = dynamic_cast<TrailRenderer*>(renderer); trail && trail->IsVisible())
                    trail->Sample(now);
        },
        kSampleTrailsOrder);
    m_RenderHook = engine.AddScopedPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
}

RenderService& RenderService::Get()
{
    return Engine::Current().Service<RenderService>();
}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend)
{
    m_Backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderService::RenderCamera(Camera& camera)
{
    if (camera.UsesCpuRasterizer())
        m_Rasterizer.Render(camera);
    else
        m_Backend->RenderCamera(camera);
}

void RenderService::RenderFrame()
{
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
        m_Backend->RenderCamera(*camera);
    m_Backend->EndFrame();
}

} // namespace engine
