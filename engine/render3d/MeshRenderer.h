#pragma once
#include "engine/render3d/Renderer.h"

namespace engine
{

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object, sub-mesh i with material i.
class MeshRenderer : public Renderer
{
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    MeshFilter* GetMeshFilter() const;
    Bounds GetBounds() const override;
};

} // namespace engine
