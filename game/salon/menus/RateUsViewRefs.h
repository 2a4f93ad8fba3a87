#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine
{
class Animator;
class Button;
} // namespace engine

// The rating prompt's scene references.
class RateUsViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(RateUsViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Button> m_AcceptButton;
    engine::Ref<engine::Button> m_NoThanksButton;
    // A turning wait indicator, shown while No thanks is held back.
    engine::Ref<engine::GameObject> m_SpinnerObject;
    engine::Ref<engine::Animator> m_SmileyAnimator;
};
