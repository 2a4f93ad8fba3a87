#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/SingletonComponent.h"

#include <vector>

namespace engine
{
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Lexicrest
{

struct PackTheme;

// The coin counter in the word game's top bar. An award flies one coin from each source rect to
// the counter's icon, and the number steps up as each coin lands.
class LC_CoinController : public SingletonComponent<LC_CoinController>
{
    ENGINE_COMPONENT(LC_CoinController)
public:
    LC_CoinController() = default;
    LC_CoinController(const LC_CoinController& other);

    engine::Ref<engine::Image> backgroundBar;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::RectTransform> animateTo;
    engine::Ref<engine::RectTransform> animationContainer;
    engine::Ref<engine::RectTransform> coinTemplate;
    float animationDuration = 0.6f;
    float delayBetweenCoins = 0.1f;

    // Shows the balance; counter steps of coins still in flight are dropped, so the counter
    // keeps this balance (the coins still land).
    void SetCoinsText(int coins);
    void ApplyTheme(const PackTheme& theme);
    // One coin from each rect (a rect may repeat); the counter climbs from `fromCoinAmount` in
    // equal steps and the last coin shows `toCoinAmount`.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<engine::RectTransform*>& fromRects);
    void AnimateCoin(engine::RectTransform* coinRectTransform, float startDelay, int setCoinAmountTextTo);

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void EnsurePool();
    void ShowCoins(int coins);
    engine::Routine ShowCoinsAfter(float seconds, int coins);

    ObjectPool coinPool;
    bool poolMade = false;
    std::vector<engine::RoutineHandle> pendingCounts;
};

} // namespace Lexicrest
