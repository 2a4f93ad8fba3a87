#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/debug/DeveloperGuiSlot.h"

// The advert-debug panel: switches the on-screen advert log.
class DebugAdsUI : public engine::Behaviour
{
    ENGINE_COMPONENT(DebugAdsUI)
public:
    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    void ToggleAdLogs();
    // The panel's load and show buttons have no effect.
    void LoadAd() {}
    void ShowAd() {}
    void OnGUI();

private:
    DeveloperGuiSlot m_Gui;
};
