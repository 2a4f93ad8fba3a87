#include "game/core/debug/DebugAdsUI.h"

#include "game/core/debug/DeveloperGui.h"
#include "game/core/debug/ScreenLogger.h"

#include <imgui.h>

void DebugAdsUI::OnEnable()
{
    m_Gui.Open([this] { OnGUI(); });
}

void DebugAdsUI::ToggleAdLogs() { ScreenLogger::SetEnablGUILogs(!ScreenLogger::EnablGUILogs()); }

void DebugAdsUI::OnGUI()
{
    // Stacked down the left edge so the panels open side by side, not on top of each other.
    ImGui::SetNextWindowPos({10.f, 980.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Ads debug"))
    {
        if (ImGui::Button("Toggle ad logs"))
            DeveloperGui::Get().Defer(this, &DebugAdsUI::ToggleAdLogs);
        if (ImGui::Button("Load ad"))
            LoadAd();
        if (ImGui::Button("Show ad"))
            ShowAd();
    }
    ImGui::End();
}
