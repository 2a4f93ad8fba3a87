#include "game/salon/decor/SaloonWorldViewRefs.h"

#include "engine/render3d/SpriteRenderer.h"

void SaloonWorldViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(ChairParent);
    remap(m_Chair);
    remap(m_FrontTable);
    remap(m_FrontTableProps);
    remap(m_GameplayBackground);
}
