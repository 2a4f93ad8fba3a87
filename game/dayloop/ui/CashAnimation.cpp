#include "game/dayloop/ui/CashAnimation.h"

#include "engine/ui/Text.h"
#include "game/core/GameConst.h"

void CashAnimation::Awake()
{
    if (m_DiamondBar)
        m_DiamondBar->SetActive(GameConst::IsDiamondUpgradesMetaFile);
}

void CashAnimation::UpdateCoins(int amount)
{
    lastCashAmount = amount;
    if (m_CashText)
        m_CashText->SetText(std::to_string(amount));
}

void CashAnimation::UpdateDiamonds(int amount, bool /*forceUpdate*/)
{
    lastDiamondsAmount = amount;
    if (m_DiamondsText)
        m_DiamondsText->SetText(std::to_string(amount));
}

void CashAnimation::AnimateCoins(const engine::GameObject* /*originObject*/, int amount)
{
    UpdateCoins(amount);
}

void CashAnimation::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_CashText);
    remap(m_DiamondsText);
    remap(m_DiamondBar);
    remap(m_CoinsContainer);
    remap(m_CashIcon);
    remap(m_DiamondIcon);
    remap(m_CashBar);
}
