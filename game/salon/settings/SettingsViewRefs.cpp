/*
 * Passes the five button references to the remap; a reference added to the class needs a line
 * here.
 */
#include "game/salon/settings/SettingsViewRefs.h"

#include "engine/ui/Button.h"
#include "game/core/ui/SwitchButton.h"

void SettingsViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_MusicButton);
    remap(m_SoundsButton);
    remap(m_HapticsButton);
    remap(m_PrivacyPolicyButton);
    remap(m_CloseButton);
}
