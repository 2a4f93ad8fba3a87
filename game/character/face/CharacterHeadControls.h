#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// The head's pose and its reactions, on the customer's head bone. The head motion fills it in;
// the customer hub only finds it.
class CharacterHeadControls : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterHeadControls)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_Head); }

    // The head bone.
    engine::Ref<engine::Transform> m_Head;
};
