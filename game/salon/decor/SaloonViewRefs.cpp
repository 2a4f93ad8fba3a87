/*
 * Passes the decoration screen's scene references through a remap, the button list by way of
 * RemapList; a new reference needs a line here too.
 */
#include "game/salon/decor/SaloonViewRefs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/character/RemapList.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"

void SaloonViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Container);
    RemapList(remap, upgradeButtons);
    remap(m_CloseButton);
    remap(m_StartNextDayButton);
    remap(m_WordGameButton);
    remap(notEnoughCash);
}
