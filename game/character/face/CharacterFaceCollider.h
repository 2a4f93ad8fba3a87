#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"

#include <memory>

// Keeps the face collider in the shape of the deformed face: on each bake request (the eyes
// raise one when the made-up side changes) the face is baked into the collider's mesh.
class CharacterFaceCollider : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterFaceCollider)

public:
    CharacterFaceCollider() = default;
    // A copy bakes into a mesh of its own.
    CharacterFaceCollider(const CharacterFaceCollider& other)
        : engine::Behaviour(other), m_Face(other.m_Face), m_Collider(other.m_Collider)
    {
    }

    void BakeMeshCollider();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::SkinnedMeshRenderer> m_Face;
    engine::Ref<engine::MeshCollider> m_Collider;
    std::shared_ptr<engine::Mesh> bakeMesh;
};
