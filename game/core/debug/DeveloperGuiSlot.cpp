/*
 * Holds one panel of the ImGui layer by its token, where 0 means closed; a second Open replaces
 * the first panel and a second Close does nothing.
 */
#include "game/core/debug/DeveloperGuiSlot.h"

#include "engine/platform/ImGuiLayer.h"
#include "game/core/debug/DeveloperGui.h"

void DeveloperGuiSlot::Open(std::function<void()> draw)
{
    Close();
    // Tested after Close, so an earlier panel goes even when panels are disabled.
    if (!DeveloperGui::PanelsEnabled())
        return;
    m_Engine = &engine::Engine::Current();
    m_Token = engine::ImGuiLayer::Get().AddPanel(std::move(draw));
}

void DeveloperGuiSlot::Close()
{
    if (m_Token == 0)
        return;
    // The engine that drew it may be gone when a component outlives it.
    if (engine::Engine::HasCurrent() && &engine::Engine::Current() == m_Engine)
        if (auto* layer = engine::Engine::Current().FindService<engine::ImGuiLayer>())
            layer->RemovePanel(m_Token);
    m_Token = 0;
}
