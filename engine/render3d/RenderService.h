#pragma once
#include "engine/core/Engine.h"
#include "engine/render3d/RenderBackend.h"
#include "engine/render3d/SpriteRasterizer.h"

#include <memory>

namespace engine
{

class Camera;

// The render step of the frame, per engine: samples the trails, then draws every enabled
// camera by rising depth, the CPU-rasterised mask cameras first, the others through the
// backend. Made when the first camera is enabled (or on first Get); the platform installs its
// backend with SetBackend, the null backend stands in until then.
class RenderService : public EngineService
{
public:
    RenderService();

    static RenderService& Get();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *m_Backend; }

    // One camera, through the rasteriser or the backend.
    void RenderCamera(Camera& camera);
    void RenderFrame();

private:
    std::unique_ptr<RenderBackend> m_Backend;
    SpriteRasterizer m_Rasterizer;
    PhaseHook m_SampleTrailsHook;
    PhaseHook m_RenderHook;
};

} // namespace engine
