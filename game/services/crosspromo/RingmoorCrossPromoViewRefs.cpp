/*
 * Passes the base's references and then the dialogue's own through the remap; a reference added to
 * the class has to be added here as well.
 */
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"

#include "engine/render3d/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RingmoorCrossPromoViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreenRefs::RemapReferences(remap);
    remap(m_UiAnimator);
    remap(m_SpeechBubbleText);
    remap(m_AcceptButtonText);
    remap(m_DeclineButtonText);
    remap(m_SupButton);
    remap(m_SupButton2);
    remap(m_AcceptButton);
    remap(m_WelcomeButton);
    remap(m_NoThanksButton);
}
