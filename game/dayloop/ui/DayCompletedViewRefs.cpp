/*
 * Passes every reference the class holds through the remap callback; a link added to the class has
 * to be added here as well, or it would be left out when the references are remapped.
 */
#include "game/dayloop/ui/DayCompletedViewRefs.h"

#include "engine/platform/BlurBackdrop.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DayCompletedViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_CashText);
    remap(m_BgImage);
    remap(m_TopSection);
    remap(m_MidSection);
    remap(m_BottomSection);
    remap(m_CashMultiplierText);
    remap(m_DayCompleteText);
    remap(m_CashContainer);
    remap(m_CashParticle);
    remap(m_RaysObject);
    remap(m_CashEffectObject);
    remap(m_AdCollectButton);
    remap(m_SeparatorBar);
    remap(m_NoThanksButton);
    remap(m_LoadingSpinner);
    remap(m_BlurScreen);
    remap(m_JarContainer);
    remap(m_Confetti);
}
