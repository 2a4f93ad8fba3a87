#pragma once
#include "engine/platform/GLVertexArray.h"

struct ImDrawData;

namespace engine
{

class GLMaterialBinder;
class ImGuiLayer;

// Draws Dear ImGui's draw lists with the UI program: its font atlas as a texture, its clip
// rectangles as scissors.
class GLImGuiRenderer
{
public:
    explicit GLImGuiRenderer(GLMaterialBinder& binder);
    ~GLImGuiRenderer();
    GLImGuiRenderer(const GLImGuiRenderer&) = delete;
    GLImGuiRenderer& operator=(const GLImGuiRenderer&) = delete;

    // Into the bound framebuffer of `width` x `height` pixels.
    void Draw(ImGuiLayer& layer, const ImDrawData& data, int width, int height);

private:
    GLMaterialBinder& m_Binder;
    GLVertexArray m_Array;
    unsigned m_FontTexture = 0;
};

} // namespace engine
