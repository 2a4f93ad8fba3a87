/*
 * Hands the remap each scene reference the tool-unlock screen holds, thirteen in all; one added to
 * the class must be added here too, or the remap will not reach it.
 */
#include "game/salon/unlocks/ToolsUnlockRefs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ToolsUnlockRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_BgImage);
    remap(m_TopSection);
    remap(m_MidSection);
    remap(m_BottomSection);
    remap(m_UnlockButton);
    remap(m_SkipButton);
    remap(m_SkipButtonTranform);
    remap(m_SkipWaitLoader);
    remap(m_UnlockToolNameText);
    remap(m_NextItemUnlockText);
    remap(m_IconContainer);
    remap(m_Rays);
    remap(tapToContinue);
}
