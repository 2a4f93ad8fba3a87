#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class Button;
}

// The decoration screen's scene references.
class SaloonViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The screen's panel.
    engine::Ref<engine::Transform> m_Container;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_StartNextDayButton;
};
