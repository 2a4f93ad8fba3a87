#pragma once
#include "engine/object/Behaviour.h"
#include "game/character/scene/VertexSprings.h"

#include <memory>

namespace engine
{
class Mesh;
}

// Springy vertices for a mesh filter's mesh (also handed to the mesh collider beside it):
// forces push them, springs pull them back, a wave runs through; stepped every frame.
class MeshDeformer : public engine::Behaviour
{
    ENGINE_COMPONENT(MeshDeformer)
public:
    void Start() override;
    void Update() override;

    // `point` in the world; `scale` is what the wave's strength eases toward.
    void AddDeformingForce(const engine::Vector3& point, float force, float scale);
    void AddForceToVertex(int i, const engine::Vector3& point, float force);
    void SetWaveScale(float scale) { springs.wavesScale = scale; }

    VertexSprings springs;
    std::shared_ptr<engine::Mesh> deformingMesh;
};
