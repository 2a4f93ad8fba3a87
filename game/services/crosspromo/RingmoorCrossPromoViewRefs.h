#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreenRefs.h"

namespace engine
{
class Animator;
class Button;
class Text;
} // namespace engine

// The cross-promotion dialogue's scene references. The texts are content; the screen never
// writes them.
class RingmoorCrossPromoViewRefs : public BaseUIScreenRefs
{
    ENGINE_COMPONENT(RingmoorCrossPromoViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Animator> m_UiAnimator;
    engine::Ref<engine::Text> m_SpeechBubbleText;
    engine::Ref<engine::Text> m_AcceptButtonText;
    engine::Ref<engine::Text> m_DeclineButtonText;
    engine::Ref<engine::Button> m_SupButton;
    engine::Ref<engine::Button> m_SupButton2;
    engine::Ref<engine::Button> m_AcceptButton;
    engine::Ref<engine::Button> m_WelcomeButton;
    engine::Ref<engine::Button> m_NoThanksButton;
};
