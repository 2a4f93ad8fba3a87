#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/character/RemapList.h"

#include <vector>

// The renderers of the hairs the hair colour works on, main layer and front layer at the same
// index. On a normal customer these are the hairs that can be swapped in; on a VIP customer
// they run parallel to the hub's Hairs.
class CharacterHairRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterHairRefs)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        RemapList(remap, m_CharacterHairMeshRenderer);
        RemapList(remap, m_CharacterHairFrontMeshRenderer);
    }

    std::vector<engine::Ref<engine::MeshRenderer>> m_CharacterHairMeshRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> m_CharacterHairFrontMeshRenderer;
};
