/*
 * Shows the amount and ties the close button to OnRewardViewClose while the component is enabled.
 * Without the references, or the one needed, the methods do nothing.
 */
#include "game/services/ui/RewardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/ui/RewardViewRefs.h"

#include <string>

void RewardView::SetRewardAmount(int amount)
{
    if (RewardViewRefs* refs = m_Refs.Get(); refs && refs->m_CashAmountText)
        refs->m_CashAmountText->SetText(std::to_string(amount));
}

void RewardView::OnEnable()
{
    if (RewardViewRefs* refs = m_Refs.Get(); refs && refs->m_CloseButton)
        refs->m_CloseButton->onClick.Add(this, &RewardView::OnRewardViewClose);
}

void RewardView::OnDisable()
{
    if (RewardViewRefs* refs = m_Refs.Get(); refs && refs->m_CloseButton)
        refs->m_CloseButton->onClick.Remove(this, &RewardView::OnRewardViewClose);
}

void RewardView::OnRewardViewClose()
{
    // Listeners run before Hide, so they are called while the popup has not yet been hidden.
    OnClose.Invoke();
    Hide();
}

void RewardView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_Refs);
}
