/*
 * Remaps the base screen's references first, then the amount text and close button.
 */
#include "game/services/ui/RewardViewRefs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RewardViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreenRefs::RemapReferences(remap);
    remap(m_CashAmountText);
    remap(m_CloseButton);
}
