#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <vector>

// The hair of both eyebrows for the current level, in three groups under the rig: the final
// brow that must stay, the extra hairs the trimmer cuts and the stray hairs the tweezer plucks.
// The gasp moves and scales the rig's transform.
class CharacterEyebrow : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterEyebrow)

public:
    // The extra hairs' colour; before the level's hairs are set up (no animated copy) nothing happens.
    void UpdateEyebrowColor(const engine::Color& color);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::vector<engine::Ref<engine::GameObject>> m_TweezerEyebrowTemplates;
    engine::Ref<engine::Transform> m_ExtraEyebrowsContainer;
    engine::Ref<engine::Transform> m_FinalEyebrowsContainer;
    engine::Ref<engine::Transform> m_TweezerEyebrowsContainer;
    std::shared_ptr<engine::Material> m_ExtraEyebrowMaterial;
    std::shared_ptr<engine::Material> m_AnimatedExtraEyebrowMaterial;
    std::shared_ptr<engine::Material> m_TweezerEyebrowMaterial;
    std::shared_ptr<engine::Material> m_AnimatedTweezerEyebrowMaterial;
    std::vector<engine::Ref<engine::MeshCollider>> m_Colliders;
    engine::Color highlightColor{0.f, 0.f, 0.f, 0.f};
    int totalExtraEyebrows = 0;
    bool animateEyebrows = false;
    bool ToColor = true;
    float progress = 0.f;
};
