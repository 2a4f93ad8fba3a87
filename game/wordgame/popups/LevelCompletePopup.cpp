/*
 * Fills the level-complete popup from a positional argument list and, except on a plain replay,
 * builds one tween sequence that plays the rewards. OnShowing first ends any earlier sequence,
 * then writes the texts and hands the numbers to AnimateUI, which hides the moving parts and lets
 * later steps bring them back in turn. The slides end at the rest positions that StopSequence
 * records, so it has to run before anything is moved. Both buttons set the coin counter to the
 * game's balance before closing.
 */
#include "game/wordgame/popups/LevelCompletePopup.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/ui/LC_CoinController.h"

#include <algorithm>
#include <any>

namespace Lexicrest
{

namespace
{
// An index past the end gives the fallback, and so does a value of another type, because any_cast
// on a pointer returns null instead of throwing. The type must match exactly: an int 1 read with
// Get<bool> gives false.
template <class T> T Get(const WrenfieldGames::PopupData& data, size_t index, T fallback = {})
{
    if (index >= data.size())
        return fallback;
    const T* value = std::any_cast<T>(&data[index]);
    return value ? *value : fallback;
}

// Null in, null out, so callers can pass the Get() of an empty reference and test only the result.
engine::RectTransform* RectOf(engine::Component* component)
{
    return component ? engine::RectTransform::From(component->GetTransform()) : nullptr;
}

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object ? engine::RectTransform::From(object->GetTransform()) : nullptr;
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Switches the whole object the component sits on, not just the component.
void SetShown(engine::Component* component, bool shown)
{
    if (component)
        component->GetGameObject()->SetActive(shown);
}
} // namespace

// Beyond the base part only the references are copied. The sequence and the rest positions start
// fresh with restsKnown false, so a copy records its own positions on its first StopSequence.
LevelCompletePopup::LevelCompletePopup(const LevelCompletePopup& other)
    : Popup(other), packNameText(other.packNameText), levelText(other.levelText),
      categoryText(other.categoryText), extraWordsText(other.extraWordsText),
      extraWordsCoinMarker(other.extraWordsCoinMarker), nextLevelButtonText(other.nextLevelButtonText),
      gamePointObject(other.gamePointObject), gamePointsText(other.gamePointsText),
      categoryProgressSliderObject(other.categoryProgressSliderObject),
      categoryProgressSlider(other.categoryProgressSlider), categoryProgressBar(other.categoryProgressBar),
      categoryCoinPrizeIcon(other.categoryCoinPrizeIcon), nextButtonImage(other.nextButtonImage),
      backButtonImage(other.backButtonImage), giftBoxAnimator(other.giftBoxAnimator),
      giftBoxlidObject(other.giftBoxlidObject)
{
}

// A new reference member needs a line here as well as in the copy constructor, or a copied popup
// could go on pointing at the source's objects.
void LevelCompletePopup::RemapReferences(const engine::ReferenceRemap& remap)
{
    Popup::RemapReferences(remap);
    remap(packNameText);
    remap(levelText);
    remap(categoryText);
    remap(extraWordsText);
    remap(extraWordsCoinMarker);
    remap(nextLevelButtonText);
    remap(gamePointObject);
    remap(gamePointsText);
    remap(categoryProgressSliderObject);
    remap(categoryProgressSlider);
    remap(categoryProgressBar);
    remap(categoryCoinPrizeIcon);
    remap(nextButtonImage);
    remap(backButtonImage);
    remap(giftBoxAnimator);
    remap(giftBoxlidObject);
}

// Maps a share of the category to a fill that is never empty: 0 gives 0.095, 0.5 gives 0.5475 and
// 1 gives 1. Shares outside 0 to 1 are clamped.
float LevelCompletePopup::ProgressValue(float x)
{
    return 0.095f + 0.905f * std::clamp(x, 0.f, 1.f);
}

void LevelCompletePopup::ApplyTheme(const PackTheme& theme)
{
    if (nextButtonImage)
        nextButtonImage->SetSprite(theme.nextButtonBgSprite);
}

void LevelCompletePopup::StopSequence()
{
    // The positions are read on the first call only, before any slide has moved them. Read later,
    // they could be caught up to 1000 units off, and every later slide would end there.
    if (!restsKnown)
    {
        if (auto* rect = RectOf(categoryProgressSliderObject.Get()))
            progressRest = rect->AnchoredPosition();
        if (auto* rect = RectOf(nextButtonImage.Get()))
            nextRest = rect->AnchoredPosition();
        if (auto* rect = RectOf(backButtonImage.Get()))
            backRest = rect->AnchoredPosition();
        restsKnown = true;
    }
    // Kill comes before the reset, as a slide still running would write its own position over the
    // restored one.
    if (sequence.IsActive())
        sequence.Kill();
    if (auto* rect = RectOf(categoryProgressSliderObject.Get()))
    {
        engine::Tweens::Kill(rect);
        rect->SetAnchoredPosition(progressRest);
    }
    if (auto* rect = RectOf(nextButtonImage.Get()))
    {
        engine::Tweens::Kill(rect);
        rect->SetAnchoredPosition(nextRest);
    }
    if (auto* rect = RectOf(backButtonImage.Get()))
    {
        engine::Tweens::Kill(rect);
        rect->SetAnchoredPosition(backRest);
    }
}

// Argument order: 0 level, 1 replay, 2 points before, 3 points awarded, 4 to 6 category coins
// awarded, from and to, 7 to 9 the same for extra words, 10 last level, 11 tutorial. Apart from
// the level, a missing one reads as false or 0.
void LevelCompletePopup::OnShowing(const WrenfieldGames::PopupData& inData)
{
    StopSequence();
    const ActiveLevel level = Get<ActiveLevel>(inData, 0);
    if (!level.levelData)
        return;
    const bool replay = Get<bool>(inData, 1);
    const int pointsBefore = Get<int>(inData, 2);
    const bool lastLevel = Get<bool>(inData, 10);
    const bool tutorial = Get<bool>(inData, 11);
    const int number = level.levelData->GameLevelNumber;
    if (packNameText && level.packInfo)
        packNameText->SetText(level.packInfo->packName);
    if (levelText)
        levelText->SetText("LEVEL " + std::to_string(number) + " COMPLETED");
    if (gamePointsText)
        gamePointsText->SetText(engine::FormatN0(std::int64_t(pointsBefore)));
    if (nextLevelButtonText)
        nextLevelButtonText->SetText(lastLevel ? std::string("HOME") : "Lvl " + std::to_string(number + 1));
    // An earlier sequence ends by hiding the coin marker, so it has to be shown again here.
    SetShown(categoryCoinPrizeIcon.Get(), true);
    SetShown(extraWordsCoinMarker.Get(), true);
    // A tutorial level takes the animated branch even on a replay.
    if (replay && !tutorial)
    {
        SetShown(extraWordsText.Get(), false);
        SetShown(categoryProgressSliderObject.Get(), false);
        // Nothing plays on a replay: the points and both buttons show where they rest.
        SetShown(gamePointObject.Get(), true);
        SetShown(nextButtonImage.Get(), true);
        SetShown(backButtonImage.Get(), true);
    }
    else
    {
        const int extraCoins = Get<int>(inData, 7);
        SetShown(extraWordsText.Get(), extraCoins > 0);
        SetShown(categoryProgressSliderObject.Get(), true);
        if (categoryText && level.categoryInfo)
            categoryText->SetText(level.categoryInfo->displayName);
        if (extraWordsText)
            extraWordsText->SetText("+ " + std::to_string(extraCoins) + " Extra Words");
        const int m = level.categoryInfo ? int(level.categoryInfo->LevelDatas.size()) : 1;
        const int k = level.levelData->CategoryLevelNumber;
        // Positions count from 1, so level 3 of 5 goes from 2/5 to 3/5, a fill of 0.457 to 0.638.
        // The max keeps an empty category from dividing by zero.
        const float from = ProgressFrom(k, std::max(1, m));
        const float to = ProgressTo(k, std::max(1, m));
        if (categoryProgressSlider)
        {
            // The starting fill has to be set here, because AnimateUI ignores its from value and
            // only tweens to the end value.
            categoryProgressSlider->SetFillAmount(from);
            if (level.categoryInfo && level.categoryInfo->theme)
                categoryProgressSlider->SetColor(level.categoryInfo->theme->_TempColor);
        }
        AnimateUI(level, pointsBefore, Get<int>(inData, 3), from, to, Get<int>(inData, 4),
                  Get<int>(inData, 5), Get<int>(inData, 6), extraCoins, Get<int>(inData, 8),
                  Get<int>(inData, 9), tutorial);
    }
    if (level.categoryInfo && level.categoryInfo->theme)
        ApplyTheme(*level.categoryInfo->theme);
}

// Builds the sequence and returns; the callbacks run later, so they hold a Ref to the popup and
// test it. With all parts present the extra-word coins start after 2.7 seconds, or after 5.2 when
// category coins add the 1 + 0.5 + 1 seconds of the gift box.
void LevelCompletePopup::AnimateUI(const ActiveLevel& /*level*/, int currentGamePoints, int awardedGamePoints,
                                   float /*from*/, float categoryProgressToValue, int categoryCoinsAwarded,
                                   int categoryCoinsAmountFrom, int categoryCoinsAmountTo,
                                   int extraWordsCoinsAwarded, int extraWordsCoinsAmountFrom,
                                   int extraWordsCoinsAmountTo, bool isTutorial)
{
    SetShown(gamePointObject.Get(), false);
    SetShown(categoryText.Get(), false);
    SetShown(categoryProgressSliderObject.Get(), false);
    SetShown(nextButtonImage.Get(), false);
    SetShown(backButtonImage.Get(), false);
    // An earlier run with category coins leaves both the lid and the box hidden.
    SetShown(giftBoxlidObject.Get(), true);
    if (giftBoxAnimator)
    {
        SetShown(giftBoxAnimator.Get(), true);
        giftBoxAnimator->SetEnabled(true);
    }
    engine::Ref<LevelCompletePopup> self(this);
    sequence = engine::Tweens::Sequence();
    sequence.SetTarget(static_cast<const engine::Object*>(this));
    sequence.AppendCallback(
        [self]
        {
            if (self)
                SetShown(self->gamePointObject.Get(), true);
        });
    sequence.AppendInterval(0.5f);
    sequence.AppendCallback([] { LC_EffectEvents::OnPlayEnumSoundEffect.Invoke("ToolProgressBar"); });
    if (engine::Text* points = gamePointsText.Get())
    {
        // The count runs from 0, not from the old points: 120 with 30 awarded goes from 0 to 150
        // in one second. The value sits in a shared_ptr because the getter and setter share it
        // after this method has returned.
        const int total = currentGamePoints + awardedGamePoints;
        auto counter = std::make_shared<float>(0.f);
        engine::Ref<engine::Text> pointsRef(points);
        sequence.Append(engine::Tweens::To([counter] { return *counter; },
                                         [counter, pointsRef](float value)
                                         {
                                             *counter = value;
                                             if (pointsRef)
                                                 pointsRef->SetText(engine::FormatN0(double(value)));
                                         },
                                         float(total), 1.f)
                          .SetTarget(static_cast<const engine::Object*>(points)));
    }
    sequence.AppendInterval(0.2f);
    if (auto* bar = RectOf(categoryProgressSliderObject.Get()))
    {
        // Shows the bar 1000 units to the right of its rest just before the slide that brings it
        // in.
        sequence.AppendCallback(
            [self, bar]
            {
                if (!self)
                    return;
                SetShown(self->categoryProgressSliderObject.Get(), true);
                bar->SetAnchoredPosition(self->progressRest + engine::Vector2(kSlideOffset, 0.f));
            });
        sequence.Append(engine::DOAnchorPos(*bar, progressRest, 0.2f).SetEase(engine::Ease::OutBack));
    }
    // Without category coins the box plays its filler clip as the bar fills. With them it waits
    // for the fill to end and then plays the opening clip.
    const bool categoryCoins = categoryCoinsAwarded > 0;
    if (!categoryCoins)
        sequence.AppendCallback(
            [self]
            {
                if (self && self->giftBoxAnimator)
                    self->giftBoxAnimator->Play("GiftPackFillerAnimation");
            });
    if (engine::Image* fill = categoryProgressSlider.Get())
        sequence.Append(engine::DOFillAmount(*fill, categoryProgressToValue, 0.3f));
    if (categoryCoins)
    {
        sequence.AppendCallback(
            [self]
            {
                if (self && self->giftBoxAnimator)
                    self->giftBoxAnimator->Play("GiftPackOpenAnim");
            });
        sequence.AppendInterval(1.f);
        if (engine::GameObject* lid = giftBoxlidObject.Get())
        {
            sequence.Append(engine::DOLocalMoveZ(*lid->GetTransform(), 50.f, 0.5f));
            sequence.AppendCallback(
                [lid = engine::Ref<engine::GameObject>(lid)]
                {
                    if (!lid)
                        return;
                    // The lid is hidden before its z goes from 50 back to 0, so the jump is not
                    // seen and the next run starts from the same place.
                    lid->SetActive(false);
                    lid->GetTransform()->SetLocalPosition({0.f, -23.f, 0.f});
                });
        }
        // At most ten coins fly: an award of 25 sends 10 and an award of 4 sends 4. The counter
        // still gets the full from and to amounts. All of them start at the one prize icon.
        const int flying = std::min(10, categoryCoinsAwarded);
        sequence.AppendCallback(
            [self, flying, categoryCoinsAmountFrom, categoryCoinsAmountTo]
            {
                LC_CoinController* counter = LC_CoinController::Instance();
                if (!self || !counter)
                    return;
                std::vector<engine::RectTransform*> sources(size_t(flying),
                                                            self->categoryCoinPrizeIcon.Get());
                counter->AnimateCoins(categoryCoinsAmountFrom, categoryCoinsAmountTo, sources);
            });
        // The sequence does not wait for the coins, so this second is what keeps the box on screen
        // while they fly.
        sequence.AppendInterval(1.f);
        sequence.AppendCallback(
            [self]
            {
                if (self && self->giftBoxAnimator)
                    SetShown(self->giftBoxAnimator.Get(), false);
            });
    }
    sequence.AppendInterval(0.1f);
    auto* next = RectOf(nextButtonImage.Get());
    auto* back = RectOf(backButtonImage.Get());
    // The back button comes in from the left and the next button from the right. In a tutorial the
    // next button stays hidden.
    sequence.AppendCallback(
        [self, next, back, isTutorial]
        {
            if (!self)
                return;
            if (back)
            {
                SetShown(self->backButtonImage.Get(), true);
                back->SetAnchoredPosition(self->backRest - engine::Vector2(kSlideOffset, 0.f));
            }
            if (next && !isTutorial)
            {
                SetShown(self->nextButtonImage.Get(), true);
                next->SetAnchoredPosition(self->nextRest + engine::Vector2(kSlideOffset, 0.f));
            }
        });
    if (back)
        sequence.Append(engine::DOAnchorPos(*back, backRest, 0.3f).SetEase(engine::Ease::OutBack));
    if (next && !isTutorial)
    {
        // Join runs this slide together with the back button's. With no back button there is no
        // slide to join, so it is appended as its own step.
        if (back)
            sequence.Join(engine::DOAnchorPos(*next, nextRest, 0.3f).SetEase(engine::Ease::OutBack));
        else
            sequence.Append(engine::DOAnchorPos(*next, nextRest, 0.3f).SetEase(engine::Ease::OutBack));
    }
    sequence.AppendInterval(0.1f);
    // Unlike the category coins, these are not capped: each awarded coin gets a source. The marker
    // is hidden once they have been sent, or straight away if there is no coin controller.
    if (extraWordsCoinsAwarded > 0)
        sequence.AppendCallback(
            [self, extraWordsCoinsAwarded, extraWordsCoinsAmountFrom, extraWordsCoinsAmountTo]
            {
                LC_CoinController* counter = LC_CoinController::Instance();
                if (!self)
                    return;
                if (counter)
                {
                    std::vector<engine::RectTransform*> sources(size_t(extraWordsCoinsAwarded),
                                                                self->extraWordsCoinMarker.Get());
                    counter->AnimateCoins(extraWordsCoinsAmountFrom, extraWordsCoinsAmountTo, sources);
                }
                SetShown(self->extraWordsCoinMarker.Get(), false);
            });
}

// A button can be clicked while coins are still being counted or before their step is reached, so
// the text is set straight from the game's balance.
void LevelCompletePopup::SetCountersToBalance()
{
    if (LC_CoinController* counter = LC_CoinController::Instance())
        if (const LC_GameController* game = LC_GameController::Instance())
            counter->SetCoinsText(game->Coins());
}

void LevelCompletePopup::OnPlayNextClicked()
{
    SetCountersToBalance();
    HideWithAction(PlayNextAction);
}

void LevelCompletePopup::OnBackClicked()
{
    SetCountersToBalance();
    HideWithAction(BackAction);
}

} // namespace Lexicrest
