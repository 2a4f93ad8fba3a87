/*
 * Turns a mesh into Bullet collision shapes and answers ray casts against its triangles.
 * SetSharedMesh cooks the mesh, and both CreateShape and Raycast work from that cooked data
 * instead of the live mesh. A new mesh or a changed convex flag ends in ShapeChanged. Rays here
 * serve the triangle form; with the convex flag set, Raycast reports no hit.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CookedMesh.h"
#include "engine/render3d/Mesh.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

namespace engine
{

// The copy shares the cooked data, so the trees and the hull are not built again for it.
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
        // Null for a mesh without triangles, and the scaled wrapper needs a real shape to refer
        // to.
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
    // The margin is zero while the box is measured, so `half` covers the points alone.
    shape->setMargin(0.f);
    shape->getAabb(btTransform::getIdentity(), min, max);
    // A hull's margin pads it outward, unlike a box's, so it stays a hair thin.
    const btVector3 half = (max - min) * 0.5f;
    // One hundredth of the thinnest half extent, within limits: 0.2 gives 0.002, 1 gives 0.01 and
    // is cut to 0.004, and a flat hull gets 0.00001.
    shape->setMargin(std::clamp(std::min({half.x(), half.y(), half.z()}) * 0.01f, 1e-5f, 0.004f));
    return shape;
}

bool MeshCollider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const
{
    if (!m_Cooked || m_Convex || m_Cooked->TriangleCount() == 0)
        return false;
    // The search runs in the mesh's space; an affine map keeps the ray's parameter, so the
    // distance found there is the world distance along the unit direction. Faces are told front
    // from back there too, so a mirrored mesh still shows its outside.
    const Matrix4x4& toWorld = GetTransform()->LocalToWorldMatrix();
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const Vector3 localOrigin(toLocal * Vector4(origin, 1.f));
    // Left unnormalized on purpose: under a uniform scale of 2 it has length 0.5, so a distance of
    // 10 covers 5 mesh units.
    const Vector3 localDirection(toLocal * Vector4(direction, 0.f));
    TriangleTree::Hit found;
    if (!m_Cooked->Tree().Raycast(localOrigin, localDirection, maxDistance, found))
        return false;

    const auto& indices = m_Cooked->Indices();
    const auto& vertices = m_Cooked->Vertices();
    const size_t first = size_t(found.triangle) * 3;
    const int i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = found.distance;
    hit.point = origin + direction * found.distance;
    hit.triangleIndex = found.triangle;
    // Weights of the three corners, adding up to 1: u 0.2 and v 0.3 give (0.5, 0.2, 0.3).
    hit.barycentricCoordinate = Vector3(1.f - found.u - found.v, found.u, found.v);
    // The normal comes from world-space corners, so uneven scale needs no inverse transpose.
    const Vector3 p0(toWorld * Vector4(vertices[size_t(i0)], 1.f));
    const Vector3 p1(toWorld * Vector4(vertices[size_t(i1)], 1.f));
    const Vector3 p2(toWorld * Vector4(vertices[size_t(i2)], 1.f));
    Vector3 normal = glm::cross(p1 - p0, p2 - p0);
    normal = glm::length(normal) > 0.f ? glm::normalize(normal) : -direction;
    hit.normal = glm::dot(normal, direction) > 0.f ? -normal : normal;
    const auto& uv = m_Cooked->Uv();
    hit.textureCoord = Vector2(0.f);
    // Texture coordinates are read by vertex index, so a mesh without one per vertex reports zero.
    if (uv.size() == vertices.size())
        hit.textureCoord = uv[size_t(i0)] * hit.barycentricCoordinate.x + uv[size_t(i1)] * hit.barycentricCoordinate.y +
                           uv[size_t(i2)] * hit.barycentricCoordinate.z;
    return true;
}

} // namespace engine
