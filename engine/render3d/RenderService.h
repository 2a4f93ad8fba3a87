#pragma once
#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/render3d/RenderBackend.h"
#include "engine/render3d/SpriteRasterizer.h"
#include "engine/render3d/effects/TemporaryTextures.h"

#include <memory>
#include <vector>

namespace engine
{

class Camera;
class ImageEffect;

// The render step of the frame, per engine: samples the trails, then draws every enabled
// camera by rising depth, the CPU-rasterised mask cameras first, the others through the
// backend. Made when the first camera is enabled (or on first Get); the platform installs its
// backend with SetBackend, the null backend stands in until then.
//
// A camera whose object has enabled image effects draws into a temporary texture, which the
// effects then carry to the camera's target or the screen (see ImageEffect). Where the backend's
// screen is a texture (RenderBackend::ScreenImage) and the camera fills it, the camera draws to
// the screen and the effects pass the picture between the screen and one temporary.
class RenderService : public EngineService
{
public:
    // What the current frame's render step has done so far, for tests and benchmarks.
    struct FrameStats
    {
        int passesDrawn = 0;      // Graphics::Blit calls
        int temporariesTaken = 0; // RenderTexture::GetTemporary calls
    };

    RenderService();

    static RenderService& Get();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *m_Backend; }

    // One camera, through the rasteriser or the backend (with its image effects).
    void RenderCamera(Camera& camera);
    void RenderFrame();

    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass);
    TemporaryTextures& Temporaries() { return m_Temporaries; }
    FrameStats Stats() const;

private:
    void RenderWithEffects(Camera& camera);
    void RenderEffectsOnScreen(Camera& camera, const std::vector<ImageEffect*>& effects,
                               RenderTexture& screen);

    std::unique_ptr<RenderBackend> m_Backend;
    SpriteRasterizer m_Rasterizer;
    TemporaryTextures m_Temporaries;
    std::vector<ImageEffect*> m_Effects;
    int m_PassesDrawn = 0;
    // Where a blit to the screen lands: the camera's pixel rect inside its effects, else all.
    Rect m_ScreenRect;
    PhaseHook m_SampleTrailsHook;
    PhaseHook m_RenderHook;
};

} // namespace engine
