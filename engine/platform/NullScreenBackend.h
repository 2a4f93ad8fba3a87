#pragma once
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/render3d/NullRenderBackend.h"
#include "engine/render3d/PixelBuffer.h"

#include <optional>

namespace engine
{

// Where no GPU exists: cameras clear their viewports (of their target, or of a main-memory
// picture of the screen) to their background colour; nothing else is drawn. A screen of one
// colour is kept as that colour until a part of it is drawn or it is read.
class NullScreenBackend : public ScreenRenderBackend
{
public:
    void BeginFrame() override;
    void RenderCamera(Camera& camera) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
              const Rect& screenRect) override;
    bool ReadBack(RenderTexture& texture) override;
    bool ReadScreen(PixelBuffer& out) override;
    // Only a screen of one colour: the target is noted as that colour, opaque.
    bool BlitScreen(RenderTexture& target) override;
    bool UsesGpu() const override { return false; }
    std::string Description() const override { return "null renderer"; }

private:
    // The screen's pixels, filled with its one colour if it has one.
    PixelBuffer& ScreenPixels();
    void FillScreen(const Color32& color);

    NullRenderBackend m_Targets;
    PixelBuffer m_Screen;
    std::optional<Color32> m_ScreenColor;
    bool m_Drawn = false;
};

} // namespace engine
