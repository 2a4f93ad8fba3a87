/*
 * Passes each scene link of the level-end post to the remapper, one call per Ref declared in the
 * class.
 */
#include "game/dayloop/ui/LevelEndRefs.h"

#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/render3d/Animator.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

// The calls follow the order of the declarations, which makes the two lists easy to compare. A Ref
// added to the class needs its own line here, or remap never sees it and the link keeps whatever
// it held before. The compiler gives no warning of a missing line, since each call stands by
// itself.
void LevelEndRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_ConffetiParticle);
    remap(m_MoneyShowerParticle);
    remap(m_InstaPost);
    remap(initialImage);
    remap(finalImage);
    remap(m_DoneButton);
    remap(m_CollectButton);
    remap(m_AdsButton);
    remap(m_DayText);
    remap(m_TotalLikes);
    remap(m_NormalCashText);
    remap(m_RewardMultiplierText);
    remap(m_RewardCashText);
    remap(m_InstaName);
    remap(m_InstaComment);
    remap(m_Smiley);
    remap(m_Flash);
    remap(m_BlurScreen);
    remap(m_NonBlurScreen);
    remap(m_ToolProgressView);
    remap(m_CashTag);
    remap(m_EarneCashText);
    remap(m_buttonText);
    remap(m_contextualText);
    remap(m_GiftPackView);
    remap(m_GameData);
    remap(m_ToolsUnlock);
    remap(m_CashAnimation);
    remap(vipBonusCashContainer);
    remap(bonusCashBanner);
    remap(totalCashEarnedFromVIPCustomer);
    remap(diamondsEarnedFromVIPCustomer);
    remap(rays);
    remap(m_VIPCashTag);
    remap(m_VIPEarnedCashText);
    remap(m_VIPCustomerBonusCashText);
    remap(magazineCoverContainer);
}
