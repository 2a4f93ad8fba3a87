/*
 * Collides capsules and spheres with triangle meshes, skipping triangles too far away to give a
 * contact. UseConvexMeshCollision registers factories for both argument orders, and these create a
 * ConvexMeshAlgorithm that holds one manifold for its pair. Each run sends the mesh's triangles
 * around the shape through NearTriangles, which rejects by box and then by distance, and hands the
 * rest to the algorithm the dispatcher finds for a convex shape against a triangle. The rejection
 * tests work in the mesh's own frame.
 */
#include "engine/physics/ConvexMeshCollision.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

namespace engine
{
namespace
{
// The convex shape, margin included, lies within `radius` of the segment from a to b.
struct Core
{
    btVector3 a, b;
    btScalar radius = 0;
};

// Anything that is not a capsule is read as a sphere, so only the two convex types registered at
// the end may come here.
Core CoreOf(const btCollisionShape& shape, const btTransform& toMesh)
{
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
    {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 half(0, 0, 0);
        // The half height leaves out the caps: half height 0.5 along y gives a segment from (0,
        // 0.5, 0) to (0, -0.5, 0) before toMesh, and the radius covers the caps.
        half[capsule.getUpAxis()] = capsule.getHalfHeight();
        return {toMesh(half), toMesh(-half), std::max(capsule.getRadius(), capsule.getMargin())};
    }
    const auto& sphere = static_cast<const btSphereShape&>(shape);
    return {toMesh.getOrigin(), toMesh.getOrigin(), std::max(sphere.getRadius(), sphere.getMargin())};
}

btScalar SegmentDistance(const btVector3& a, const btVector3& b, const btVector3& point)
{
    const btVector3 along = b - a;
    const btScalar length2 = along.length2();
    // A sphere has a == b, and the length check then avoids a division by zero. Clamping keeps the
    // nearest point on the segment: for a (0, 0, 0), b (0, 2, 0) and point (3, 6, 0), t falls from
    // 3 to 1 and the distance is 5.
    const btScalar t = length2 > 0 ? std::clamp((point - a).dot(along) / length2, btScalar(0), btScalar(1)) : 0;
    return (a + along * t - point).length();
}

// Bullet's triangle callback, with the far triangles left out.
class NearTriangles final : public btTriangleCallback
{
public:
    NearTriangles(btDispatcher& dispatcher, btPersistentManifold& manifold, btScalar margin,
                  const btDispatcherInfo& info, const btCollisionObjectWrapper* convex,
                  const btCollisionObjectWrapper* mesh, btManifoldResult* result)
        : dispatcher(&dispatcher), convex(convex), mesh(mesh), info(&info), result(result), manifold(&manifold),
          triangleMargin(margin)
    {
        // The mesh hands out its triangles in its own frame, so the convex shape is brought there
        // once instead of moving each triangle.
        const btTransform convexInMesh = mesh->getWorldTransform().inverse() * convex->getWorldTransform();
        const btCollisionShape& shape = *convex->getCollisionShape();
        shape.getAabb(convexInMesh, boxMin, boxMax);
        const btScalar extra = margin + result->m_closestPointDistanceThreshold;
        boxMin -= btVector3(extra, extra, extra);
        boxMax += btVector3(extra, extra, extra);
        core = CoreOf(shape, convexInMesh);
        // The closest-point search keeps a point only within the manifold's breaking threshold
        // (and a query's closest-point distance) of the two shapes with their margins; the
        // search's distance is never below the true one. A little more for rounding here.
        reach = core.radius + margin + manifold.getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
        // The slack grows with the size of the shape, as rounding does: reach 0.54 and a segment
        // of length 1 add about 0.00155.
        reach += btScalar(1e-3) * (reach + (core.b - core.a).length()) + btScalar(1e-5);
    }

    btDispatcher* dispatcher;
    const btCollisionObjectWrapper* convex;
    const btCollisionObjectWrapper* mesh;
    const btDispatcherInfo* info;
    btManifoldResult* result;
    btPersistentManifold* manifold;
    btScalar triangleMargin;
    btVector3 boxMin, boxMax;
    Core core;
    btScalar reach = 0; // a triangle farther than this from the core gives no contact

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override
    {
        if (!TestTriangleAgainstAabb2(triangle, boxMin, boxMax))
            return;
        // Every point of the triangle lies within `spread` of its centroid.
        const btVector3 centroid = (triangle[0] + triangle[1] + triangle[2]) / btScalar(3);
        const btScalar spread = std::sqrt(std::max({(triangle[0] - centroid).length2(), (triangle[1] - centroid).length2(),
                                                    (triangle[2] - centroid).length2()}));
        // Distance to the centroid minus `spread` is never more than the distance to the triangle
        // itself, so skipping loses no contact. With distance 3, spread 1 and reach 0.6 the
        // triangle is at least 2 away and is skipped.
        if (SegmentDistance(core.a, core.b, centroid) - spread > reach)
            return;

        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        shape.setMargin(triangleMargin);
        btCollisionObjectWrapper triangleWrap(mesh, &shape, mesh->getCollisionObject(), mesh->getWorldTransform(), partId,
                                              triangleIndex);
        // A contact search shares the pair's manifold, so the points of all triangles gather in
        // one place; a closest-point query passes none.
        btCollisionAlgorithm* algorithm =
            result->m_closestPointDistanceThreshold > 0
                ? dispatcher->findAlgorithm(convex, &triangleWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS)
                : dispatcher->findAlgorithm(convex, &triangleWrap, manifold, BT_CONTACT_POINT_ALGORITHMS);
        // The result may list the mesh as either body. That side's wrapper is replaced during the
        // call so contacts refer to this triangle, and must be put back afterwards because
        // triangleWrap is a local that dies with this call.
        const bool meshFirst = result->getBody0Internal() == mesh->getCollisionObject();
        const btCollisionObjectWrapper* kept = meshFirst ? result->getBody0Wrap() : result->getBody1Wrap();
        if (meshFirst)
        {
            result->setBody0Wrap(&triangleWrap);
            result->setShapeIdentifiersA(partId, triangleIndex);
        }
        else
        {
            result->setBody1Wrap(&triangleWrap);
            result->setShapeIdentifiersB(partId, triangleIndex);
        }
        algorithm->processCollision(convex, &triangleWrap, *info, result);
        if (meshFirst)
            result->setBody0Wrap(kept);
        else
            result->setBody1Wrap(kept);
        // The object lives in memory from the dispatcher, so it is destroyed by hand before its
        // block is given back; `delete` would be wrong here.
        algorithm->~btCollisionAlgorithm();
        dispatcher->freeCollisionAlgorithm(algorithm);
    }
};

class ConvexMeshAlgorithm final : public btActivatingCollisionAlgorithm
{
public:
    ConvexMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped)
        : btActivatingCollisionAlgorithm(info, body0, body1), m_Swapped(swapped)
    {
        const btCollisionObjectWrapper* convex = swapped ? body1 : body0;
        const btCollisionObjectWrapper* mesh = swapped ? body0 : body1;
        // The manifold lives as long as the algorithm, which lets contact points persist from one
        // step to the next; the destructor releases it.
        m_Manifold = m_dispatcher->getNewManifold(convex->getCollisionObject(), mesh->getCollisionObject());
        m_dispatcher->clearManifold(m_Manifold);
    }

    ~ConvexMeshAlgorithm() override
    {
        m_dispatcher->clearManifold(m_Manifold);
        m_dispatcher->releaseManifold(m_Manifold);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override
    {
        const btCollisionObjectWrapper* convex = m_Swapped ? body1 : body0;
        const btCollisionObjectWrapper* mesh = m_Swapped ? body0 : body1;
        const auto* shape = static_cast<const btConcaveShape*>(mesh->getCollisionShape());
        // Has to be set before the triangles are processed, because they add their points through
        // `result`.
        result->setPersistentManifold(m_Manifold);
        NearTriangles triangles(*m_dispatcher, *m_Manifold, shape->getMargin(), info, convex, mesh, result);
        m_Manifold->setBodies(convex->getCollisionObject(), mesh->getCollisionObject());
        shape->processAllTriangles(&triangles, triangles.boxMin, triangles.boxMax);
        // Runs once after all triangles, updating the kept points to the current placement and
        // dropping those that have drifted apart.
        result->refreshContactPoints();
    }

    // Continuous collision is not used: the world steps discretely.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override
    {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(m_Manifold); }

private:
    btPersistentManifold* m_Manifold = nullptr;
    bool m_Swapped;
};

// Algorithms come from the dispatcher's pool, whose blocks are sized for Bullet's own.
static_assert(sizeof(ConvexMeshAlgorithm) <= sizeof(btConvexConcaveCollisionAlgorithm));

// The flag tells the algorithm which argument is the convex shape: body0 when false, body1 when
// true.
template <bool Swapped>
struct Create final : btCollisionAlgorithmCreateFunc
{
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override
    {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexMeshAlgorithm));
        return new (memory) ConvexMeshAlgorithm(info, body0, body1, Swapped);
    }
};
} // namespace

void UseConvexMeshCollision(btCollisionDispatcher& dispatcher)
{
    // The dispatcher keeps plain pointers to these factories, so they must outlive it. They hold
    // no data of a single world, so several dispatchers can share them.
    static Create<false> create;
    static Create<true> swapped;
    for (int convex : {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE})
        for (int mesh : {TRIANGLE_MESH_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE})
        {
            dispatcher.registerCollisionCreateFunc(convex, mesh, &create);
            dispatcher.registerCollisionCreateFunc(mesh, convex, &swapped);
        }
}

} // namespace engine
