/*
 * Moves a convex shape along a random path over a triangle mesh in two separate Bullet worlds, one
 * with Bullet's own algorithms and one after UseConvexMeshCollision, and requires equal contact
 * lists at each step. Both worlds use the same shapes and get the same pose, so a difference can
 * only come from the algorithm. Contacts owns a world and turns its manifolds into comparable
 * tuples. Manifolds persist between passes, so both worlds have to go through each step in the
 * same order.
 */
#include "engine/physics/ConvexMeshCollision.h"

#include <btBulletCollisionCommon.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace
{
// A wavy 2 x 2 sheet of 3,200 small triangles in the xy plane, like a face's mesh collider.
std::unique_ptr<btTriangleMesh> Sheet()
{
    // The mesh shape built on this refers to the triangles without copying them, so the caller
    // must keep the result alive as long as the shape.
    auto mesh = std::make_unique<btTriangleMesh>();
    constexpr int kCells = 40;
    auto at = [](int i, int j) {
        // Indices run from 0 to kCells inclusive: 0 gives -1, 20 gives 0 and 40 gives 1.
        const btScalar x = -1 + 2 * btScalar(i) / kCells, y = -1 + 2 * btScalar(j) / kCells;
        return btVector3(x, y, btScalar(0.05) * std::sin(3 * x) * std::cos(2 * y));
    };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
        {
            // Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1) and wind
            // the same way, so the sheet has one consistent front.
            mesh->addTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh->addTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}

// A collision world of its own, with Bullet's algorithms or with the near-triangle walk (small
// pools: Bullet's default ones take 4 MiB up front).
struct Contacts
{
    static btDefaultCollisionConstructionInfo Pools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }
    // Declaration order matters: the dispatcher takes the configuration, and the world takes all
    // three. Destruction runs in reverse, so the world goes before what it points to.
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCollisionObject mesh, convex;

    Contacts(bool nearWalk, btCollisionShape& meshShape, btCollisionShape& convexShape, bool meshFirst)
    {
        // Done before any object is added: a pair keeps the algorithm it was first given, so a
        // later switch would miss existing pairs.
        if (nearWalk)
            engine::UseConvexMeshCollision(dispatcher);
        mesh.setCollisionShape(&meshShape);
        // The turn and shift make mesh space differ from world space, so a transform left out
        // would show up in the contacts.
        mesh.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), btScalar(0.3)), btVector3(0.1f, 0, 0)));
        convex.setCollisionShape(&convexShape);
        // The order of adding can decide which object comes first in a pair, so the cases cover
        // both orders.
        world.addCollisionObject(meshFirst ? &mesh : &convex);
        world.addCollisionObject(meshFirst ? &convex : &mesh);
    }

    ~Contacts()
    {
        // The world holds plain pointers, and the two objects, declared after it, are destroyed
        // before it. They have to leave it first.
        world.removeCollisionObject(&convex);
        world.removeCollisionObject(&mesh);
    }

    using Point = std::tuple<btScalar, btScalar, btScalar, btScalar, btScalar, btScalar, btScalar, btScalar, int, int, int, int>;

    // Every point of every manifold after a detection pass with the convex shape at `pose`.
    std::vector<Point> At(const btTransform& pose)
    {
        convex.setWorldTransform(pose);
        world.performDiscreteCollisionDetection();
        std::vector<Point> points;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p)
            {
                // The part and index numbers name the triangle, so the right position taken from
                // the wrong triangle still counts as a difference.
                const btManifoldPoint& c = manifold->getContactPoint(p);
                const btVector3 a = c.getPositionWorldOnA(), b = c.getPositionWorldOnB();
                points.emplace_back(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.m_normalWorldOnB.z(), c.getDistance(),
                                    c.m_partId0, c.m_index0, c.m_partId1, c.m_index1);
            }
        }
        return points;
    }
};

TEST(ConvexMeshCollision, GivesBulletsContactsPointForPointAlongAPathOverAMesh)
{
    const auto triangles = Sheet();
    btBvhTriangleMeshShape plain(triangles.get(), true);
    // Wraps `plain` by pointer and scales it unevenly. The shapes are declared before any Contacts
    // and so outlive the worlds that use them.
    btScaledBvhTriangleMeshShape scaled(&plain, btVector3(1.2f, 0.9f, 1.5f));
    btCapsuleShape capsule(0.08f, 1.5f);
    btCapsuleShapeZ standing(0.05f, 0.4f);
    btSphereShape sphere(0.1f);
    btCompoundShape held;
    held.addChildShape(btTransform(btQuaternion(btVector3(1, 0, 0), 1.f), btVector3(0.f, 0.1f, 0.05f)), &capsule);

    struct Case
    {
        const char* name;
        btCollisionShape* mesh;
        btCollisionShape* convex;
        bool meshFirst;
    };
    const Case cases[] = {
        {"capsule over the scaled mesh", &scaled, &capsule, true},
        {"capsule added before the mesh", &scaled, &capsule, false},
        {"upright capsule over the plain mesh", &plain, &standing, true},
        {"sphere", &scaled, &sphere, false},
        {"capsule in a compound", &scaled, &held, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Contacts bullet(false, *c.mesh, *c.convex, c.meshFirst);
        Contacts near(true, *c.mesh, *c.convex, c.meshFirst);
        // Seeded inside the loop, so each case starts the same sequence whatever ran before it.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(-1.f, 1.f);
        btVector3 position(0.f, 0.f, 0.2f);
        btQuaternion rotation = btQuaternion::getIdentity();
        int touching = 0, clear = 0;
        for (int step = 0; step < 150; ++step)
        {
            // Mostly small moves, so points carry over between passes, and now and then a jump.
            const float reach = step % 40 == 0 ? 0.6f : 0.04f;
            position += btVector3(unit(random), unit(random), unit(random) * 0.5f) * reach;
            // The clamps keep the centre above or below the 2 x 2 sheet and near enough in z to
            // cross it in both directions.
            position.setX(std::clamp(position.x(), btScalar(-0.9), btScalar(0.9)));
            position.setY(std::clamp(position.y(), btScalar(-0.9), btScalar(0.9)));
            position.setZ(std::clamp(position.z(), btScalar(-0.15), btScalar(0.25)));
            rotation *= btQuaternion(btVector3(unit(random), unit(random), unit(random)).normalized(), 0.2f * unit(random));
            // Normalized on each step because rounding in the repeated products would slowly pull
            // the quaternion off unit length.
            const btTransform pose(rotation.normalized(), position);
            const auto expected = bullet.At(pose);
            // Exact equality with no tolerance, including the order of manifolds and points. The
            // first mismatch ends the test, since later steps would carry it along.
            ASSERT_EQ(near.At(pose), expected) << "step " << step;
            ++(expected.empty() ? clear : touching);
        }
        // The path both touches the mesh and leaves it.
        EXPECT_GT(touching, 50);
        EXPECT_GT(clear, 10);
    }
}
} // namespace
