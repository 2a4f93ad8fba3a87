#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/debug/DeveloperGuiSlot.h"

#include <string>

// The developer panel: progress reset, test currency, the sound level and the doors to the
// advert and meta-file panels.
class DebugUI : public engine::Behaviour
{
    ENGINE_COMPONENT(DebugUI)
public:
    static constexpr int kGameSceneBuildIndex = 1;
    static constexpr float kMaxSoundVolume = 10.f;

    void OnEnable() override;
    void OnDisable() override { m_Gui.Close(); }

    void OnResetButtonPress();
    void OnCashBtnPress();
    void OnAdsDebugPress();
    void OnMetaDebugPress();
    void SetSoundVolume(float value);
    // What the hidden counter should reveal was never settled; it only counts.
    void OnButtonClicked() { ++buttonPressCount; }
    void OnMaxDebuggerPress() {}
    void OnGUI();

    // "0.0##": one decimal at least, three at most.
    static std::string FormatVolume(float value);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::GameObject> m_ButtonsContainer;
    engine::Ref<engine::GameObject> m_AdsDebugPanel;
    engine::Ref<engine::GameObject> m_MetaDebugPanel;
    std::string m_SoundVolumeText;
    int buttonPressCount = 0;

private:
    void ReloadGameScene();

    DeveloperGuiSlot m_Gui;
};
