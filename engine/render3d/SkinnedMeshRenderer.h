#pragma once
#include "engine/render3d/Mesh.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render3d/Renderer.h"

#include <memory>
#include <vector>

namespace engine
{

// Draws a shared mesh deformed by its blend shapes, then by its bones. Weights are on the 0..100
// scale, one per blend shape of the mesh, by index (Mesh::GetBlendShapeIndex finds an index by
// name). With bones (one per bind pose of the mesh) every vertex moves with the bones its
// BoneWeight names (linear blend skinning on the CPU); the result is in this renderer's space.
class SkinnedMeshRenderer : public Renderer
{
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() = default;
    // Takes the mesh and the weights (a photo copy keeps the expression).
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    // Weights of shapes the new mesh also has are kept.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // 0 outside the mesh's shapes.
    float GetBlendShapeWeight(int index) const;
    // Index -1 (a name the mesh lacks) does nothing; any other index outside the mesh's shapes
    // is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);

    // The mesh as drawn now, blend shapes applied, written into `mesh` (no blend shapes of
    // its own); reuses the buffers of `mesh`.
    void BakeMesh(Mesh& mesh) const;
    // The same, cached for the renderer backend: rebuilt only when the weights or the mesh changed.
    const Mesh& DeformedMesh() const;

    // Around the deformed mesh when skinned, else around the shared mesh.
    Bounds GetBounds() const override;

    // Bones by the mesh's bone indexes; a missing one leaves its vertices where they rest.
    const std::vector<Ref<Transform>>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> bones);
    Transform* RootBone() const { return m_RootBone.Get(); }
    void SetRootBone(Transform* root) { m_RootBone = root; }
    bool IsSkinned() const;

    void RemapReferences(const ReferenceRemap& remap) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<float> m_Weights;
    std::uint64_t m_WeightsVersion = 1;
    std::vector<Ref<Transform>> m_Bones;
    Ref<Transform> m_RootBone;

    mutable std::unique_ptr<Mesh> m_Deformed;
    mutable std::int64_t m_DeformedFrom = 0; // instance id of the mesh it was baked from
    mutable std::uint64_t m_DeformedMeshVersion = 0;
    mutable std::uint64_t m_DeformedWeightsVersion = 0;
    mutable std::vector<Matrix4x4> m_SkinMatrices;      // of the last bake
    mutable std::vector<Matrix4x4> m_SkinMatricesNow;   // scratch, kept to avoid allocating

    // Bone space to this renderer's space for each bone, into `out`; false without bones.
    bool SkinMatrices(std::vector<Matrix4x4>& out) const;
    void ApplyBones(Mesh& mesh, const std::vector<Matrix4x4>& skin) const;
};

} // namespace engine
