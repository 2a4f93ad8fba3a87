#pragma once
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Renderer.h"

#include <memory>
#include <vector>

namespace engine
{

// Draws a shared mesh deformed by its blend shapes. Weights are on the 0..100 scale, one per
// blend shape of the mesh, by index (Mesh::GetBlendShapeIndex finds an index by name).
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

    Bounds GetBounds() const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<float> m_Weights;
    std::uint64_t m_WeightsVersion = 1;

    mutable std::unique_ptr<Mesh> m_Deformed;
    mutable std::int64_t m_DeformedFrom = 0; // instance id of the mesh it was baked from
    mutable std::uint64_t m_DeformedMeshVersion = 0;
    mutable std::uint64_t m_DeformedWeightsVersion = 0;
};

} // namespace engine
