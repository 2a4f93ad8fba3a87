#include "engine/platform/ImGuiLayer.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <utility>
#include <imgui.h>

namespace engine
{

ImGuiLayer::ImGuiLayer()
{
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // panels are placed by code; nothing is written to the disk
    io.LogFilename = nullptr;
    io.BackendPlatformName = "salon";
    // The atlas is as tall as its glyphs need, not the next power of two.
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    // The UI's font file serves the panels too; the atlas only borrows it.
    const Font& font = *Font::Default();
    if (font.IsValid())
    {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        const std::span<const unsigned char> bytes = font.Bytes();
        io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes.data()), int(bytes.size()), kFontSize,
                                       &config);
    }
    else
        io.Fonts->AddFontDefault();
    io.Fonts->Build();
    if (previous)
        ImGui::SetCurrentContext(previous);
    m_Hook = Engine::Current().AddScopedPhaseHook(FramePhase::Render, [this] { RunPass(); }, RenderHookOrder);
}

ImGuiLayer::~ImGuiLayer()
{
    if (m_RendererRelease)
    {
        ImGui::SetCurrentContext(m_Context);
        std::exchange(m_RendererRelease, nullptr)();
    }
    if (ImGui::GetCurrentContext() == m_Context)
        ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(m_Context);
}

ImGuiLayer& ImGuiLayer::Get() { return Engine::Current().Service<ImGuiLayer>(); }

int ImGuiLayer::AddPanel(std::function<void()> draw)
{
    const int token = m_NextToken++;
    m_Panels.push_back({token, std::move(draw)});
    return token;
}

void ImGuiLayer::RemovePanel(int token)
{
    std::erase_if(m_Panels, [token](const Panel& panel) { return panel.token == token; });
}

void ImGuiLayer::RunPass()
{
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(Screen::Width()), float(Screen::Height()));
    // Panels keep their size relative to the screen, as the canvases do.
    io.FontGlobalScale = std::max(float(Screen::Height()) / kReferenceHeight, 0.5f);
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    // ImGui measures from the top left; the engine's screen points from the bottom left.
    const Vector3 pointer = Input::MousePosition();
    io.MousePos = ImVec2(pointer.x, float(Screen::Height()) - pointer.y);
    for (int button = 0; button < 3; ++button)
        io.MouseDown[button] = Input::GetMouseButton(button);
    const Vector2 scroll = Input::MouseScrollDelta();
    io.MouseWheel = scroll.y;
    io.MouseWheelH = scroll.x;

    ImGui::NewFrame();
    // A panel may remove itself (or others) while drawing: walk a copy.
    const std::vector<Panel> panels = m_Panels;
    for (const Panel& panel : panels)
        Engine::SafeCall(nullptr, "developer panel", panel.draw);
    ImGui::Render();
    m_HasFrame = true;
}

ImDrawData* ImGuiLayer::DrawData() const
{
    if (!m_HasFrame)
        return nullptr;
    ImGui::SetCurrentContext(m_Context);
    ImDrawData* data = ImGui::GetDrawData();
    return data && data->Valid && data->TotalIdxCount > 0 ? data : nullptr;
}

void ImGuiLayer::MakeCurrent() const { ImGui::SetCurrentContext(m_Context); }

bool ImGuiLayer::WantsPointer() const
{
    ImGui::SetCurrentContext(m_Context);
    return ImGui::GetIO().WantCaptureMouse;
}

} // namespace engine
