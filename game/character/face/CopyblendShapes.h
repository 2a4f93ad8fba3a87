#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/SkinnedMeshRenderer.h"

// Mirrors the blend-shape weights of one renderer onto another every frame, as many as the
// target's mesh has.
class CopyblendShapes : public engine::Behaviour
{
    ENGINE_COMPONENT(CopyblendShapes)

public:
    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(m_Source);
        remap(m_Target);
    }

    engine::Ref<engine::SkinnedMeshRenderer> m_Source;
    engine::Ref<engine::SkinnedMeshRenderer> m_Target;
};
