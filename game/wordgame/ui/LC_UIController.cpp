#include "game/wordgame/ui/LC_UIController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/ui/BackgroundUI.h"
#include "game/wordgame/ui/LC_CoinController.h"

namespace Lexicrest
{

LC_UIController::LC_UIController(const LC_UIController& other)
    : SingletonComponent(other), mainCanvasGroup(other.mainCanvasGroup),
      coinsPerHintText(other.coinsPerHintText), coinsPerMultiHintText(other.coinsPerMultiHintText),
      coinsPerTargetHintText(other.coinsPerTargetHintText),
      hintSelectIconNormalColor(other.hintSelectIconNormalColor),
      hintSelectIconActiveColor(other.hintSelectIconActiveColor), hintSelectIcon(other.hintSelectIcon),
      hintSelectOverlay(other.hintSelectOverlay), normalHintButton(other.normalHintButton),
      freeHintButton(other.freeHintButton), topBarLevelText(other.topBarLevelText),
      backgroundImages(other.backgroundImages), buttonsBackgroundImages(other.buttonsBackgroundImages),
      mainScreenPlayButton(other.mainScreenPlayButton), freeAdsCoinsButton(other.freeAdsCoinsButton),
      freeAdsCoins(other.freeAdsCoins)
{
}

void LC_UIController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(mainCanvasGroup);
    remap(coinsPerHintText);
    remap(coinsPerMultiHintText);
    remap(coinsPerTargetHintText);
    remap(hintSelectIcon);
    remap(hintSelectOverlay);
    remap(normalHintButton);
    remap(freeHintButton);
    remap(topBarLevelText);
    for (auto& background : backgroundImages)
        remap(background);
    for (auto& image : buttonsBackgroundImages)
        remap(image);
    remap(mainScreenPlayButton);
    remap(freeAdsCoinsButton);
    remap(freeAdsCoins);
}

void LC_UIController::Start()
{
    ShowHintPrices();
}

bool LC_UIController::IsGameOpen() const
{
    return mainCanvasGroup && mainCanvasGroup->GetGameObject()->ActiveInHierarchy();
}

void LC_UIController::ShowHintPrices()
{
    const LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    if (coinsPerHintText)
        coinsPerHintText->SetText(std::to_string(game->CoinCostPerHint()));
    if (coinsPerMultiHintText)
        coinsPerMultiHintText->SetText(std::to_string(game->CoinCostPerMultiHint()));
    if (coinsPerTargetHintText)
        coinsPerTargetHintText->SetText(std::to_string(game->CoinCostPerTargetHint()));
}

void LC_UIController::OnNewLevelStarted()
{
    const LC_GameController* game = LC_GameController::Instance();
    const ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return;
    selectedPackInfo = level->packInfo;
    selectedCategoryInfo = level->categoryInfo;
    if (topBarLevelText)
        topBarLevelText->SetText("LEVEL " + std::to_string(level->levelData->GameLevelNumber));
    if (level->categoryInfo && level->categoryInfo->theme)
        ApplyTheme(*level->categoryInfo->theme);
    UpdateUI();
}

bool LC_UIController::UpdateAdsHintButton(bool status, bool /*animate*/)
{
    const bool shown = status && normalHintButton && normalHintButton->ActiveSelf();
    if (freeAdsCoinsButton)
        freeAdsCoinsButton->SetActive(shown);
    return shown;
}

void LC_UIController::UpdatePlayerSelectingHint()
{
    const LC_GameController* game = LC_GameController::Instance();
    const bool picking = game && game->PlayerSelectingHint();
    if (hintSelectIcon)
        hintSelectIcon->SetColor(picking ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay)
        hintSelectOverlay->SetActive(picking);
}

void LC_UIController::ApplyTheme(const PackTheme& theme)
{
    for (const auto& background : backgroundImages)
        if (background)
            background->ApplyTheme(&theme);
    for (const auto& image : buttonsBackgroundImages)
        if (image)
            image->SetSprite(theme.buttonBgSprite);
    if (LC_CoinController* coins = LC_CoinController::Instance())
        coins->ApplyTheme(theme);
    if (mainScreenPlayButton)
        mainScreenPlayButton->SetSprite(theme.nextButtonBgSprite);
}

} // namespace Lexicrest
