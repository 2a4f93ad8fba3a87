#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/character/RemapList.h"
#include "game/tools/AbstractProcedure.h"

#include <vector>

// The in-level scene's references, set by the scene's content.
class GameplayWorldRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(GameplayWorldRefs)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(m_CharactersContainer);
        RemapList(remap, m_Tools);
        remap(currentCharacter);
        remap(Chairs);
    }

    // The parent of the seated customer.
    engine::Ref<engine::Transform> m_CharactersContainer;
    // One procedure per ToolType, at the index of its m_ToolType.
    std::vector<engine::Ref<AbstractProcedure>> m_Tools;
    // The customer's root, set when she is created.
    engine::Ref<engine::Transform> currentCharacter;
    // The customer's chair; the characters container sits on it.
    engine::Ref<engine::Transform> Chairs;
};
