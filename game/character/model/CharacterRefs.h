#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <vector>

class FaceFixLevelData;

// The face-shape fix scene's references.
class CharacterRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterRefs)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(m_characterContainer);
        remap(checkmarkTemplate);
    }

    std::vector<std::shared_ptr<FaceFixLevelData>> m_characterLevelsData;
    // Where the face-fix customer is created.
    engine::Ref<engine::Transform> m_characterContainer;
    std::shared_ptr<engine::Material> highlightMaterial;
    // The checkmark shown over a fixed feature.
    engine::Ref<engine::GameObject> checkmarkTemplate;
};
