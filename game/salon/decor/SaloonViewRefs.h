#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine
{
class Button;
class Text;
} // namespace engine
class SaloonDecorationGroupUpgradeButton;

// The decoration screen's scene references.
class SaloonViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The screen's panel, hidden while the camera shows an installation.
    engine::Ref<engine::Transform> m_Container;
    // One per group, in group order.
    std::vector<engine::Ref<SaloonDecorationGroupUpgradeButton>> upgradeButtons;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_StartNextDayButton;
    engine::Ref<engine::Button> m_WordGameButton;
    // "Not Enough Cash!" or "Not Enough Diamonds!"
    engine::Ref<engine::Text> notEnoughCash;
};
