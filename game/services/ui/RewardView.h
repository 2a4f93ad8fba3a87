#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class RewardViewRefs;

// A popup showing a cash amount with a close button; closing tells its owner through OnClose,
// then hides. Removing listeners from OnClose is the owner's business. Set m_Refs before the
// object first activates: the close button is bound when the component is enabled.
class RewardView : public BaseUIScreen
{
    ENGINE_COMPONENT(RewardView)
public:
    void Display() override { BaseUIScreen::Display(); }
    void SetRewardAmount(int amount);

    void OnEnable() override;
    void OnDisable() override;
    void OnRewardViewClose();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<RewardViewRefs> m_Refs;
    engine::Event<> OnClose;
};
