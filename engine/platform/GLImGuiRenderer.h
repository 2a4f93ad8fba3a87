#pragma once

struct ImDrawData;

namespace engine
{

class ImGuiLayer;

// Draws the developer panels through Dear ImGui's own OpenGL 3 backend. The backend keeps its
// GPU objects (program, buffers, font texture) in the ImGui context of the layer it draws, so the
// renderer binds to one layer at a time and lets go when either of them goes away.
class GLImGuiRenderer
{
public:
    GLImGuiRenderer() = default;
    ~GLImGuiRenderer();
    GLImGuiRenderer(const GLImGuiRenderer&) = delete;
    GLImGuiRenderer& operator=(const GLImGuiRenderer&) = delete;

    // Into the bound framebuffer, which is ImGui's display size. Note: the font atlas's CPU
    // pixels are dropped once the backend has its texture; ImGui rebuilds them if it needs them.
    void Draw(ImGuiLayer& layer, ImDrawData& data);

private:
    void Release();

    ImGuiLayer* m_Layer = nullptr;
};

} // namespace engine
