#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class SpriteRenderer;
}

// The 3D salon's references that the salon screen switches.
class SaloonWorldViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonWorldViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The chair's normal parent.
    engine::Ref<engine::Transform> ChairParent;
    // The customer chair the hair spray moves.
    engine::Ref<engine::Transform> m_Chair;
    engine::Ref<engine::GameObject> m_FrontTable;
    engine::Ref<engine::GameObject> m_FrontTableProps;
    // The sprite behind the customer during play.
    engine::Ref<engine::SpriteRenderer> m_GameplayBackground;
};
