#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/wordgame/popups/Popup.h"

namespace engine
{
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Lexicrest
{

struct ActiveLevel;
struct PackTheme;

// "level_complete": the finished level's pack, number and points, then a sequence: the points
// count up, the category bar fills, the gift box opens with the category's coins, the buttons
// slide in and the extra-word coins fly. Closes with "play_next" or "back".
class LevelCompletePopup : public WrenfieldGames::Popup
{
    ENGINE_COMPONENT(LevelCompletePopup)
public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    static constexpr float kSlideOffset = 1000.f;

    LevelCompletePopup() = default;
    LevelCompletePopup(const LevelCompletePopup& other);

    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> extraWordsText;
    engine::Ref<engine::RectTransform> extraWordsCoinMarker;
    engine::Ref<engine::Text> nextLevelButtonText;
    engine::Ref<engine::GameObject> gamePointObject;
    engine::Ref<engine::Text> gamePointsText;
    engine::Ref<engine::GameObject> categoryProgressSliderObject;
    engine::Ref<engine::Image> categoryProgressSlider;
    engine::Ref<engine::Image> categoryProgressBar;
    engine::Ref<engine::RectTransform> categoryCoinPrizeIcon;
    engine::Ref<engine::Image> nextButtonImage;
    engine::Ref<engine::Image> backButtonImage;
    engine::Ref<engine::Animator> giftBoxAnimator;
    engine::Ref<engine::GameObject> giftBoxlidObject;

    // The bar's fill for a level at position k (from 1) of a category of m levels.
    static float ProgressValue(float x);
    static float ProgressFrom(int k, int m) { return ProgressValue(float(k - 1) / float(m)); }
    static float ProgressTo(int k, int m) { return ProgressValue(float(k) / float(m)); }

    void OnShowing(const WrenfieldGames::PopupData& inData) override;
    void OnPlayNextClicked();
    void OnBackClicked();
    void ApplyTheme(const PackTheme& theme);
    void AnimateUI(const ActiveLevel& level, int currentGamePoints, int awardedGamePoints,
                   float categoryProgressFromValue, float categoryProgressToValue, int categoryCoinsAwarded,
                   int categoryCoinsAmountFrom, int categoryCoinsAmountTo, int extraWordsCoinsAwarded,
                   int extraWordsCoinsAmountFrom, int extraWordsCoinsAmountTo, bool isTutorial);
    // The frame-by-frame form of the same animation; nothing calls it.
    void Animate() {}
    bool IsAnimating() const { return sequence.IsActive(); }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    // Ends a sequence left from an earlier showing and puts what it moved back in place.
    void StopSequence();
    void SetCountersToBalance();
    engine::Sequence sequence;
    engine::Vector2 progressRest{0.f};
    engine::Vector2 nextRest{0.f};
    engine::Vector2 backRest{0.f};
    bool restsKnown = false;
};

} // namespace Lexicrest
