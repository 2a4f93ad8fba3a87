/*
 * Draws a developer panel that changes GameConst directly: the name of the meta table in use and
 * the list of cross-promotion levels. The shown texts are cached in members, rebuilt on enabling
 * and, for the current settings, after each successful change; OnGUI only prints them. The buttons
 * do not act inside the drawing pass but hand their work to DeveloperGui. Picking a table only
 * stores its name; ReloadGame then derives the diamond flag from it and loads the game scene.
 */
#include "game/core/debug/MetaFileDebugUI.h"

#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/debug/DebugUI.h"
#include "game/core/debug/DeveloperGui.h"
#include "game/core/debug/FormatText.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace
{
std::string JoinLevels(const std::vector<int>& levels)
{
    std::string joined;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        if (i > 0)
            joined += ',';
        joined += std::to_string(levels[i]);
    }
    return joined;
}

// A whole number with optional white space around it and an optional sign.
std::optional<int> ParseWholeNumber(std::string_view text)
{
    // The cast matters: isspace has undefined behaviour for a negative char, which UTF-8 bytes can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "3x" is refused although 3 was read. A number too large for int
    // is refused through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

void MetaFileDebugUI::OnEnable()
{
    // The field starts with the levels in use, so OK without an edit keeps them.
    if (m_CrossPromoLevelInput.empty())
        m_CrossPromoLevelInput = JoinLevels(GameConst::RingmoorCrossPromoUnlockLevels);
    UpdateCurrentFileText();
    UpdateMaxAbTestValueText();
    m_Gui.Open([this] { OnGUI(); });
}

void MetaFileDebugUI::UpdateCurrentFileText()
{
    // The values are only views. The string made by JoinLevels lives until the end of the full
    // expression, which is long enough for FormatText to copy from it.
    m_CurrentFileText = FormatText(m_InfoStringFormat, {GameConst::MetaFileName, GameConst::AB_EXPERIMENT_GROUP,
                                                        GameConst::INTER_CONFIG_KEY,
                                                        JoinLevels(GameConst::RingmoorCrossPromoUnlockLevels)});
}

void MetaFileDebugUI::UpdateMaxAbTestValueText()
{
    // The dashes show that no group is stored under the key.
    m_AbTestFileText = FormatText("meta_file_group : {0}", {engine::PlayerPrefs::GetString(kAbTestKey, "-----")});
}

void MetaFileDebugUI::SetFileNumber(int number)
{
    // With six names the valid numbers are 1 to 6; number 6 reads index 5.
    if (number < 1 || number > int(m_FileNames.size()))
    {
        engine::Debug::LogError("Meta file panel: there is no table number " + std::to_string(number));
        return;
    }
    GameConst::MetaFileName = m_FileNames[size_t(number - 1)];
    UpdateCurrentFileText();
}

bool MetaFileDebugUI::SetCrossPromoUnlocksLevel(std::string_view data)
{
    std::vector<int> levels;
    size_t start = 0;
    // "3, 7" gives the pieces "3" and " 7". Empty input, or a trailing comma as in "3,", gives an
    // empty piece and is refused.
    while (true)
    {
        const size_t comma = data.find(',', start);
        const std::string_view piece = data.substr(start, comma == std::string_view::npos ? data.npos : comma - start);
        const std::optional<int> level = ParseWholeNumber(piece);
        if (!level)
        {
            engine::Debug::LogError("Meta file panel: \"" + std::string(piece) + "\" is not a whole number");
            return false;
        }
        levels.push_back(*level);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // Stored only after every piece has parsed, so a bad piece late in the list cannot leave half
    // of a new list behind.
    GameConst::RingmoorCrossPromoUnlockLevels = std::move(levels);
    UpdateCurrentFileText();
    return true;
}

void MetaFileDebugUI::HidePanel()
{
    if (SetCrossPromoUnlocksLevel(m_CrossPromoLevelInput))
        GetGameObject()->SetActive(false);
}

void MetaFileDebugUI::ReloadGame()
{
    // Set before the load is requested, so the flag already matches the chosen table when the
    // scene comes up.
    GameConst::IsDiamondUpgradesMetaFile = GameConst::MetaFileName == kDiamondUpgradesFile;
    engine::SceneManager::Get().LoadSceneAsync(DebugUI::kGameSceneBuildIndex);
}

void MetaFileDebugUI::OnGUI()
{
    // Stacked down the left edge so the panels open side by side, not on top of each other.
    ImGui::SetNextWindowPos({10.f, 760.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Meta file"))
    {
        ImGui::TextUnformatted(m_CurrentFileText.c_str());
        ImGui::TextUnformatted(m_AbTestFileText.c_str());
        for (int number = 1; number <= int(m_FileNames.size()); ++number)
        {
            // The number keeps the button IDs apart even if two tables had the same name.
            ImGui::PushID(number);
            // The deferred action holds a Ref and tests it, as the component may be gone by the
            // time the action runs. The number is captured by value because the loop moves on.
            if (ImGui::Button(m_FileNames[size_t(number - 1)].c_str()))
                DeveloperGui::Get().Defer([self = engine::Ref<MetaFileDebugUI>(this), number] {
                    if (self)
                        self->SetFileNumber(number);
                });
            ImGui::PopID();
        }
        ImGui::InputText("Cross promo levels", &m_CrossPromoLevelInput);
        if (ImGui::Button("OK"))
            DeveloperGui::Get().Defer(this, &MetaFileDebugUI::HidePanel);
        ImGui::SameLine();
        if (ImGui::Button("Reload game"))
            DeveloperGui::Get().Defer(this, &MetaFileDebugUI::ReloadGame);
    }
    ImGui::End();
}
