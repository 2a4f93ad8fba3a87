#include "engine/platform/GLImGuiRenderer.h"

#include "engine/log/Debug.h"
#include "engine/platform/ImGuiLayer.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

namespace engine
{

GLImGuiRenderer::~GLImGuiRenderer() { Release(); }

void GLImGuiRenderer::Release()
{
    if (!m_Layer)
        return;
    m_Layer->MakeCurrent();
    ImGui_ImplOpenGL3_Shutdown();
    m_Layer->SetRendererRelease(nullptr);
    m_Layer = nullptr;
}

void GLImGuiRenderer::Draw(ImGuiLayer& layer, ImDrawData& data)
{
    if (m_Layer != &layer)
    {
        Release();
        layer.MakeCurrent();
        if (!ImGui_ImplOpenGL3_Init("#version 330 core"))
        {
            Debug::LogError("GLImGuiRenderer: Dear ImGui's OpenGL 3 backend did not start");
            return;
        }
        m_Layer = &layer;
        // The layer may die first: the backend must then shut down while its context still exists.
        layer.SetRendererRelease([this] {
            ImGui_ImplOpenGL3_Shutdown();
            m_Layer = nullptr;
        });
    }
    layer.MakeCurrent();
    ImGui_ImplOpenGL3_NewFrame(); // makes the program and the font texture on first use
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32)
        io.Fonts->ClearTexData(); // uploaded: nothing reads the CPU copy
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

} // namespace engine
