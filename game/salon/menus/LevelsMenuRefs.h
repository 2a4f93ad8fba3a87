#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class Button;
}

// The levels menu's scene references: the template button is the container's first child.
class LevelsMenuRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelsMenuRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Button> m_LevelBtnTemplate;
    engine::Ref<engine::Transform> m_LevelBtnContainer;
    engine::Ref<engine::Button> m_LevelCloseButton;
};
