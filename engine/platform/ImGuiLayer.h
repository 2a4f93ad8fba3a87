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
    // The font atlas as RGBA pixels, for the renderer's texture.
    void FontPixels(unsigned char*& pixels, int& width, int& height) const;
    // The renderer's GL texture of the atlas; 0 until it made one.
    unsigned FontTexture() const { return m_FontTexture; }
    void SetFontTexture(unsigned glTexture);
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
    unsigned m_FontTexture = 0;
};

} // namespace engine
