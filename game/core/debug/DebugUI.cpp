/*
 * Draws the developer panel and carries out its buttons. Reset and cash write PlayerPrefs and then
 * load the game scene again, while the two debug buttons activate assigned panel objects; these
 * four are deferred through DeveloperGui. The volume slider acts at once, and its caption is kept
 * in m_SoundVolumeText.
 */
#include "game/core/debug/DebugUI.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameDataController.h"
#include "game/core/SoundsController.h"
#include "game/core/debug/DeveloperGui.h"

#include <imgui.h>

#include <cstdio>

using engine::PlayerPrefs;

namespace
{
constexpr int kTestCash = 500000;
constexpr int kTestDiamonds = 1000;
} // namespace

void DebugUI::OnEnable()
{
    // The multiplier is static and may have changed while the panel was off, so the caption is
    // rebuilt at each enable.
    m_SoundVolumeText = FormatVolume(SoundsController::k_VolumeMultiplier);
    m_Gui.Open([this] { OnGUI(); });
}

void DebugUI::OnResetButtonPress()
{
    // Only the level and the two word-game flags are reset; cash and diamonds stay. The writes
    // come before the reload, so whatever the scene reads on starting is already new.
    PlayerPrefs::SetInt(GameDataController::LevelNumberKey, 1);
    PlayerPrefs::SetInt(GameDataController::WordGameUnlockedKey, 0);
    PlayerPrefs::SetInt(GameDataController::WordGameSkippedKey, 0);
    ReloadGameScene();
}

void DebugUI::OnCashBtnPress()
{
    PlayerPrefs::SetInt(GameDataController::CashKey, kTestCash);
    PlayerPrefs::SetInt(GameDataController::DiamondsKey, kTestDiamonds);
    ReloadGameScene();
}

void DebugUI::ReloadGameScene() { engine::SceneManager::Get().LoadScene(kGameSceneBuildIndex); }

void DebugUI::OnAdsDebugPress()
{
    // With no panel assigned the button does nothing.
    if (m_AdsDebugPanel)
        m_AdsDebugPanel->SetActive(true);
}

void DebugUI::OnMetaDebugPress()
{
    if (m_MetaDebugPanel)
        m_MetaDebugPanel->SetActive(true);
}

void DebugUI::SetSoundVolume(float value)
{
    m_SoundVolumeText = FormatVolume(value);
    SoundsController::SetSoundMutiplier(value); // sets the playing music's volume too
}

std::string DebugUI::FormatVolume(float value)
{
    // Large enough for the longest finite float: a sign, 39 digits, the point, 3 decimals and the
    // terminator make 45 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", double(value));
    std::string formatted = text;
    // Strips trailing zeros but stops at the one right after the point: "0.500" becomes "0.5",
    // "1.000" becomes "1.0" and "0.125" stays.
    while (formatted.size() > 1 && formatted.back() == '0' && formatted[formatted.size() - 2] != '.')
        formatted.pop_back();
    return formatted;
}

void DebugUI::OnGUI()
{
    // Stacked down the left edge so the panels open side by side, not on top of each other.
    ImGui::SetNextWindowPos({10.f, 100.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug"))
    {
        if (ImGui::Button("Reset progress"))
            DeveloperGui::Get().Defer(this, &DebugUI::OnResetButtonPress);
        if (ImGui::Button("Cash"))
            DeveloperGui::Get().Defer(this, &DebugUI::OnCashBtnPress);
        if (ImGui::Button("Ads debug"))
            DeveloperGui::Get().Defer(this, &DebugUI::OnAdsDebugPress);
        ImGui::SameLine();
        if (ImGui::Button("Meta debug"))
            DeveloperGui::Get().Defer(this, &DebugUI::OnMetaDebugPress);
        if (ImGui::Button("Max debugger"))
            OnMaxDebuggerPress();
        // The slider edits a local copy, so the multiplier changes only through SetSoundVolume,
        // which keeps the caption in step.
        float volume = SoundsController::k_VolumeMultiplier;
        if (ImGui::SliderFloat("Sound volume", &volume, 0.f, kMaxSoundVolume))
            SetSoundVolume(volume);
        ImGui::TextUnformatted(m_SoundVolumeText.c_str());
    }
    ImGui::End();
}

// Each object reference of the class is passed on here; a newly added one needs its own line.
void DebugUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_ButtonsContainer);
    remap(m_AdsDebugPanel);
    remap(m_MetaDebugPanel);
}
