#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class Text;
}

// The cash and diamond counters. For now every value is shown at once; the coin flight and the
// counting come with the currency animations.
class CashAnimation : public engine::Behaviour
{
    ENGINE_COMPONENT(CashAnimation)
public:
    void Awake() override;

    void UpdateCoins(int amount);
    void UpdateDiamonds(int amount, bool forceUpdate);
    // Ends with `amount` shown; the coins fly from `originObject`.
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
};
