/*
 * Hands the rating prompt's four scene links, one by one, to the given remapper.
 */
#include "game/salon/menus/RateUsViewRefs.h"

#include "engine/render3d/Animator.h"
#include "engine/ui/Button.h"

void RateUsViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_AcceptButton);
    remap(m_NoThanksButton);
    remap(m_SpinnerObject);
    remap(m_SmileyAnimator);
}
