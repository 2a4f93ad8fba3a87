/*
 * Deforms a private copy of a skinned mesh, either with springs or as a fixed dent. There is no
 * per-frame update: AddDeformingForce pushes the vertices and steps the springs in one call, so
 * motion stops when the calls stop. Start must have found a mesh first; until then the deforming
 * calls leave the mesh alone.
 */
#include "game/character/scene/SkinnedMeshDeformer.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

void SkinnedMeshDeformer::Start()
{
    auto* renderer = GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !renderer->SharedMesh())
        return;
    // The copy keeps the deformation away from other renderers that use the same shared mesh.
    deformingMesh = std::make_shared<engine::Mesh>(*renderer->SharedMesh());
    renderer->SetSharedMesh(deformingMesh);
    springs.Reset(deformingMesh->Vertices());
    // Rest normals, kept because RecalculateNormals later changes the mesh's own while Bend still
    // needs the undeformed directions.
    normals = deformingMesh->Normals();
}

void SkinnedMeshDeformer::AddDeformingForce(const engine::Vector3& point, float force, float scale)
{
    if (!deformingMesh)
        return;
    const float dt = engine::Time::DeltaTime();
    springs.wavesScale = engine::Mathf::Lerp(springs.wavesScale, scale, engine::Mathf::Clamp01(3.f * dt));
    const engine::Vector3 local = GetTransform()->InverseTransformPoint(point);
    const int count = int(springs.displacedVertices.size());
    for (int i = 0; i < count; ++i)
        AddForceToVertex(i, local, force);
    springs.uniformScale = GetTransform()->LocalScale().x;
    // Runs after all the pushes, so the new force already shows in the vertices written below.
    for (int i = 0; i < count; ++i)
        springs.UpdateVertex(i, engine::Time::Seconds(), dt);
    deformingMesh->SetVertices(springs.displacedVertices);
    deformingMesh->RecalculateNormals();
}

void SkinnedMeshDeformer::AddForceToVertex(int i, const engine::Vector3& point, float force)
{
    springs.AddForceToVertex(i, point, force, engine::Time::DeltaTime());
}

void SkinnedMeshDeformer::Bend(const engine::Vector3& point)
{
    if (!deformingMesh)
        return;
    const engine::Vector3 local = GetTransform()->InverseTransformPoint(point);
    for (size_t i = 0; i < springs.displacedVertices.size(); ++i)
    {
        // Measured from the rest position, not the displaced one, so repeated calls at one point
        // do not deepen the dent.
        const engine::Vector3& rest = springs.originalVertices[i];
        const bool near = glm::distance(rest, local) <= kBendRadius;
        // A vertex without a normal gets a zero vector and so stays at rest even inside the
        // radius.
        const engine::Vector3 normal = i < normals.size() ? normals[i] : engine::Vector3(0.f);
        springs.displacedVertices[i] = near ? rest - normal * kBendDepth : rest;
    }
    deformingMesh->SetVertices(springs.displacedVertices);
}

void SkinnedMeshDeformer::Reset()
{
    if (deformingMesh)
        deformingMesh->SetVertices(springs.originalVertices);
}
