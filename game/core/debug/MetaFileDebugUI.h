#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <array>
#include <string>
#include <string_view>

// Chooses which packed meta-data table the next game load reads, and the cross-promotion levels.
class MetaFileDebugUI : public engine::Behaviour
{
    ENGINE_COMPONENT(MetaFileDebugUI)
public:
    static constexpr std::string_view kAbTestKey = "meta_file_group";
    static constexpr std::string_view kDiamondUpgradesFile = "GemsUpgradeMetaData";

    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    void UpdateCurrentFileText();
    void UpdateMaxAbTestValueText();
    // 1-based, as the panel's buttons are numbered.
    void SetFileNumber(int number);
    // "3,7" stores the levels 3 and 7. Returns false, with the levels left as they were, when a
    // piece is not a whole number.
    bool SetCrossPromoUnlocksLevel(std::string_view data);
    // Takes the typed levels; the panel stays open when they do not parse.
    void HidePanel();
    void ReloadGame();
    void OnGUI();

    std::string m_CurrentFileText;
    std::string m_AbTestFileText;
    std::string m_CrossPromoLevelInput;
    std::array<std::string, 6> m_FileNames{"ControlMetaData",           "ToolsOrderEyeMakeUpMetaData",
                                           "ToolsOrderEyeMakeUpMetaShortData", "ToolsOrderHairColorMetaData",
                                           "GemsUpgradeMetaData",       "PiercingToolMetaData"};
    std::string m_InfoStringFormat = " meta_file_group : {0}\n experiment_group : {1}\n inter_config_key : {2}\n"
                                     " cross_promo_rq_levels : {3}";

private:
    DeveloperGuiSlot m_Gui;
};
