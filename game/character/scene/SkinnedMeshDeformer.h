#pragma once
#include "engine/object/Behaviour.h"
#include "game/character/scene/VertexSprings.h"

#include <memory>
#include <vector>

namespace engine
{
class Mesh;
}

// The springy vertices of MeshDeformer for a skinned mesh renderer's own copy of its mesh,
// stepped only when a force is added; also a dent at a point and a reset to rest.
class SkinnedMeshDeformer : public engine::Behaviour
{
    ENGINE_COMPONENT(SkinnedMeshDeformer)
public:
    static constexpr float kBendRadius = 0.005f;
    static constexpr float kBendDepth = 0.0005f;

    void Start() override;

    void AddDeformingForce(const engine::Vector3& point, float force, float scale);
    void AddForceToVertex(int i, const engine::Vector3& point, float force);
    void SetWaveScale(float scale) { springs.wavesScale = scale; }
    // Vertices within kBendRadius of the point (world) sink by kBendDepth against their
    // normals; every other vertex goes back to rest.
    void Bend(const engine::Vector3& point);
    void Reset();

    VertexSprings springs;
    std::vector<engine::Vector3> normals;
    std::shared_ptr<engine::Mesh> deformingMesh;
};
