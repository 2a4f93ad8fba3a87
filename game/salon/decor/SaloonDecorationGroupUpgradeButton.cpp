/*
 * Switches one upgrade button between its purchase, video and maxed faces and colours it by what
 * the player can afford. SetAdsState records the chosen face in upgradeWithAd, which
 * CheckButtonStatus reads, so a change of face shows in the background colours after the next
 * check. SetMaxed ends both: they return at once when isMaxed is set, and nothing here clears it.
 * The comparison uses priceValue and not the price text, so whoever fills the button has to keep
 * the two in step.
 */
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"

#include "engine/render3d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/services/ads/QuorvelKitAds.h"

void SaloonDecorationGroupUpgradeButton::CheckButtonStatus()
{
    if (isMaxed)
        return;
    const GameManager* manager = Singleton<GameManager>::Instance();
    // Without a manager or game data the player counts as having 0 of both, so a price above 0
    // looks too high.
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    const float cash = data ? float(data->m_Cash) : 0.f;
    const float diamonds = data ? float(data->Diamonds()) : 0.f;
    // A diamond button answers to the diamonds alone; a video face is never short of money.
    const bool disabled = isDiamondUpgrade ? priceValue > diamonds : priceValue > cash && !upgradeWithAd;
    // Equal money is enough: a cash price of 100 looks active at 100 cash and disabled at 99,
    // unless upgradeWithAd is set. This changes the look alone, not the button component.
    if (backgroundImage)
        backgroundImage->SetSprite(disabled ? disabledBackgroundSprite : activeBackgroundSprite);
    if (buttonImage)
        buttonImage->SetColor(disabled ? buttonDeactive : buttonActive);
    ExtensionMethods::SetActive(cashIconObject, !isDiamondUpgrade);
    ExtensionMethods::SetActive(diamondIconObject, isDiamondUpgrade);
    // The video face follows the ad's readiness instead of money; the two load callbacks below
    // update it between checks.
    SetVideoFaceColour(BK::SDKs::QuorvelKitAds::IsRewardedAdReady());
}

void SaloonDecorationGroupUpgradeButton::SetAdsState(bool state)
{
    if (isMaxed || isDiamondUpgrade)
        return;
    ExtensionMethods::SetActive(buttonSimple, !state);
    ExtensionMethods::SetActive(buttonAd, state);
    upgradeWithAd = state;
}

void SaloonDecorationGroupUpgradeButton::SetMaxed()
{
    isMaxed = true;
    ExtensionMethods::SetText(level, "MAX");
    ExtensionMethods::SetActive(buttonMaxed, true);
    ExtensionMethods::SetActive(buttonSimple, false);
    ExtensionMethods::SetActive(buttonAd, false);
    // Cleared directly, since SetAdsState does nothing once isMaxed is set.
    upgradeWithAd = false;
}

void SaloonDecorationGroupUpgradeButton::RewardedVideoLoaded(const std::string& /*msg*/) { SetVideoFaceColour(true); }

void SaloonDecorationGroupUpgradeButton::RewardedVideoLoadFailed(const std::string& /*msg*/, int /*errorCode*/)
{
    SetVideoFaceColour(false);
}

void SaloonDecorationGroupUpgradeButton::SetVideoFaceColour(bool ready)
{
    engine::Image* face = buttonAd ? buttonAd->GetComponent<engine::Image>() : nullptr;
    if (!face)
        return;
    if (ready)
        ExtensionMethods::SetEnabledColor(*face);
    else
        ExtensionMethods::SetDisabledColor(*face);
}

void SaloonDecorationGroupUpgradeButton::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(button);
    remap(level);
    remap(price);
    remap(buttonSimple);
    remap(buttonAd);
    remap(buttonMaxed);
    remap(backgroundImage);
    remap(buttonImage);
    remap(cashIconObject);
    remap(diamondIconObject);
}
