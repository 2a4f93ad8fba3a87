#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <string>

// Switches the word game on or off for this run.
class WordGameDebugUI : public engine::Behaviour
{
    ENGINE_COMPONENT(WordGameDebugUI)
public:
    void Start() override { UpdateUI(); }
    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    void ToggleWordGameStatus();
    void UpdateUI();
    void OnGUI();

    std::string statusText;

private:
    DeveloperGuiSlot m_Gui;
};
