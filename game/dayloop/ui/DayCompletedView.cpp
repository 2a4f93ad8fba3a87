#include "game/dayloop/ui/DayCompletedView.h"

#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

void DayCompletedView::Initialize()
{
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_GameData = manager->m_GameData;
}

void DayCompletedView::OnAdsButtonClicked()
{
    isRewardedButtonClicked = true;
    OnAdsButtonClickEvent.Invoke();
}

void DayCompletedView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(m_GameData);
}
