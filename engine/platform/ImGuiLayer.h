#pragma once
#include "engine/core/Engine.h"

#include <functional>
#include <vector>

struct ImDrawData;
struct ImGuiContext;

namespace engine
{

// The immediate-mode drawing pass of the developer panels (Dear ImGui). Once a frame, after the
// scene has updated and before the cameras draw, every registered panel issues its ImGui calls;
// the renderer draws the result over the frame. Pointer and wheel come from Input, so injected
// touches drive the panels as well as the mouse does. Headless without a GPU the panels still
// run; nothing is drawn.
class ImGuiLayer : public EngineService
{
public:
    static constexpr int RenderHookOrder = -50; // after the UI is built, before the cameras
    static constexpr float kFontSize = 26.f;        // pixels on a screen kReferenceHeight tall
    static constexpr float kReferenceHeight = 1920.f;

    ImGuiLayer();
    ~ImGuiLayer() override;

    // The current engine's, made on first use.
    static ImGuiLayer& Get();

    // Returns a token for RemovePanel.
    int AddPanel(std::function<void()> draw);
    void RemovePanel(int token);

    // The last finished pass; none before the first or when no panel drew anything.
    ImDrawData* DrawData() const;
    // Makes this layer's ImGui context the current one, for a renderer backend's calls.
    void MakeCurrent() const;
    // A renderer that keeps GPU objects in this layer's context names how to let them go; the
    // layer calls it (its context current) before the context is destroyed. Null: none to call.
    void SetRendererRelease(std::function<void()> release) { m_RendererRelease = std::move(release); }
    // Whether the pointer is over a panel (the game then ignores it).
    bool WantsPointer() const;

private:
    void RunPass();

    struct Panel
    {
        int token;
        std::function<void()> draw;
    };
    ImGuiContext* m_Context = nullptr;
    std::vector<Panel> m_Panels;
    int m_NextToken = 1;
    PhaseHook m_Hook;
    bool m_HasFrame = false;
    std::function<void()> m_RendererRelease;
};

} // namespace engine
