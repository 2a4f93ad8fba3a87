#pragma once
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/render3d/NullRenderBackend.h"
#include "engine/render3d/PixelBuffer.h"

namespace engine
{

// Where no GPU exists: cameras clear their viewports (of their target, or of a main-memory
// picture of the screen) to their background colour; nothing else is drawn.
class NullScreenBackend : public ScreenRenderBackend
{
public:
    void BeginFrame() override;
    void RenderCamera(Camera& camera) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
              const Rect& screenRect) override;
    bool ReadScreen(PixelBuffer& out) override;
    bool UsesGpu() const override { return false; }
    std::string Description() const override { return "null renderer"; }

private:
    void FitScreen();

    NullRenderBackend m_Targets;
    PixelBuffer m_Screen;
    bool m_Drawn = false;
};

} // namespace engine
