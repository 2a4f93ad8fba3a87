#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine
{
class Text;
}

// The cash and diamond counters. Earned cash flies in as coin icons that burst out of a button
// and land on the cash icon, the counter stepping up at each landing; diamonds count up.
class CashAnimation : public engine::Behaviour
{
    ENGINE_COMPONENT(CashAnimation)
public:
    // Every coin has landed by then, and the counter shows the exact amount.
    static constexpr float FlightSeconds = 1.5f;

    void Awake() override;

    void UpdateCoins(int amount);
    // Counts from the shown value, 0.01 s a diamond, unless forced or nothing is shown yet.
    void UpdateDiamonds(int amount, bool forceUpdate);
    // The coin flight from `originObject`, ending with `amount` shown. A flight started while
    // one runs takes the coins over, so the counter ends on the latest amount. Without coins
    // the amount shows at once.
    void AnimateCoins(const engine::GameObject* originObject, int amount);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Text> m_CashText;
    engine::Ref<engine::Text> m_DiamondsText;
    engine::Ref<engine::GameObject> m_DiamondBar;
    engine::Ref<engine::Transform> m_CoinsContainer;
    engine::Ref<engine::Transform> m_CashIcon;
    engine::Ref<engine::Transform> m_DiamondIcon;
    int lastCashAmount = 0;
    // -1: nothing shown yet.
    int lastDiamondsAmount = -1;
    engine::Ref<engine::GameObject> m_CashBar;

private:
    void ShowDiamonds(int amount);
    // Stops a flight in progress: its coins go back to rest and its timer is dropped.
    void StopFlight();

    // Each coin's rest scale, taken before its first flight (a flight cut short leaves a coin
    // part-grown).
    std::vector<engine::Vector3> m_CoinScales;
    engine::Vector3 m_CoinRest{0.f};
    bool m_Flying = false;
};
