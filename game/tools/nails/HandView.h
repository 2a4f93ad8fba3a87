#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Texture.h"
#include "game/tools/nails/NailView.h"

#include <memory>
#include <vector>

class LevelData;
class NailLevelsRefs;
struct NailModel;

namespace engine
{
class Mesh;
}

// The hand the nail cutter works on: one base and one tip mesh per finger.
class HandView : public engine::Behaviour
{
    ENGINE_COMPONENT(HandView)

public:
    // The model's base meshes, then its tip meshes, on every finger.
    void SetNailMesh(const NailModel& model);
    // On every finger the filter shows `mesh`, and the collider lets go of its mesh before taking
    // `mesh`, so it is rebuilt even when the mesh is the same.
    void SetBaseNailMesh(const std::shared_ptr<engine::Mesh>& mesh);
    void SetTipNailMesh(const std::shared_ptr<engine::Mesh>& mesh);
    void Clear();
    void HideNailTipMesh();
    void UpdateMeshColliderState(bool convex);
    void ShakeHand();
    // The level's nail model on every finger, and a fresh render texture as the nails' main
    // texture. A level without a nail number takes the first model.
    void LoadLevel(const LevelData& level);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<const NailLevelsRefs> m_NailRefs;
    std::vector<std::shared_ptr<engine::Material>> m_NailMaterials;
    std::vector<NailView> m_Nails;
    // Not read.
    std::shared_ptr<engine::Material> m_BaseMaterial;
    std::shared_ptr<engine::Texture> m_MainTexture;
};
