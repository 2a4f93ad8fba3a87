#include "game/salon/decor/SaloonViewRefs.h"

#include "engine/ui/Button.h"

void SaloonViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Container);
    remap(m_CloseButton);
    remap(m_StartNextDayButton);
}
