#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace engine
{
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

// One decoration group's button: the purchase face (level and price), the video face while the
// group's next level can be had for a rewarded video, and the maxed face. Its look compares
// the shown price with the player's cash, or diamonds for a diamond button.
class SaloonDecorationGroupUpgradeButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonDecorationGroupUpgradeButton)
public:
    // Nothing for a maxed button.
    void CheckButtonStatus();
    // Nothing for a maxed or diamond button.
    void SetAdsState(bool state);
    void SetMaxed();
    void RewardedVideoLoaded(const std::string& msg);
    void RewardedVideoLoadFailed(const std::string& msg, int errorCode);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> buttonSimple;
    engine::Ref<engine::GameObject> buttonAd;
    engine::Ref<engine::GameObject> buttonMaxed;
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<engine::Sprite> activeBackgroundSprite;
    std::shared_ptr<engine::Sprite> disabledBackgroundSprite;
    engine::Ref<engine::Image> buttonImage;
    engine::Color buttonActive = engine::Color::white;
    engine::Color buttonDeactive{0.6f, 0.6f, 0.6f, 1.f};
    engine::Ref<engine::GameObject> cashIconObject;
    engine::Ref<engine::GameObject> diamondIconObject;
    float priceValue = 0.f;
    bool upgradeWithAd = false;
    bool isMaxed = false;
    bool isDiamondUpgrade = false;
    // Where the button rests; the screen slides it in from 500 units to the right of it.
    float restLocalX = 0.f;
    bool hasRestLocalX = false;

private:
    void SetVideoFaceColour(bool ready);
};
