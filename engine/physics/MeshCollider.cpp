#include "engine/physics/MeshCollider.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CookedMesh.h"
#include "engine/render3d/Mesh.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

namespace engine
{

MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), m_Mesh(other.m_Mesh), m_Cooked(other.m_Cooked), m_Convex(other.m_Convex)
{
}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    m_Cooked = m_Mesh ? CookedMesh::Cook(*m_Mesh) : nullptr;
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex)
{
    if (m_Convex == convex)
        return;
    m_Convex = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale, bool convexOnly) const
{
    if (!m_Cooked)
        return nullptr;
    if (!m_Convex && !convexOnly)
    {
        if (!m_Cooked->TriangleShape())
            return nullptr;
        return std::make_unique<btScaledBvhTriangleMeshShape>(m_Cooked->TriangleShape(), ToBullet(scale));
    }
    if (!m_Convex)
        Debug::LogWarning("mesh collider on " + GetGameObject()->Name() +
                          " moves with a dynamic rigidbody and is not convex; its convex hull is used");
    const auto& points = m_Cooked->HullPoints();
    if (points.empty())
        return nullptr;
    auto shape = std::make_unique<btConvexHullShape>(&points[0].x(), int(points.size()), int(sizeof(btVector3)));
    shape->setLocalScaling(ToBullet(glm::abs(scale)));
    btVector3 min, max;
    shape->setMargin(0.f);
    shape->getAabb(btTransform::getIdentity(), min, max);
    // A hull's margin pads it outward, unlike a box's, so it stays a hair thin.
    const btVector3 half = (max - min) * 0.5f;
    shape->setMargin(std::clamp(std::min({half.x(), half.y(), half.z()}) * 0.01f, 1e-5f, 0.004f));
    return shape;
}

void MeshCollider::CompleteHit(RaycastHit& hit, const Vector3& origin, const Vector3& direction) const
{
    if (!m_Cooked || hit.triangleIndex < 0 || hit.triangleIndex >= m_Cooked->TriangleCount())
        return;
    const auto& indices = m_Cooked->Indices();
    const auto& vertices = m_Cooked->Vertices();
    const size_t first = size_t(hit.triangleIndex) * 3;
    const int i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
    const Transform* transform = GetTransform();
    const Vector3 p0 = transform->TransformPoint(vertices[size_t(i0)]);
    const Vector3 p1 = transform->TransformPoint(vertices[size_t(i1)]);
    const Vector3 p2 = transform->TransformPoint(vertices[size_t(i2)]);

    // The exact crossing of the ray and the triangle (Moller-Trumbore).
    const Vector3 e1 = p1 - p0;
    const Vector3 e2 = p2 - p0;
    const Vector3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    float u = 0.f, v = 0.f;
    if (std::abs(det) > 1e-12f)
    {
        const Vector3 t = origin - p0;
        const Vector3 q = glm::cross(t, e1);
        u = glm::dot(t, p) / det;
        v = glm::dot(direction, q) / det;
        const float distance = glm::dot(e2, q) / det;
        if (distance >= 0.f)
        {
            hit.distance = distance;
            hit.point = origin + direction * distance;
        }
    }
    u = std::clamp(u, 0.f, 1.f);
    v = std::clamp(v, 0.f, 1.f - u);
    hit.barycentricCoordinate = Vector3(1.f - u - v, u, v);

    Vector3 normal = glm::cross(e1, e2);
    if (glm::length(normal) > 0.f)
    {
        normal = glm::normalize(normal);
        hit.normal = glm::dot(normal, direction) > 0.f ? -normal : normal;
    }
    const auto& uv = m_Cooked->Uv();
    if (uv.size() == vertices.size())
        hit.textureCoord = uv[size_t(i0)] * hit.barycentricCoordinate.x + uv[size_t(i1)] * hit.barycentricCoordinate.y +
                           uv[size_t(i2)] * hit.barycentricCoordinate.z;
}

} // namespace engine
