#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class SettingsViewRefs;

// The settings screen the lobby's settings button opens: music, sound effects and haptics
// switches that store their states at once, the privacy button (only where consent applies)
// that opens the consent dialog, and a close button.
class SettingsView : public BaseUIScreen
{
    ENGINE_COMPONENT(SettingsView)
public:
    static constexpr const char* CloseLabel = "Settings View Close Button Clicked";

    void OnEnable() override;
    void OnDisable() override;
    // Shows the stored states without raising the switches' events.
    void Display() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<SettingsViewRefs> m_Refs;

private:
    void OnMusicChanged();
    void OnSoundsChanged();
    void OnHapticsChanged();
    void OnPrivacyPolicy();
    void OnClose();

    int m_MusicToken = 0;
    int m_SoundsToken = 0;
    int m_HapticsToken = 0;
};
