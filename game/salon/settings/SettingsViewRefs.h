/*
 * Holds the widgets that SettingsView drives, any of which may be left unassigned, and only
 * forward-declares the button types, so code that calls into them must include their headers.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Button;
}
class SwitchButton;

// The settings screen's scene references.
class SettingsViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(SettingsViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<SwitchButton> m_MusicButton;
    engine::Ref<SwitchButton> m_SoundsButton;
    engine::Ref<SwitchButton> m_HapticsButton;
    engine::Ref<engine::Button> m_PrivacyPolicyButton;
    engine::Ref<engine::Button> m_CloseButton;
};
