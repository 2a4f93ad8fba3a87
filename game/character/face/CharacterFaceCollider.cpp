/*
 * Bakes the skinned face into a mesh and gives it to the collider whenever the bake event is
 * raised while the component is enabled.
 */
#include "game/character/face/CharacterFaceCollider.h"

#include "game/dayloop/EventsManager.h"

void CharacterFaceCollider::Awake()
{
    // Created once and reused by each bake; until Awake has run, BakeMeshCollider returns without
    // doing anything.
    bakeMesh = std::make_shared<engine::Mesh>("Face Collider Bake");
}

void CharacterFaceCollider::OnEnable()
{
    EventsManager::OnBakeFaceColliderMesh.Add(this, &CharacterFaceCollider::BakeMeshCollider);
}

void CharacterFaceCollider::OnDisable()
{
    EventsManager::OnBakeFaceColliderMesh.Remove(this, &CharacterFaceCollider::BakeMeshCollider);
}

void CharacterFaceCollider::BakeMeshCollider()
{
    engine::SkinnedMeshRenderer* face = m_Face.Get();
    engine::MeshCollider* collider = m_Collider.Get();
    if (!face || !collider || !bakeMesh)
        return;
    face->BakeMesh(*bakeMesh);
    collider->SetSharedMesh(bakeMesh);
}

void CharacterFaceCollider::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Face);
    remap(m_Collider);
}
