#pragma once
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/SingletonComponent.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace Lexicrest
{

class BackgroundUI;
class CategoryItemUI;
class LevelItemUI;
class PackItemUI;
class PhoneTransitionUI;
struct CategoryInfo;
struct PackInfo;
struct PackTheme;

// Presents the word game's screens inside the customer's phone: opens the game with the phone
// and lands in the next level (or the tutorial level), closes it back into the phone, keeps the
// home screen's play button and points, builds the pack and level lists, fades the top bar as
// screens change and themes everything with the current category. The game controller owns
// progress and starts levels; this only presents.
class LC_UIController : public SingletonComponent<LC_UIController>
{
    ENGINE_COMPONENT(LC_UIController)
public:
    LC_UIController() = default;
    LC_UIController(const LC_UIController& other);
    ~LC_UIController() override;

    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::Text> gamePointsText;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Text> playButtonText;
    std::vector<engine::Ref<BackgroundUI>> backgroundImages;
    engine::Ref<PackItemUI> packItemUI;
    engine::Ref<CategoryItemUI> categoryItemUI;
    engine::Ref<engine::RectTransform> packListContainer;
    engine::Ref<LevelItemUI> levelItemUI;
    engine::Ref<engine::RectTransform> levelListContainer;
    engine::Ref<engine::Text> coinsPerHintText;
    engine::Ref<engine::Text> coinsPerMultiHintText;
    engine::Ref<engine::Text> coinsPerTargetHintText;
    engine::Color hintSelectIconNormalColor = engine::Color::white;
    engine::Color hintSelectIconActiveColor = engine::Color::white;
    engine::Ref<engine::Graphic> hintSelectIcon;
    engine::Ref<engine::GameObject> hintSelectOverlay;
    engine::Ref<engine::GameObject> normalHintButton;
    engine::Ref<engine::GameObject> freeHintButton;
    engine::Ref<engine::GameObject> topBarBackButton;
    engine::Ref<engine::GameObject> topBarCoin;
    engine::Ref<engine::Text> topBarPackText;
    engine::Ref<engine::Text> topBarCategoryText;
    engine::Ref<engine::Text> topBarLevelText;
    float topBarAnimDuration = 0.35f;
    std::vector<engine::Ref<engine::Image>> buttonsBackgroundImages;
    engine::Ref<engine::GameObject> mainBackgroudObject;
    engine::Ref<PhoneTransitionUI> phoneTransitionUI;
    engine::Ref<engine::Image> mainScreenPlayButton;
    engine::Ref<engine::GameObject> letterWheelTutorial;
    engine::Ref<engine::GameObject> freeAdsCoinsButton;
    engine::Ref<engine::Text> freeAdsCoins;

    std::shared_ptr<PackInfo> selectedPackInfo;
    std::shared_ptr<CategoryInfo> selectedCategoryInfo;

    // Called by the game controller.
    void ShowUI();
    // `onHidePhone` hides the customer's own phone prop once the grabbed phone leaves her hand.
    void ShowTutorialUI(std::function<void()> onHidePhone);
    void HideUI();
    void OnNewLevelStarted();
    void UpdateUI();
    void UpdatePlayerSelectingHint();
    // Shows the free-coins button when `status` and the paid hint button shows; true when it
    // is now shown. `animate` has no effect.
    bool UpdateAdsHintButton(bool status, bool animate);

    // Bound to the list items and the screen manager.
    void OnCategorySelected(const std::shared_ptr<PackInfo>& packInfo, int categoryIndex);
    void OnLevelSelected(int index, const std::any& data);
    void OnScreenShowing(const std::string& screenId);
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    void OnMainScreenPlayClicked();
    void PlayOnBoardingTutorial();

    // Without callers.
    void AnimateAdHintCoins(int fromCoint, int toCount);
    void PlayTopBarAnimation(engine::GameObject* anim);
    void SetBackground(const std::shared_ptr<engine::Sprite>& backgroundSprite);

    void ApplyTheme(const PackTheme& theme);
    void ShowHintPrices();
    // Whether the word game's interface is showing.
    bool IsGameOpen() const;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    // The current category's theme, here and on the phone's screen.
    void ApplyCurrentTheme();
    void ShowHomeState();
    void SetupPackList();
    void SetupLevelList();
    // Shows `object` with the interface: the main canvas, still transparent.
    void ShowCanvasTransparent();
    // The phone has opened: the interface shows on home over the backdrop, the title gone.
    void ShowOpenedInterface();
    void FadeTopBar(engine::GameObject* object, float from, float to, bool fromCurrent);
    engine::Routine NextFrame(std::function<void()> step);

    ObjectPool packItemUIPool;
    ObjectPool categoryItemUIPool;
    ObjectPool levelItemUIPool;
    int showingToken = 0;
    int switchingToken = 0;
};

} // namespace Lexicrest
