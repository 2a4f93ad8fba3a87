#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/core/CharacterBodyPart.h"

#include <memory>
#include <vector>

class FaceFixLevelData;

// The model references of a customer template, on its root object; the hub, the face-shape fix
// and the photographs read them.
class CharacterModelRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterModelRefs)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(m_characterSkinRenderer);
        remap(m_highlightFace);
        remap(m_characterAnimator);
        remap(m_characterTransform);
        remap(m_characterObject);
        remap(m_blendShapeColliders);
    }

    // The skin of the face, and the copy of it drawn over it with one highlight material per region.
    engine::Ref<engine::SkinnedMeshRenderer> m_characterSkinRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> m_highlightFace;
    engine::Ref<engine::Animator> m_characterAnimator;
    engine::Ref<engine::Transform> m_characterTransform;
    engine::Ref<engine::GameObject> m_characterObject;
    // Parent of the colliders that carry a CharacterModel each.
    engine::Ref<engine::GameObject> m_blendShapeColliders;
    std::shared_ptr<FaceFixLevelData> levelData;
    // Entry i names the face region that material i of the highlight face covers.
    std::vector<CharacterBodyPart> highlightMaterialIndexForBodyPart =
        std::vector<CharacterBodyPart>(12, CharacterBodyPart::None);
};
