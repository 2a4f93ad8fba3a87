/*
 * Bends a mesh from a stored copy of its rest shape, so repeated changes do not add up.
 * MeshChanged takes that copy and remembers the mesh, the setters mark the result stale, and
 * LateUpdate then runs Apply once however many settings changed. Apply feeds each rest vertex and
 * normal through BendPoint and BendNormal, which repeat the same fold maths and must be changed
 * together.
 */
#include "engine/render3d/BendModifier.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/SkinnedMeshRenderer.h"

#include <cmath>

namespace engine
{
namespace
{
// Gizmo space turned about z; the offset's other axes do not move the fold line.
Vector2 Turn(const Vector2& v, float radians)
{
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}
} // namespace

// The target, rest shape and dirty flag are left at their defaults, so the copy cannot deform the
// mesh of the original.
BendModifier::BendModifier(const BendModifier& other)
    : Behaviour(other), m_Offset(other.m_Offset), m_GizmoRotation(other.m_GizmoRotation),
      m_Angle(other.m_Angle), m_Radius(other.m_Radius)
{
}

void BendModifier::SetOffset(const Vector3& offset)
{
    m_Offset = offset;
    Touch();
}

void BendModifier::SetGizmoRotation(const Vector3& degrees)
{
    m_GizmoRotation = degrees;
    Touch();
}

void BendModifier::SetAngle(float degrees)
{
    m_Angle = degrees;
    Touch();
}

void BendModifier::SetRadius(float radius)
{
    m_Radius = radius;
    Touch();
}

std::shared_ptr<Mesh> BendModifier::CurrentMesh() const
{
    const GameObject* object = GetGameObject();
    if (!object)
        return nullptr;
    if (const auto* filter = object->GetComponent<MeshFilter>())
        return filter->SharedMesh();
    if (const auto* skin = object->GetComponent<SkinnedMeshRenderer>())
        return skin->SharedMesh();
    return nullptr;
}

void BendModifier::MeshChanged()
{
    std::shared_ptr<Mesh> mesh = CurrentMesh();
    if (!mesh)
    {
        Debug::LogWarning("BendModifier on " +
                          (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                          ": no mesh to bend");
        m_Target.reset();
        return;
    }
    m_Target = mesh;
    // Read from the mesh as it stands, so calling this on a mesh that is already bent makes the
    // bend its new rest shape.
    m_RestVertices = mesh->Vertices();
    m_RestNormals = mesh->Normals();
    Touch();
}

Vector3 BendModifier::BendPoint(const Vector3& point) const
{
    const float turn = m_GizmoRotation.z * Mathf::Deg2Rad;
    const Vector2 inGizmo = Turn(Vector2(point), -turn);
    const float s = inGizmo.x - m_Offset.x; // distance past the fold line
    const float maxAngle = std::fabs(m_Angle) * Mathf::Deg2Rad;
    if (s <= 0.f || m_Radius <= 0.f || maxAngle <= 0.f)
        return point;
    const float side = m_Angle < 0.f ? -1.f : 1.f;
    const float radius = m_Radius - side * point.z; // thickness stays across the curl
    // Arc angle for the distance s, capped at the full angle. With radius 0.02 and 180 degrees, s
    // = 0.0314 wraps 90 degrees and a point at z = 0 lands 0.02 past the fold and 0.02 up; s = 0.1
    // uses up 0.0628 on the arc and runs the other 0.0372 back over the mesh at height 0.04.
    const float wrapped = std::min(s / m_Radius, maxAngle);
    const float straight = std::max(0.f, s - m_Radius * maxAngle);
    const float x = radius * std::sin(wrapped) + straight * std::cos(wrapped);
    const float z = side * (m_Radius - radius * std::cos(wrapped) + straight * std::sin(wrapped));
    const Vector2 back = Turn(Vector2(x + m_Offset.x, inGizmo.y), turn);
    return Vector3(back, z);
}

Vector3 BendModifier::BendNormal(const Vector3& point, const Vector3& normal) const
{
    const float turn = m_GizmoRotation.z * Mathf::Deg2Rad;
    const Vector2 inGizmo = Turn(Vector2(point), -turn);
    const float s = inGizmo.x - m_Offset.x;
    const float maxAngle = std::fabs(m_Angle) * Mathf::Deg2Rad;
    if (s <= 0.f || m_Radius <= 0.f || maxAngle <= 0.f)
        return normal;
    const float side = m_Angle < 0.f ? -1.f : 1.f;
    const float wrapped = std::min(s / m_Radius, maxAngle);
    const Vector2 n = Turn(Vector2(normal), -turn);
    // The local frame turns with the surface: x towards (cos, side sin), z towards (-side sin, cos).
    const float c = std::cos(wrapped), sn = std::sin(wrapped);
    // With side 1 and a quarter turn, a normal of (0, 0, 1) becomes (-1, 0, 0) in the gizmo frame,
    // pointing at the cylinder's axis.
    const float nx = n.x * c - normal.z * side * sn;
    const float nz = n.x * side * sn + normal.z * c;
    return Vector3(Turn(Vector2(nx, n.y), turn), nz);
}

void BendModifier::Apply()
{
    std::shared_ptr<Mesh> mesh = m_Target.lock();
    // Cleared before the checks, so a lost mesh or a changed vertex count is not retried every
    // frame; the next setter or successful MeshChanged marks it again.
    m_Dirty = false;
    if (!mesh || mesh->VertexCount() != int(m_RestVertices.size()))
        return;
    std::vector<Vector3> vertices(m_RestVertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = BendPoint(m_RestVertices[i]);
    mesh->SetVertices(std::move(vertices));
    if (m_RestNormals.size() == m_RestVertices.size())
    {
        std::vector<Vector3> normals(m_RestNormals.size());
        for (size_t i = 0; i < normals.size(); ++i)
            normals[i] = BendNormal(m_RestVertices[i], m_RestNormals[i]);
        mesh->SetNormals(std::move(normals));
    }
}

void BendModifier::LateUpdate()
{
    if (m_Dirty)
        Apply();
}

} // namespace engine
