/*
 * Runs spring physics on a mesh's vertices and writes the result back every frame. Start captures
 * the rest shape, AddDeformingForce changes only velocities and the wave strength, and the next
 * Update turns those into visible movement.
 */
#include "game/character/scene/MeshDeformer.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/time/Time.h"

void MeshDeformer::Start()
{
    auto* filter = GetGameObject()->GetComponent<engine::MeshFilter>();
    // deformingMesh stays null without a filter, which makes Update do nothing.
    if (!filter)
        return;
    deformingMesh = filter->GetMesh();
    if (auto* collider = GetGameObject()->GetComponent<engine::MeshCollider>())
        collider->SetSharedMesh(deformingMesh);
    springs.Reset(deformingMesh->Vertices());
}

void MeshDeformer::Update()
{
    if (!deformingMesh)
        return;
    // The x scale stands for all three axes, so the object should be scaled uniformly.
    springs.uniformScale = GetTransform()->LocalScale().x;
    const float time = engine::Time::Seconds(), dt = engine::Time::DeltaTime();
    for (int i = 0; i < int(springs.displacedVertices.size()); ++i)
        springs.UpdateVertex(i, time, dt);
    deformingMesh->SetVertices(springs.displacedVertices);
    deformingMesh->RecalculateNormals();
}

void MeshDeformer::AddDeformingForce(const engine::Vector3& point, float force, float scale)
{
    // Eases rather than jumps: at a dt of 0.02 the factor is 0.06, so a strength of 1 heading for
    // 2 becomes 1.06.
    springs.wavesScale = engine::Mathf::Lerp(springs.wavesScale, scale, engine::Mathf::Clamp01(3.f * engine::Time::DeltaTime()));
    // The springs work in the mesh's space, so the world point is converted once, before the loop.
    const engine::Vector3 local = GetTransform()->InverseTransformPoint(point);
    for (int i = 0; i < int(springs.displacedVertices.size()); ++i)
        AddForceToVertex(i, local, force);
}

void MeshDeformer::AddForceToVertex(int i, const engine::Vector3& point, float force)
{
    springs.AddForceToVertex(i, point, force, engine::Time::DeltaTime());
}
