/*
 * Holds the two objects the reward popup's code works on; either may be unset, so RewardView
 * checks each before use.
 */
#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreenRefs.h"

namespace engine
{
class Button;
class Text;
} // namespace engine

// The reward popup's scene references.
class RewardViewRefs : public BaseUIScreenRefs
{
    ENGINE_COMPONENT(RewardViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Text> m_CashAmountText;
    engine::Ref<engine::Button> m_CloseButton;
};
