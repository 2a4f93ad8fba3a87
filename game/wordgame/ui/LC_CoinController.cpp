/*
 * Moves the coin counter and the coins that fly to it. AnimateCoins splits an award into steps and
 * hands them to AnimateCoin, which starts a timed routine for the number and, apart from it, six
 * tweens for a pooled coin. Both use the same duration and delay, so number and coin arrive
 * together. The routine handles stay in pendingCounts so that SetCoinsText can cancel them.
 */
#include "game/wordgame/ui/LC_CoinController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/data/PackInfo.h"
#include "game/wordgame/framework/Utilities.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <algorithm>

namespace Lexicrest
{

// The pool, poolMade and pendingCounts keep their defaults, so a copy builds its own pool and
// holds no handles to its source's routines.
LC_CoinController::LC_CoinController(const LC_CoinController& other)
    : SingletonComponent(other), backgroundBar(other.backgroundBar), coinsText(other.coinsText),
      animateTo(other.animateTo), animationContainer(other.animationContainer), coinTemplate(other.coinTemplate),
      animationDuration(other.animationDuration), delayBetweenCoins(other.delayBetweenCoins)
{
}

void LC_CoinController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(backgroundBar);
    remap(coinsText);
    remap(animateTo);
    remap(animationContainer);
    remap(coinTemplate);
}

void LC_CoinController::Start() { EnsurePool(); }

// AnimateCoin calls this too, so an award that comes before Start still gets a pool. Without a
// template poolMade stays false and a later call tries again.
void LC_CoinController::EnsurePool()
{
    if (poolMade || !coinTemplate)
        return;
    coinPool = ObjectPool(coinTemplate->GetGameObject(), 1, animationContainer.Get());
    poolMade = true;
}

// ShowCoinsAfter uses this rather than SetCoinsText, which would cancel the later steps of the
// same award.
void LC_CoinController::ShowCoins(int coins)
{
    if (coinsText)
        coinsText->SetText(std::to_string(coins));
}

void LC_CoinController::SetCoinsText(int coins)
{
    // Without this, a step started earlier would overwrite the new balance when its wait ends.
    for (const engine::RoutineHandle& pending : pendingCounts)
        StopRoutine(pending);
    pendingCounts.clear();
    ShowCoins(coins);
}

void LC_CoinController::ApplyTheme(const PackTheme& theme)
{
    if (backgroundBar)
        backgroundBar->SetSprite(theme.scoreBackgroundSprite);
}

void LC_CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                     const std::vector<engine::RectTransform*>& fromRects)
{
    LC_EffectEvents::OnPlaySoundEffect.Invoke("coins-awarded");
    const size_t n = fromRects.size();
    for (size_t i = 0; i < n; ++i)
    {
        // From 100 to 125 over three rects the steps are 8.33, 16.67 and 25, so the coins show
        // 108, 116 and 125. An empty list skips the loop, and with it the division by zero.
        const double step = double(toCoinAmount - fromCoinAmount) * double(i + 1) / double(n);
        const int value = int(double(fromCoinAmount) + step);
        AnimateCoin(fromRects[i], delayBetweenCoins * float(i), value);
    }
}

engine::Routine LC_CoinController::ShowCoinsAfter(float seconds, int coins)
{
    co_await engine::WaitSeconds(seconds);
    ShowCoins(coins);
}

void LC_CoinController::AnimateCoin(engine::RectTransform* source, float startDelay, int setCoinAmountTextTo)
{
    std::erase_if(pendingCounts, [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    // Started before the checks below, so the number still steps up when no coin can fly.
    pendingCounts.push_back(StartRoutine(ShowCoinsAfter(animationDuration + startDelay, setCoinAmountTextTo)));

    EnsurePool();
    engine::GameObject* coinObject = poolMade ? coinPool.GetObject() : nullptr;
    auto* coin = coinObject ? engine::RectTransform::From(coinObject->GetTransform()) : nullptr;
    if (!coin || !engine::IsAlive(source) || !animateTo || !animationContainer)
        return;
    UIAnimation::DestroyAllAnimations(coinObject);

    // Exactly over the source first, then under the container at the same place.
    coin->SetParent(source->Parent(), false);
    coin->SetSizeDelta(source->SizeDelta());
    coin->SetLocalScale(source->LocalScale());
    coin->SetAnchoredPosition(source->AnchoredPosition());
    coin->SetParent(animationContainer.Get(), true);

    // The coin now sits under the container, so its target must be in container space as well.
    const engine::Vector2 target = Utilities::SwitchToRectTransform(*animateTo, *animationContainer);
    const engine::Vector2 size = animateTo->SizeDelta();
    UIAnimation* tweens[] = {
        UIAnimation::PositionX(coin, target.x, animationDuration), UIAnimation::PositionY(coin, target.y, animationDuration),
        UIAnimation::ScaleX(coin, 1.f, animationDuration),         UIAnimation::ScaleY(coin, 1.f, animationDuration),
        UIAnimation::Width(coin, size.x, animationDuration),       UIAnimation::Height(coin, size.y, animationDuration),
    };
    for (UIAnimation* tween : tweens)
    {
        tween->startDelay = startDelay;
        tween->style = UIAnimation::Style::EaseOut;
        tween->startOnFirstFrame = true;
    }
    // The last of the six to step finishes last in its frame, after the others reached their ends.
    engine::Ref<LC_CoinController> self(this);
    tweens[5]->OnAnimationFinished.Add([self](engine::GameObject* landed) {
        if (self)
            self->coinPool.ReturnObjectToPool(landed);
    });
    for (UIAnimation* tween : tweens)
        tween->Play();
}

} // namespace Lexicrest
