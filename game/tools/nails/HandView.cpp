/*
 * Dresses the fingers of a hand with the level's nail model and gives their materials a new
 * texture to draw into. LoadLevel picks the model and passes it through SetNailMesh to the base
 * and tip setters, which Clear reuses with null. A finger may lack a filter or collider; the
 * missing part is skipped.
 */
#include "game/tools/nails/HandView.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelData.h"
#include "game/core/assets/NailLevelsRefs.h"

void HandView::SetNailMesh(const NailModel& model)
{
    SetBaseNailMesh(model.baseMesh);
    SetTipNailMesh(model.tipMesh);
}

void HandView::SetBaseNailMesh(const std::shared_ptr<engine::Mesh>& mesh)
{
    for (NailView& nail : m_Nails)
    {
        if (engine::MeshFilter* filter = nail.baseMeshView.Get())
            filter->SetSharedMesh(mesh);
        if (engine::MeshCollider* collider = nail.baseCollider.Get())
        {
            collider->SetSharedMesh(nullptr);
            collider->SetSharedMesh(mesh);
        }
    }
}

void HandView::SetTipNailMesh(const std::shared_ptr<engine::Mesh>& mesh)
{
    for (NailView& nail : m_Nails)
    {
        if (engine::MeshFilter* filter = nail.tipMeshView.Get())
            filter->SetSharedMesh(mesh);
        if (engine::MeshCollider* collider = nail.tipCollider.Get())
        {
            collider->SetSharedMesh(nullptr);
            collider->SetSharedMesh(mesh);
        }
    }
}

void HandView::Clear()
{
    SetBaseNailMesh(nullptr);
    SetTipNailMesh(nullptr);
}

// Deactivates the whole tip object and keeps its mesh. SetTipNailMesh does not activate it again.
void HandView::HideNailTipMesh()
{
    for (NailView& nail : m_Nails)
        if (engine::MeshFilter* filter = nail.tipMeshView.Get())
            filter->GetGameObject()->SetActive(false);
}

// Applies to base and tip colliders alike, so the two halves of a nail do not differ in convexity.
void HandView::UpdateMeshColliderState(bool convex)
{
    for (NailView& nail : m_Nails)
        for (engine::MeshCollider* collider : {nail.baseCollider.Get(), nail.tipCollider.Get()})
            if (collider)
                collider->SetConvex(convex);
}

void HandView::ShakeHand()
{
    engine::DOShakePosition(*GetTransform(), 0.35f, 0.5f, 4, 75.f, false, true);
}

void HandView::LoadLevel(const LevelData& level)
{
    // Without the models nothing changes: the fingers keep their meshes and the materials their
    // texture.
    if (!m_NailRefs)
    {
        engine::Debug::LogError("HandView: no nail models");
        return;
    }
    // Nail numbers start at 1: number 3 takes model 2, and both 0 and 1 take model 0.
    SetNailMesh(m_NailRefs->GetNailModel(level.nails > 0 ? level.nails - 1 : 0));
    // One texture is shared by all the nail materials, so whatever is drawn into it shows on each
    // of them.
    auto texture = std::make_shared<engine::RenderTexture>(1024, 1024, 16, engine::RenderTextureFormat::ARGB32);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    for (const std::shared_ptr<engine::Material>& material : m_NailMaterials)
        if (material)
            material->SetMainTexture(texture);
}

// Visits the stored entries by reference, since the remap must change the fingers themselves. A
// new reference in NailView has to be added here.
void HandView::RemapReferences(const engine::ReferenceRemap& remap)
{
    for (NailView& nail : m_Nails)
    {
        remap(nail.baseMeshView);
        remap(nail.tipMeshView);
        remap(nail.baseCollider);
        remap(nail.tipCollider);
    }
}
