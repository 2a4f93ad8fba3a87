#include "game/salon/lobby/MainMenuRefs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/RemapList.h"

void MainMenuRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_StartButton);
    remap(m_StartBtnDayText);
    remap(m_UpgradeButton);
    remap(m_DecorateButton);
    remap(m_StartVIPCustomerButton);
    remap(m_SkipVIPCustomerButton);
    remap(m_DayCompleteButtons);
    remap(m_DC_StartBtnDayText);
    remap(m_DC_StartButton);
    remap(m_DC_DecorateButton);
    remap(m_StartBtn);
    remap(m_StartBtnText);
    remap(m_UpgradeBtn);
    remap(m_ShopUpdgradeCost);
    remap(m_LevelText);
    remap(m_CurrentLevel);
    remap(m_NextLevel);
    remap(BG);
    remap(m_LevelsScreenButton);
    remap(UIContainer);
    RemapList(remap, m_Days);
    remap(daysContainer);
    remap(bonusCash);
    remap(diamondsContainer);
    remap(bonusDiamonds);
    remap(blur);
    remap(videoNotLoadedYet);
}
