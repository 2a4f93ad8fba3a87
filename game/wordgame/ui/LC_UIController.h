#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/SingletonComponent.h"

#include <memory>
#include <vector>

namespace engine
{
class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Text;
} // namespace engine

namespace Lexicrest
{

class BackgroundUI;
struct CategoryInfo;
struct PackInfo;
struct PackTheme;

// Presents the word game's screens: the game screen's top bar, hint prices and buttons, the
// target-hint display and the category theme. The controller owns progress; this only shows it.
// The home screen, the lists and the phone frame's opening and closing join it with the shell.
class LC_UIController : public SingletonComponent<LC_UIController>
{
    ENGINE_COMPONENT(LC_UIController)
public:
    LC_UIController() = default;
    LC_UIController(const LC_UIController& other);

    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::Text> coinsPerHintText;
    engine::Ref<engine::Text> coinsPerMultiHintText;
    engine::Ref<engine::Text> coinsPerTargetHintText;
    engine::Color hintSelectIconNormalColor = engine::Color::white;
    engine::Color hintSelectIconActiveColor = engine::Color::white;
    engine::Ref<engine::Graphic> hintSelectIcon;
    engine::Ref<engine::GameObject> hintSelectOverlay;
    engine::Ref<engine::GameObject> normalHintButton;
    engine::Ref<engine::GameObject> freeHintButton;
    engine::Ref<engine::Text> topBarLevelText;
    std::vector<engine::Ref<BackgroundUI>> backgroundImages;
    std::vector<engine::Ref<engine::Image>> buttonsBackgroundImages;
    engine::Ref<engine::Image> mainScreenPlayButton;
    engine::Ref<engine::GameObject> freeAdsCoinsButton;
    engine::Ref<engine::Text> freeAdsCoins;

    std::shared_ptr<PackInfo> selectedPackInfo;
    std::shared_ptr<CategoryInfo> selectedCategoryInfo;

    // Opening and closing the word game, and the home screen's refresh: the shell's part, which
    // does nothing until it is there.
    void ShowUI() {}
    void HideUI() {}
    void UpdateUI() {}

    // Whether the word game's interface is showing.
    bool IsGameOpen() const;

    void OnNewLevelStarted();
    // Shows the free-coins button when `status` and the paid hint button shows; true when it
    // is now shown. `animate` has no effect.
    bool UpdateAdsHintButton(bool status, bool animate);
    void UpdatePlayerSelectingHint();
    void ApplyTheme(const PackTheme& theme);
    void ShowHintPrices();

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

} // namespace Lexicrest
