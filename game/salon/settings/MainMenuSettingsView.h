#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Button;
class Image;
class RectTransform;
} // namespace engine
class SwitchButton;

// The slide-out settings panel: a gear button slides a small panel out with a haptics switch
// and a privacy button; the gear turns into a cross while the panel is out, and the salon
// environment is off exactly while it is out. Disabling the panel while it is out brings it in.
class MainMenuSettingsView : public engine::Behaviour
{
    ENGINE_COMPONENT(MainMenuSettingsView)
public:
    static constexpr float ClosedPosition = -245.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts the panel at -115 when open, -245 when closed. Nothing calls it.
    void ResetSettingsButtonPosition();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> m_GearIcon;
    engine::Ref<engine::Image> m_CrossIcon;
    engine::Ref<engine::Button> m_SettingsActionButton;
    engine::Ref<engine::RectTransform> m_SettingPanelRect;
    engine::Ref<SwitchButton> m_HapticsButton;
    engine::Ref<engine::Button> m_PrivacyPolicyButton;
    bool isPanelOpen = false;
    float panelOpenPosition = -50.f;

private:
    void OnToggle();
    void OnHapticsChanged();
    void OnPrivacyPolicy();
    void OpenPanel();
    void ClosePanel();
    void SetIconAlphas(float gear);
};
