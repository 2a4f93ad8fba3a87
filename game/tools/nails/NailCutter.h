#pragma once
#include "engine/math/Plane.h"
#include "engine/object/Ref.h"
#include "engine/render3d/MeshSlicer.h"
#include "game/tools/framework/AbstractTool.h"
#include "game/tools/nails/NailDoneProgress.h"

#include <memory>

class GameplayController;
class NailLevelsRefs;

namespace engine
{
class Animator;
class GameObject;
class MeshFilter;
} // namespace engine

// The nail clipper: it follows the drag over the hand, and each release over the play area
// closes it and cuts every nail along the plane through its cutting point. What lies behind the
// plane (against the cutting point's forward) falls off as a loose piece; a cut that leaves a
// nail with at most half the tip's area offers the Next button. The step never completes by
// itself: the player leaves it with Next.
class NailCutter : public AbstractTool
{
    ENGINE_COMPONENT(NailCutter)

public:
    NailCutter() = default;
    NailCutter(const NailCutter& other);

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool /*status*/) override {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Cuts every filter under the nail container with the plane through `point` (world space)
    // whose normal is `normal`; true when at least one was cut.
    bool CutAllNails(const engine::Vector3& point, const engine::Vector3& normal);
    // The plane in the filter's local space.
    static engine::Plane LocalPlane(const engine::Transform& filter, const engine::Vector3& point, const engine::Vector3& normal);
    // A loose piece: its mesh collider gives way to a box, a body flings it, and it goes 3 s later.
    void AddRigidbody(engine::GameObject& piece);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<const NailLevelsRefs> m_NailLevelsRefs;
    engine::Ref<engine::Transform> m_NailCutterTransform;
    engine::Ref<engine::Transform> m_CutPoint;
    engine::Ref<engine::Animator> m_Animator;
    float m_MovementSpeed = 3.f;
    engine::Vector3 step{0.f};
    engine::Vector3 toolInitialPosition{0.f};
    std::unique_ptr<engine::MeshSlicer> meshCutter;
    engine::SlicedMeshData biggerMesh, smallerMesh;
    engine::Plane slicePlane;
    engine::Ref<GameplayController> m_GamePlay;
    std::unique_ptr<NailDoneProgress> m_NailDoneProgress;

    // The object name after whose cut the rest of the nails wait for the next release.
    static constexpr const char* LastNailName = "Base-Nail-High-Var002";
    // The clipper's box: x, and z (screen up moves it away); its height stays.
    static constexpr float LimitX = 2.f;
    static constexpr float MinZ = -16.f;
    static constexpr float MaxZ = -12.f;

protected:
    void OnDragged(engine::Vector2 delta) override;
    void OnTapHoldEnd() override;

private:
    void SliceNail();
    bool CutMesh(engine::MeshFilter& filter);
    static void ReplaceMesh(engine::Mesh& mesh, const engine::SlicedMeshData& part);
};
