/*
 * Shows whether the word game is on and offers a button that flips it. The switch and the unlock
 * level live in GameConst, and statusText is a cached copy in words, so UpdateUI must follow a
 * change for the panel to show it.
 */
#include "game/core/debug/WordGameDebugUI.h"

#include "game/core/GameConst.h"
#include "game/core/debug/DeveloperGui.h"
#include "game/core/debug/FormatText.h"

#include <imgui.h>

void WordGameDebugUI::OnEnable()
{
    m_Gui.Open([this] { OnGUI(); });
}

void WordGameDebugUI::ToggleWordGameStatus()
{
    GameConst::IsWordEnabled = !GameConst::IsWordEnabled;
    // Switching on with a level below 2, such as 0, sets it to 1; a level of 5 is kept.
    if (GameConst::IsWordEnabled && GameConst::WordGameUnlockLevel < 2)
        GameConst::WordGameUnlockLevel = 1;
    UpdateUI();
}

void WordGameDebugUI::UpdateUI()
{
    statusText = GameConst::IsWordEnabled
                     ? FormatText("Word Game Enables at Level {0}", {std::to_string(GameConst::WordGameUnlockLevel)})
                     : "Word Game is Disabled";
}

void WordGameDebugUI::OnGUI()
{
    // Stacked down the left edge so the panels open side by side, not on top of each other.
    ImGui::SetNextWindowPos({10.f, 420.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Word game"))
    {
        ImGui::TextUnformatted(statusText.c_str());
        if (ImGui::Button("Toggle word game"))
            DeveloperGui::Get().Defer(this, &WordGameDebugUI::ToggleWordGameStatus);
    }
    ImGui::End();
}
