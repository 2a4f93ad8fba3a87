/*
 * Moves a clipper with the drag and, shortly after a release, slices the nail meshes along a plane
 * at its cutting point. OnTapHoldEnd schedules SliceNail, CutAllNails brings the plane into each
 * nail's space, and CutMesh splits the mesh, keeps one side on the nail and throws the other off
 * as a body. Initialize creates the slicer and LoadLevel the measure for the Next check.
 * slicePlane is shared state: it must be set for a nail before CutMesh runs on it.
 */
#include "game/tools/nails/NailCutter.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/time/Time.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/core/assets/NailLevelsRefs.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace
{
constexpr float kDragFactor = 0.002f;
// Seconds between the "Cut" trigger and the slicing, so the closing animation has begun when the
// nail parts.
constexpr float kSliceDelay = 0.1f;
constexpr float kPieceLife = 3.f;
constexpr float kPieceLift = 5.f;
constexpr float kNextAt = 0.5f;
// Every successful cut fills the step's cell this far, however much it took.
constexpr float kCutProgress = 0.2f;
constexpr float kZeroNormal = 0.00001f;
} // namespace

// The slicer and the level's measure are not copied; until a copy runs its own Initialize,
// CutAllNails cuts nothing.
NailCutter::NailCutter(const NailCutter& other)
    : AbstractTool(other), m_NailLevelsRefs(other.m_NailLevelsRefs), m_NailCutterTransform(other.m_NailCutterTransform),
      m_CutPoint(other.m_CutPoint), m_Animator(other.m_Animator), m_MovementSpeed(other.m_MovementSpeed),
      m_GamePlay(other.m_GamePlay)
{
}

void NailCutter::Initialize()
{
    meshCutter = std::make_unique<engine::MeshSlicer>(50);
    // The manager's gameplay controller replaces the assigned one; without a manager the assigned
    // one stays.
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_GamePlay = manager->m_Gameplay;
}

void NailCutter::LoadLevel(const LevelData& level)
{
    if (!m_NailLevelsRefs)
    {
        engine::Debug::LogError("NailCutter: no nail models to measure the cut against");
        return;
    }
    // Built anew for each level. Until it exists nails can be cut, but the Next check is skipped.
    m_NailDoneProgress = std::make_unique<NailDoneProgress>(level, *m_NailLevelsRefs);
}

// Returns to the position read at the latest OnEnable, not to a fixed spot.
void NailCutter::ResetTool()
{
    if (engine::Transform* clipper = m_NailCutterTransform.Get())
        clipper->SetPosition(toolInitialPosition);
}

void NailCutter::OnEnable()
{
    if (const engine::Transform* clipper = m_NailCutterTransform.Get())
        toolInitialPosition = clipper->Position();
    AddTouchHandlers();
}

void NailCutter::OnDisable()
{
    RemoveTouchHandlers();
}

// Only adds to the movement still owed; Update pays it out. A drag of 100 along x adds 0.2 world
// units.
void NailCutter::OnDragged(engine::Vector2 delta)
{
    // Screen up moves the clipper away from the player, along world z.
    m_DragMovement.x += delta.x * kDragFactor;
    m_DragMovement.z += delta.y * kDragFactor;
}

void NailCutter::Update()
{
    engine::Transform* clipper = m_NailCutterTransform.Get();
    if (!clipper)
        return;
    // The most the clipper may travel this frame. At speed 3 and a 0.02 s frame that is 0.06, so
    // an owed 0.2 is paid as 0.06, 0.06, 0.06 and 0.02.
    const float d = engine::Time::DeltaTime() * m_MovementSpeed;
    step = engine::VectorMath::MoveTowards(engine::Vector3(0.f), m_DragMovement, d);
    // Must follow the line above, which reads the debt before it shrinks by the same amount.
    m_DragMovement = engine::VectorMath::MoveTowards(m_DragMovement, engine::Vector3(0.f), d);
    const engine::Vector3 at = clipper->Position();
    // At x = 1.98 a step of 0.06 stops at 2. The debt is paid even when the limit swallows the
    // step, so pushing against the edge stores up no movement.
    clipper->SetPosition(engine::Vector3(std::clamp(at.x + step.x, -LimitX, LimitX), at.y + step.y,
                                         std::clamp(at.z + step.z, MinZ, MaxZ)));
    if (const engine::Transform* look = m_LookTarget.Get())
        clipper->LookAt(*look, engine::Vec3::up);
}

void NailCutter::OnTapHoldEnd()
{
    // A release over the interface, such as on a button, must not cut.
    if (Utils::IsPointerOverUIObject(engine::Vector2(engine::Input::MousePosition())))
        return;
    if (engine::Animator* animator = m_Animator.Get())
        animator->SetTrigger("Cut");
    TweenExt::DOInvoke(this, kSliceDelay, [this] { SliceNail(); });
}

void NailCutter::SliceNail()
{
    HapticsController::HeavyHapticImpact();
    const engine::Transform* cut = m_CutPoint.Get();
    if (!cut)
    {
        engine::Debug::LogError("NailCutter: no cutting point");
        return;
    }
    // The cutting point is read now, not at the release, so the plane matches where the clipper
    // has moved during the delay.
    CutAllNails(cut->Position(), cut->Forward());
}

// The transpose keeps the plane right under uneven scale. With scale (2, 1, 1), the normal (1, 1,
// 0) becomes (2, 1, 0) before normalizing; the world points (2, 0, 0) and (0, 2, 0) on one plane
// become (1, 0, 0) and (0, 2, 0), and both still give 2 against it.
engine::Plane NailCutter::LocalPlane(const engine::Transform& filter, const engine::Vector3& point, const engine::Vector3& normal)
{
    // A direction times the transpose of the local-to-world matrix: the normal in local space.
    const glm::mat3 linear(filter.LocalToWorldMatrix());
    engine::Vector3 local = glm::transpose(linear) * normal;
    const float length = glm::length(local);
    // A normal that has shrunk to almost nothing becomes zero instead of being divided by a tiny
    // length.
    local = length > kZeroNormal ? local / length : engine::Vector3(0.f);
    return engine::Plane(local, filter.InverseTransformPoint(point));
}

bool NailCutter::CutAllNails(const engine::Vector3& point, const engine::Vector3& normal)
{
    GameManager* manager = Singleton<GameManager>::Instance();
    if (!manager || !meshCutter)
        return false;
    const std::vector<engine::MeshFilter*> filters = manager->GetNailMeshFilters();
    bool cutAny = false;
    for (engine::MeshFilter* filter : filters)
    {
        slicePlane = LocalPlane(*filter->GetTransform(), point, normal);
        // Kept apart from the line below: calling CutMesh inside the `||` would skip it for the
        // remaining nails after the first success.
        const bool cut = CutMesh(*filter);
        cutAny = cutAny || cut;
        // Only a successful cut of this nail ends the loop; if the plane misses it, the nails
        // after it are still tried.
        if (cut && filter->GetGameObject()->Name() == LastNailName)
            break;
    }
    if (cutAny && !filters.empty())
        GameConst::NailTipMesh = filters.front()->SharedMesh();
    return cutAny;
}

// Returns false with nothing changed when there is no mesh or the slicer finds no cut. Otherwise
// the positive side stays on the nail and the negative side becomes the piece; biggerMesh and
// smallerMesh name the sides, not measured sizes.
bool NailCutter::CutMesh(engine::MeshFilter& filter)
{
    const std::shared_ptr<engine::Mesh> mesh = filter.GetMesh();
    if (!mesh || !meshCutter->Slice(*mesh, slicePlane))
        return false;
    biggerMesh = meshCutter->PositiveMesh();
    smallerMesh = meshCutter->NegativeMesh();

    GameManager* manager = Singleton<GameManager>::Instance();
    engine::Transform* container = manager ? manager->GetNailContainer() : nullptr;
    engine::GameObject* piece = engine::Instantiate(*filter.GetGameObject(), container);
    piece->GetTransform()->SetPositionAndRotation(filter.GetTransform()->Position(), filter.GetTransform()->Rotation());
    // Detached with its world pose kept. Left under the container, the falling piece would be
    // among the nails that the next release cuts.
    piece->GetTransform()->SetParent(nullptr, true);

    ReplaceMesh(*mesh, biggerMesh);
    if (engine::MeshFilter* pieceFilter = piece->GetComponent<engine::MeshFilter>())
        ReplaceMesh(*pieceFilter->GetMesh(), smallerMesh);
    // Comes after the piece has its own mesh, because the box is fitted to that mesh's bounds.
    AddRigidbody(*piece);

    if (!m_NailDoneProgress)
        engine::Debug::LogWarning("NailCutter: a cut before the level's nails were loaded; the Next check is skipped");
    else if (m_NailDoneProgress->CuttingProgress(*mesh) >= kNextAt)
        if (GameplayController* gameplay = m_GamePlay.Get())
            gameplay->EnableNextButton(false);
    if (GameplayController* gameplay = m_GamePlay.Get())
        gameplay->UpdateCurrentToolProgress(kCutProgress, true);
    return true;
}

// Cleared first because the new part has a different vertex count, and the old triangles could
// point past its end. Vertices go in before the triangles that index them, and tangents come last
// because they depend on normals and UVs.
void NailCutter::ReplaceMesh(engine::Mesh& mesh, const engine::SlicedMeshData& part)
{
    mesh.Clear();
    mesh.SetVertices(part.vertices);
    mesh.SetTriangles(part.triangles, 0);
    mesh.SetNormals(part.normals);
    mesh.SetUv(part.uvs);
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
}

void NailCutter::AddRigidbody(engine::GameObject& piece)
{
    if (engine::MeshCollider* collider = piece.GetComponent<engine::MeshCollider>())
        engine::Object::Destroy(collider);
    auto* body = piece.AddComponent<engine::Rigidbody>();
    auto* box = piece.AddComponent<engine::BoxCollider>();
    if (const engine::MeshFilter* filter = piece.GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh())
    {
        // Fitted to the piece, as a box added to a drawn object would be.
        const engine::Bounds& bounds = filter->SharedMesh()->GetBounds();
        box->SetCenter(bounds.Center());
        // Gives a flat piece some thickness: a size of (0.01, 0, 0.02) becomes (0.01, 0.0005,
        // 0.02).
        box->SetSize(glm::max(bounds.Size(), engine::Vector3(0.0005f)));
    }
    // The sideways push goes against the tool's forward, flattened to the ground plane. If the
    // tool faces straight up or down nothing is left of it, and the piece gets the upward impulse
    // alone.
    engine::Vector3 away = -GetTransform()->Forward();
    away.y = 0.f;
    const float length = glm::length(away);
    away = length > kZeroNormal ? away / length : engine::Vector3(0.f);
    // A random strength, so that pieces from one cut do not all fly equally far.
    const float r = engine::Random::Range(0.1f, 1.f);
    body->AddForce(away * r + engine::Vector3(0.f, kPieceLift, 0.f), engine::ForceMode::Impulse);
    engine::Object::Destroy(&piece, kPieceLife);
}

void NailCutter::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_NailCutterTransform);
    remap(m_CutPoint);
    remap(m_Animator);
    remap(m_GamePlay);
}
