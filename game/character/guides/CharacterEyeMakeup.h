#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "game/character/guides/GuideLine.h"

#include <memory>
#include <vector>

// The eyeliner guide: one GuideLine per eye, drawn just before the first frame, their dashes
// scrolling sideways for as long as the component lives.
class CharacterEyeMakeup : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterEyeMakeup)

public:
    void ClearGuides();
    void DrawGuides();
    void AnimateMaterial();

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<engine::Material> m_LineMaterial;
    std::vector<engine::Ref<GuideLine>> m_MakeUpGuides;
};
