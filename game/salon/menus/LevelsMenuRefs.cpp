/*
 * Passes each of the levels menu's three scene links to the remapper.
 */
#include "game/salon/menus/LevelsMenuRefs.h"

#include "engine/ui/Button.h"

void LevelsMenuRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_LevelBtnTemplate);
    remap(m_LevelBtnContainer);
    remap(m_LevelCloseButton);
}
