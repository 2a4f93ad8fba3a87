#pragma once
#include "engine/object/Object.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/GLImGuiRenderer.h"
#include "engine/platform/GLMaterialBinder.h"
#include "engine/platform/GLMeshCache.h"
#include "engine/platform/GLRenderTarget.h"
#include "engine/platform/GLSceneRenderer.h"
#include "engine/platform/GLShaderLibrary.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/platform/GLUiRenderer.h"
#include "engine/platform/ScreenRenderBackend.h"

#include <memory>
#include <unordered_map>

namespace engine
{

class RenderTexture;

// The OpenGL 3.3 renderer. The screen is drawn into a framebuffer of the Screen's size (so it
// can be captured the same way headless and in a window); at the end of the frame the UI
// overlay and the developer panels go over it and, in a window, it is copied to the window and
// shown. A camera with a target texture draws into that texture's GPU copy, which is then read
// back into the texture's CPU pixels.
class GLRenderBackend : public ScreenRenderBackend
{
public:
    // Takes the context, which must be current.
    explicit GLRenderBackend(std::unique_ptr<GLContext> context);
    ~GLRenderBackend() override;

    void BeginFrame() override;
    void RenderCamera(Camera& camera) override;
    void EndFrame() override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
              const Rect& screenRect) override;
    bool ReadBack(RenderTexture& texture) override;
    RenderTexture* ScreenImage() override;
    bool ReadScreen(PixelBuffer& out) override;
    bool BlitScreen(RenderTexture& target) override;
    bool UsesGpu() const override { return true; }
    void Finish() override;
    std::string Description() const override { return m_Description; }

private:
    struct Target
    {
        std::unique_ptr<GLRenderTarget> target;
        std::shared_ptr<ObjectHandle> handle;
        RenderTexture* texture = nullptr; // valid while the handle is alive
    };
    GLRenderTarget* TargetFor(RenderTexture& texture);
    bool PrepareScreen();
    void DrawOverlays();
    void Present();
    void SweepCaches();

    std::unique_ptr<GLContext> m_Context;
    std::string m_Description;
    GLShaderLibrary m_Shaders;
    GLTextureCache m_Textures;
    GLMeshCache m_Meshes;
    GLMaterialBinder m_Binder;
    GLSceneRenderer m_Scene;
    GLUiRenderer m_Ui;
    GLImGuiRenderer m_ImGui;
    GLRenderTarget m_Screen;
    // The screen's colour texture as a render texture (ScreenImage): the texture cache keeps its
    // GPU copy, which m_Screen draws into.
    std::shared_ptr<RenderTexture> m_ScreenImage;
    std::unordered_map<std::int64_t, Target> m_Targets;
    unsigned m_FullScreenArray = 0; // an empty vertex array: full-screen passes make their triangle
    bool m_ScreenDrawn = false;
    int m_FramesSinceSweep = 0;
    int m_UnusedAssetsRelease = 0;
};

} // namespace engine
