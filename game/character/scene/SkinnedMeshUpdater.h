#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

// Re-binds the skinned mesh beneath it to another renderer's mesh and bones (space bar), or
// puts its bones in name order, remapping the weights and bind poses so nothing moves.
class SkinnedMeshUpdater : public engine::Behaviour
{
    ENGINE_COMPONENT(SkinnedMeshUpdater)
public:
    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The first skinned renderer beneath takes the new renderer's mesh, and for each of its
    // bones the first transform beneath this component with the same name.
    void UpdateMeshRenderer(const engine::SkinnedMeshRenderer& newMeshRenderer);
    // Bones sorted by name; logs "Unable to find Renderer" without a skinned renderer beneath.
    void Process();
    // Name order.
    static bool CompareTransform(const engine::Transform& a, const engine::Transform& b);

    engine::Ref<engine::SkinnedMeshRenderer> original;
};
