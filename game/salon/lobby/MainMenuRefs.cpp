/*
 * Hands each scene link of the lobby to the remapper in one pass, in the order the class declares
 * them. The class holds no logic beyond that: the lobby view reads the links and drives the
 * widgets behind them.
 */
#include "game/salon/lobby/MainMenuRefs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/RemapList.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"

// A link added to the class needs its own line here, or it would keep pointing at the object it
// had before the remap.
void MainMenuRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_StartButton);
    remap(m_StartBtnDayText);
    remap(m_WordGameButton);
    remap(m_UpgradeButton);
    remap(m_DecorateButton);
    remap(m_StartVIPCustomerButton);
    remap(m_SkipVIPCustomerButton);
    remap(m_DayCompleteButtons);
    remap(m_DC_StartBtnDayText);
    remap(m_SettingsButton);
    remap(m_ToolsButton);
    remap(m_DC_StartButton);
    remap(m_DC_DecorateButton);
    remap(m_ToolsCabinetCloseButton);
    remap(m_GalleryButton);
    remap(m_CharactersContainer);
    remap(m_SpeechBubbleText);
    remap(m_DialoguePopUp);
    remap(m_StartBtn);
    remap(m_StartBtnText);
    remap(m_UpgradeBtn);
    remap(m_UpgradeButtonArrow);
    remap(m_FreeStyleBtn);
    remap(m_Shadow);
    remap(m_ShopUpdgradeCost);
    remap(m_LevelText);
    remap(m_FloaterText);
    remap(m_CurrentLevel);
    remap(m_NextLevel);
    remap(m_Flash);
    remap(BG);
    remap(CharacterPlaceHolder);
    remap(m_LevelsScreenButton);
    remap(tutorialHand);
    remap(UIContainer);
    // The day dots are a vector of links, so they go through the list helper rather than a single
    // remap call.
    RemapList(remap, m_Days);
    remap(m_CashAnimation);
    remap(daysContainer);
    remap(m_VIPButtonShine);
    remap(bonusCash);
    remap(diamondsContainer);
    remap(bonusDiamonds);
    remap(vipBannerLeft);
    remap(vipBannerRight);
    remap(vipLogo);
    remap(rays);
    remap(blur);
    remap(videoNotLoadedYet);
    remap(adsFreeTimerUI);
}
