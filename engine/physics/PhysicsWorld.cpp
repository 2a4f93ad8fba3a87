/*
 * Mirrors colliders and rigidbodies into a Bullet world, steps it and answers ray casts. Add,
 * Remove and Rebuild mark entries dirty, and Flush later builds the Bullet side: a collider gets
 * an object of its own unless it is a non-trigger under a dynamic rigidbody, where it becomes a
 * child of that body's compound. Step pushes transforms into Bullet, simulates, and writes dynamic
 * poses back before it updates contacts. Ray casts and bounds go through SyncForQuery first.
 * Entries and components point at each other with raw pointers, so removal has to clear both
 * sides.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ConvexMeshCollision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{
// One side of a pair as the filter sees it; `body` is null for a collider that moves with no
// rigidbody.
struct Side
{
    const RigidbodyState* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

// The user index says which record the user pointer leads to. Both have to be set before an object
// joins the world, because joining can already run the pair filter.
Side Describe(const btCollisionObject* object)
{
    if (BodyKind(object->getUserIndex()) == BodyKind::Dynamic)
        return {static_cast<const RigidbodyState*>(object->getUserPointer()), false, true};
    // A trigger below a dynamic rigidbody also lands here, as it keeps an object of its own; its
    // `attached` still names the rigidbody.
    const auto* body = static_cast<const ColliderBody*>(object->getUserPointer());
    return {body->attached, body->collider->IsTrigger(), false};
}

// Only pairs that can produce a callback or a push reach the narrow phase.
class PairFilter : public btOverlapFilterCallback
{
public:
    // Once installed, this replaces Bullet's own group and mask test. A kinematic platform against
    // a static wall is refused, as neither is a trigger or dynamic, while a kinematic trigger
    // against the same wall passes.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        const Side a = Describe(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Side b = Describe(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a.body && !b.body)
            return false;
        // Colliders of one rigidbody never meet each other, such as a trigger and the compound it
        // travels with.
        if (a.body == b.body)
            return false;
        return a.trigger || b.trigger || a.dynamic || b.dynamic;
    }
};

// The tolerance grows with the built scale `b`, so rounding in a rotated hierarchy does not force
// a new shape. At 100 a difference of 0.00005 still counts as equal; at 0.5 the limit is 0.000001.
bool ScaleDiffers(const Vector3& a, const Vector3& b)
{
    const Vector3 d = glm::abs(a - b);
    return d.x > 1e-6f * std::max(1.f, std::abs(b.x)) || d.y > 1e-6f * std::max(1.f, std::abs(b.y)) ||
           d.z > 1e-6f * std::max(1.f, std::abs(b.z));
}

// The result has no scale, as the shapes carry that themselves, so the center is scaled here
// before it is rotated. Position (1, 0, 0), scale 2, center (0, 1, 0) and no rotation give (1, 2,
// 0).
btTransform ShapeWorld(const Collider& collider, const Vector3& scale, const Vector3& center)
{
    const Transform* transform = collider.GetTransform();
    const Quaternion rotation = transform->Rotation();
    const Vector3 position = transform->Position() + rotation * (scale * center);
    return btTransform(ToBullet(rotation), ToBullet(position));
}

int LayerBit(const Collider& collider) { return 1 << collider.GetGameObject()->Layer(); }

// Colliders and bodies live in lists that know each entry's slot, so removal is a swap.
template <class Entry>
Entry& AddEntry(std::vector<std::unique_ptr<Entry>>& list)
{
    // Entries are allocated one by one, so their addresses survive growth of the list; components,
    // user pointers and the dirty lists rely on that.
    list.push_back(std::make_unique<Entry>());
    list.back()->slot = list.size() - 1;
    return *list.back();
}

template <class Entry>
void EraseEntry(std::vector<std::unique_ptr<Entry>>& list, std::vector<Entry*>& dirty, Entry& entry)
{
    // The entry dies with pop_back, so it leaves the dirty list first or the next Flush would
    // follow a dangling pointer.
    std::erase(dirty, &entry);
    const size_t slot = entry.slot;
    std::swap(list[slot], list.back());
    // With slots 0 to 4 and slot 1 erased, the entry from slot 4 moves to 1 and must learn its new
    // place. Erasing the last entry swaps it with itself.
    list[slot]->slot = slot;
    list.pop_back();
}

template <class Entry>
void MarkEntryDirty(std::vector<Entry*>& dirty, Entry& entry)
{
    // The flag keeps an entry from being listed twice, however many changes arrive before the next
    // Flush.
    if (!entry.dirty)
    {
        entry.dirty = true;
        dirty.push_back(&entry);
    }
}

// Gathers what a ray meets. In nearest mode it keeps one hit and lets Bullet shorten the ray to
// it; in all mode the ray keeps its full length. Non-convex mesh colliders are set aside in
// `meshes` for Cast to search afterwards.
class RayCollector : public btCollisionWorld::RayResultCallback
{
public:
    struct Found
    {
        ColliderBody* body;
        btScalar fraction;
        btVector3 normal;
    };

    RayCollector(int layerMask, bool all) : m_LayerMask(layerMask), m_All(all)
    {
        // Matches the mesh search, which also reports front faces.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (BodyKind(object->getUserIndex()) == BodyKind::Dynamic)
            return true; // its children are checked one by one
        auto* body = static_cast<ColliderBody*>(object->getUserPointer());
        if ((LayerBit(*body->collider) & m_LayerMask) == 0)
            return false;
        if (body->raysByTree)
        {
            // The collider is noted for its own triangle search and refused here, so Bullet does
            // not test the same mesh as well. The method is const, which is why `meshes` is
            // mutable.
            meshes.push_back(body);
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const btCollisionObject* object = result.m_collisionObject;
        // For a compound, the triangle index carries the index of the child that was hit.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderBody* body = ResolveCollider(object, part);
        // A child off the mask returns the current fraction unchanged, so the ray is not cut short
        // and can still reach something behind it.
        if (!body || (LayerBit(*body->collider) & m_LayerMask) == 0)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const Found found{body, result.m_hitFraction, normal};
        m_collisionObject = object;
        if (!m_All)
        {
            // Bullet drops later candidates beyond this fraction, so the next accepted hit can
            // simply replace this one.
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, found);
            return result.m_hitFraction;
        }
        // One hit per collider, its nearest, as a mesh reports every triangle it crosses.
        auto same = std::find_if(hits.begin(), hits.end(), [body](const Found& f) { return f.body == body; });
        if (same == hits.end())
            hits.push_back(found);
        else if (found.fraction < same->fraction)
            *same = found;
        return m_closestHitFraction;
    }

    std::vector<Found> hits;
    mutable std::vector<ColliderBody*> meshes; // crossed mesh colliders, for their own search

private:
    int m_LayerMask;
    bool m_All;
};

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms (4 MiB up
// front); a scene here has a few dozen, and past the pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
} // namespace

struct PhysicsWorld::Impl
{
    // Declaration order matters: the world takes pointers to the configuration, dispatcher,
    // broadphase and solver, so these are built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    ContactTracker contacts;
    std::vector<std::unique_ptr<ColliderBody>> colliders;
    std::vector<std::unique_ptr<RigidbodyState>> bodies;
    // Raw pointers into the two lists above; EraseEntry takes an entry out of here before it is
    // freed.
    std::vector<ColliderBody*> dirtyColliders;
    std::vector<RigidbodyState*> dirtyBodies;

    Impl()
    {
        UseConvexMeshCollision(dispatcher);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Static colliders only change their boxes when they are moved, which the sync does.
        world.setForceUpdateAllAabbs(false);
    }

    void MarkDirty(ColliderBody& body) { MarkEntryDirty(dirtyColliders, body); }
    void MarkDirty(RigidbodyState& state) { MarkEntryDirty(dirtyBodies, state); }
};

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>())
{
    m_Impl->world.setGravity(ToBullet(m_Gravity));
    m_Hook = Engine::Current().AddScopedPhaseHook(FramePhase::FixedUpdate, [this] { Step(Time::FixedDeltaTime()); });
}

// Bodies go before colliders because their compounds point at shapes the collider entries own.
// Components may outlive the world, so their back pointers are cleared, and RemoveBody leaves the
// last velocities in each Rigidbody.
PhysicsWorld::~PhysicsWorld()
{
    m_Impl->contacts.Clear();
    for (auto& state : m_Impl->bodies)
    {
        RemoveBody(*state);
        state->rigidbody->m_State = nullptr;
    }
    for (auto& body : m_Impl->colliders)
    {
        RemoveObject(*body);
        body->collider->m_Body = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() { return Engine::HasCurrent() ? Engine::Current().FindService<PhysicsWorld>() : nullptr; }

int PhysicsWorld::ColliderCount() const { return int(m_Impl->colliders.size()); }

// Registration

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.m_Body)
        return;
    // The entry has no shape or object yet; the next Flush makes them.
    ColliderBody& body = AddEntry(m_Impl->colliders);
    body.collider = &collider;
    collider.m_Body = &body;
    m_Impl->MarkDirty(body);
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits)
{
    ColliderBody* body = collider.m_Body;
    if (!body)
        return;
    RemoveObject(*body);
    // Detach takes down a compound that still points at this collider's shape, so it has to run
    // before EraseEntry frees the shape.
    Detach(*body);
    collider.m_Body = nullptr;
    EraseEntry(m_Impl->colliders, m_Impl->dirtyColliders, *body);
    m_Impl->contacts.Forget(collider, sendExits);
}

void PhysicsWorld::Rebuild(Collider& collider)
{
    if (collider.m_Body)
        m_Impl->MarkDirty(*collider.m_Body);
}

void PhysicsWorld::Add(Rigidbody& rigidbody)
{
    if (rigidbody.m_State)
        return;
    RigidbodyState& state = AddEntry(m_Impl->bodies);
    state.rigidbody = &rigidbody;
    rigidbody.m_State = &state;
    m_Impl->MarkDirty(state);
    // Colliders below it now move with it.
    for (Collider* collider : rigidbody.GetGameObject()->GetComponentsInChildren<Collider>())
        Rebuild(*collider);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody)
{
    RigidbodyState* state = rigidbody.m_State;
    if (!state)
        return;
    RemoveBody(*state);
    // Links are cut by hand and not through Detach, which would erase from the list being walked.
    // The colliders become dirty so that they find another rigidbody above them or turn static.
    for (ColliderBody* body : state->attached)
    {
        body->attached = nullptr;
        body->childIndex = -1;
        m_Impl->MarkDirty(*body);
    }
    rigidbody.m_State = nullptr;
    EraseEntry(m_Impl->bodies, m_Impl->dirtyBodies, *state);
}

void PhysicsWorld::Rebuild(Rigidbody& rigidbody)
{
    RigidbodyState* state = rigidbody.m_State;
    if (!state)
        return;
    // Kinematic and dynamic bodies hold their colliders differently.
    RemoveBody(*state);
    m_Impl->MarkDirty(*state);
    // Going from kinematic to dynamic moves colliders from their own objects into the compound,
    // and the other way round, so they are rebuilt along with the body.
    for (ColliderBody* body : state->attached)
        m_Impl->MarkDirty(*body);
}

// Building the Bullet side

void PhysicsWorld::Flush()
{
    // Colliders go first, since rebuilding one can mark its rigidbody dirty; that body is then
    // built once in the same round, after its colliders have settled. Rebuilding a body marks
    // nothing, so the loop comes to an end.
    while (!m_Impl->dirtyColliders.empty() || !m_Impl->dirtyBodies.empty())
    {
        auto colliders = std::move(m_Impl->dirtyColliders);
        m_Impl->dirtyColliders.clear();
        for (ColliderBody* body : colliders)
        {
            // Cleared before the rebuild, so that a mark made during it is listed again and not
            // lost.
            body->dirty = false;
            RebuildNow(*body);
        }
        auto bodies = std::move(m_Impl->dirtyBodies);
        m_Impl->dirtyBodies.clear();
        for (RigidbodyState* state : bodies)
        {
            state->dirty = false;
            RebuildNow(*state);
        }
    }
}

// The object leaves the world before it is freed, and goes before the motion state it points at.
// The shape stays, because a compound may be using it.
void PhysicsWorld::RemoveObject(ColliderBody& body)
{
    if (body.object)
        m_Impl->world.removeRigidBody(body.object.get());
    body.object.reset();
    body.motion.reset();
}

// Takes the Bullet body down but keeps the attached list, so the body can be built again. Without
// a body it changes no velocity, which makes a second call harmless.
void PhysicsWorld::RemoveBody(RigidbodyState& state)
{
    if (state.body)
    {
        Rigidbody& rigidbody = *state.rigidbody;
        // The velocity is parked in the Rigidbody, where RebuildNow picks it up; otherwise adding
        // a collider to a flying body would stop it.
        rigidbody.m_Velocity = FromBullet(state.body->getLinearVelocity());
        rigidbody.m_AngularVelocity = FromBullet(state.body->getAngularVelocity());
        m_Impl->world.removeRigidBody(state.body.get());
    }
    state.body.reset();
    state.motion.reset();
    state.compound.reset();
    for (ColliderBody* child : state.children)
        child->childIndex = -1;
    state.children.clear();
    state.childLocal.clear();
}

void PhysicsWorld::Detach(ColliderBody& body)
{
    RigidbodyState* owner = body.attached;
    if (!owner)
        return;
    // A child cannot be pulled out of the compound alone here: the whole body comes down and is
    // marked to be rebuilt without it.
    if (body.childIndex >= 0)
    {
        RemoveBody(*owner);
        m_Impl->MarkDirty(*owner);
    }
    std::erase(owner->attached, &body);
    body.attached = nullptr;
}

void PhysicsWorld::RebuildNow(ColliderBody& body)
{
    RemoveObject(body);
    if (body.childIndex >= 0)
    {
        // The compound points at this collider's shape: take the body out before the shape goes.
        RemoveBody(*body.attached);
        m_Impl->MarkDirty(*body.attached);
    }
    body.shape.reset();

    Collider& collider = *body.collider;
    RigidbodyState* owner = nullptr;
    // The search starts at the collider's own object and climbs. A rigidbody without state in this
    // world is passed over, and the nearest one that has it becomes the owner.
    for (const GameObject* object = collider.GetGameObject(); object && !owner; object = object->ParentObject())
        if (const Rigidbody* rigidbody = object->GetComponent<Rigidbody>())
            owner = rigidbody->m_State;
    if (owner != body.attached)
    {
        Detach(body);
        if (owner)
        {
            owner->attached.push_back(&body);
            body.attached = owner;
        }
    }

    const Transform* transform = collider.GetTransform();
    // SyncCollider and SyncBody compare against these three values to tell a plain move from a
    // change that needs a rebuild.
    body.builtParent = transform->Parent();
    body.builtScale = transform->LossyScale();
    body.syncedMatrix = transform->LocalToWorldMatrix();
    if (owner && !owner->rigidbody->IsKinematic() && !collider.IsTrigger())
    {
        m_Impl->MarkDirty(*owner); // becomes part of the body's compound
        return;
    }

    // False lets a non-convex mesh keep its triangles, which a compound child may not.
    body.shape = collider.CreateShape(body.builtScale, false);
    if (!body.shape)
        return;
    body.motion = std::make_unique<btDefaultMotionState>(ShapeWorld(collider, body.builtScale, collider.ShapeCenter()));
    btRigidBody::btRigidBodyConstructionInfo info(0.f, body.motion.get(), body.shape.get());
    body.object = std::make_unique<btRigidBody>(info);
    // Mass 0 makes Bullet flag the body static, so both flags are cleared before the right one is
    // set. This comes before addRigidBody, which treats static and other bodies differently.
    int flags = body.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.object->setCollisionFlags(flags);
    body.object->setUserPointer(&body);
    body.object->setUserIndex(int(BodyKind::Collider));
    m_Impl->world.addRigidBody(body.object.get());
    // Bullet skips a pair when both sides sleep, so a kinematic collider stays awake to be noticed
    // by sleeping or static neighbours.
    if (owner)
        body.object->setActivationState(DISABLE_DEACTIVATION);
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    body.raysByTree = mesh && !mesh->Convex();
}

void PhysicsWorld::RebuildNow(RigidbodyState& state)
{
    RemoveBody(state);
    Rigidbody& rigidbody = *state.rigidbody;
    if (rigidbody.IsKinematic())
        return; // its colliders follow the transform on their own

    // Child poses are stored relative to the body, whose pose carries no scale.
    const Transform* transform = rigidbody.GetTransform();
    const btTransform bodyWorld(ToBullet(transform->Rotation()), ToBullet(transform->Position()));
    const btTransform toBody = bodyWorld.inverse();
    state.compound = std::make_unique<btCompoundShape>();
    for (ColliderBody* child : state.attached)
    {
        Collider& collider = *child->collider;
        if (collider.IsTrigger())
            continue;
        // An object of the collider's own may still point at the old shape, which is replaced a
        // few lines below.
        RemoveObject(*child);
        const Transform* childTransform = collider.GetTransform();
        child->builtParent = childTransform->Parent();
        child->builtScale = childTransform->LossyScale();
        child->syncedMatrix = childTransform->LocalToWorldMatrix();
        child->shape = collider.CreateShape(child->builtScale, true);
        if (!child->shape)
            continue;
        const btTransform local = toBody * ShapeWorld(collider, child->builtScale, collider.ShapeCenter());
        // The compound and `children` grow together, so childIndex is valid in both. A collider
        // without a shape enters neither and keeps index -1.
        state.compound->addChildShape(local, child->shape.get());
        child->childIndex = int(state.children.size());
        state.children.push_back(child);
    }

    // Bullet reads mass 0 as immovable, so a dynamic body gets at least a tiny mass. A body
    // without shapes has nothing to compute inertia from and takes a tenth of its mass on each
    // axis: 5 gives 0.5.
    const float mass = std::max(rigidbody.Mass(), 1e-6f);
    btVector3 inertia(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    if (!state.children.empty())
        state.compound->calculateLocalInertia(mass, inertia);
    state.motion = std::make_unique<btDefaultMotionState>(bodyWorld);
    btRigidBody::btRigidBodyConstructionInfo info(mass, state.motion.get(), state.compound.get(), inertia);
    // The engine's drag slows by 1/(1 + drag) per second; Bullet keeps (1 - damping) per second.
    info.m_linearDamping = rigidbody.Drag() / (1.f + rigidbody.Drag());
    // Angular drag 0.25 gives damping 0.2, which keeps 0.8 of the spin after a second, the same as
    // 1 / 1.25.
    info.m_angularDamping = rigidbody.AngularDrag() / (1.f + rigidbody.AngularDrag());
    state.body = std::make_unique<btRigidBody>(info);
    state.body->setUserPointer(&state);
    state.body->setUserIndex(int(BodyKind::Dynamic));
    // Set before the body is added, or Bullet would give it the world's gravity and UseGravity
    // would have no effect. Gravity is then set per body, here and in SetGravity.
    state.body->setFlags(state.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Impl->world.addRigidBody(state.body.get());
    state.body->setGravity(rigidbody.UseGravity() ? ToBullet(m_Gravity) : btVector3(0, 0, 0));
    const RigidbodyConstraints c = rigidbody.Constraints();
    // A factor of 0 blocks an axis and 1 leaves it free.
    auto factor = [c](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.f : 1.f; };
    state.body->setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                          factor(RigidbodyConstraints::FreezePositionY),
                                          factor(RigidbodyConstraints::FreezePositionZ)));
    state.body->setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                           factor(RigidbodyConstraints::FreezeRotationY),
                                           factor(RigidbodyConstraints::FreezeRotationZ)));
    state.body->setActivationState(DISABLE_DEACTIVATION);
    // Bullet does not apply the factors when a velocity is set, so a parked velocity is masked
    // here; it could otherwise slide the body along a frozen axis.
    state.body->setLinearVelocity(ToBullet(rigidbody.m_Velocity) * state.body->getLinearFactor());
    state.body->setAngularVelocity(ToBullet(rigidbody.m_AngularVelocity) * state.body->getAngularFactor());
    // Recorded so that the next SyncBody does not mistake the starting pose for a move from
    // outside.
    state.writtenPosition = transform->Position();
    state.writtenRotation = transform->Rotation();
    for (ColliderBody* child : state.children)
    {
        const btTransform& local = state.compound->getChildTransform(child->childIndex);
        Matrix4x4 m;
        // Kept in the same matrix form SyncBody computes, so the two can be compared exactly.
        local.getOpenGLMatrix(&m[0][0]);
        state.childLocal.push_back(m);
    }
}

// Keeping Bullet in step with the transforms

void PhysicsWorld::SyncCollider(ColliderBody& body)
{
    // Compound children have no object of their own and are followed by SyncBody.
    if (!body.object)
        return;
    const Transform* transform = body.collider->GetTransform();
    const Matrix4x4& matrix = transform->LocalToWorldMatrix();
    if (matrix == body.syncedMatrix)
        return;
    if (transform->Parent() != body.builtParent || ScaleDiffers(transform->LossyScale(), body.builtScale))
    {
        RebuildNow(body); // a new parent may mean a new rigidbody, a new scale a new shape
        return;
    }
    body.syncedMatrix = matrix;
    const btTransform world = ShapeWorld(*body.collider, body.builtScale, body.collider->ShapeCenter());
    // Both copies are needed: Bullet takes a kinematic body's pose from its motion state at each
    // step, while queries read the object's own transform.
    body.motion->setWorldTransform(world);
    body.object->setWorldTransform(world);
    // The world does not refresh the boxes of sleeping objects, so without this a moved static
    // collider would still be looked for at its old place.
    m_Impl->world.updateSingleAabb(body.object.get());
}

void PhysicsWorld::SyncBody(RigidbodyState& state)
{
    Rigidbody& rigidbody = *state.rigidbody;
    Transform* transform = rigidbody.GetTransform();
    // Each request is taken out as it is read, so it acts once.
    const std::optional<Vector3> moveTo = std::exchange(rigidbody.m_MoveTo, std::nullopt);
    const std::optional<Quaternion> turnTo = std::exchange(rigidbody.m_TurnTo, std::nullopt);
    // Taken even when there is no dynamic body: pushes on a kinematic one are dropped here and do
    // not pile up until it turns dynamic.
    const Vector3 force = std::exchange(rigidbody.m_PendingForce, Vector3(0.f));
    const Vector3 impulse = std::exchange(rigidbody.m_PendingImpulse, Vector3(0.f));
    if (moveTo)
        transform->SetPosition(*moveTo);
    if (turnTo)
        transform->SetRotation(*turnTo);
    if (!state.body)
        return; // kinematic: its colliders pick the move up from the transform

    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const btTransform bodyWorld(ToBullet(rotation), ToBullet(position));
    // An exact comparison works because both written values were read back from this same
    // transform.
    if (position != state.writtenPosition || rotation != state.writtenRotation)
    {
        // Moved from outside (or by MovePosition): the body jumps there, keeping its velocity.
        state.body->setWorldTransform(bodyWorld);
        state.body->setInterpolationWorldTransform(bodyWorld);
        state.motion->setWorldTransform(bodyWorld);
    }

    const btTransform toBody = bodyWorld.inverse();
    for (ColliderBody* child : state.children)
    {
        const Transform* childTransform = child->collider->GetTransform();
        if (childTransform->LocalToWorldMatrix() == child->syncedMatrix)
            continue;
        if (childTransform->Parent() != child->builtParent || ScaleDiffers(childTransform->LossyScale(), child->builtScale))
        {
            // Marked and not rebuilt on the spot, because a rebuild clears state.children while
            // this loop walks it. The Flush that follows in Step does the work.
            m_Impl->MarkDirty(*child);
            continue;
        }
        child->syncedMatrix = childTransform->LocalToWorldMatrix();
        const btTransform local =
            toBody * ShapeWorld(*child->collider, child->builtScale, child->collider->ShapeCenter());
        Matrix4x4 m;
        local.getOpenGLMatrix(&m[0][0]);
        // When the whole body moved, the child's world matrix changes but its place in the
        // compound may not, and the compound is then left alone.
        if (m != state.childLocal[size_t(child->childIndex)])
        {
            state.childLocal[size_t(child->childIndex)] = m;
            state.compound->updateChildTransform(child->childIndex, local);
        }
    }

    if (force != Vector3(0.f))
        state.body->applyCentralForce(ToBullet(force));
    if (impulse != Vector3(0.f))
        state.body->applyCentralImpulse(ToBullet(impulse));
    // Read after the impulse, which acts on velocity at once, but before the step applies forces,
    // gravity and collisions.
    state.velocityBeforeStep = FromBullet(state.body->getLinearVelocity());
}

void PhysicsWorld::WriteBack(RigidbodyState& state)
{
    if (!state.body)
        return;
    const btTransform& pose = state.body->getWorldTransform();
    Transform* transform = state.rigidbody->GetTransform();
    transform->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back from the transform and not copied from the pose, so rounding on the way through a
    // parent is not taken for a move at the next SyncBody.
    state.writtenPosition = transform->Position();
    state.writtenRotation = transform->Rotation();
}

void PhysicsWorld::ForgetStaleContacts()
{
    // Bullet keeps contact points across steps so that resting bodies stay steady. A point of a
    // body that jumped (a kinematic move) can survive deep inside a shape it has left, so pairs
    // the solver does not push apart (triggers, kinematic and static sides) start each step
    // from what the step itself finds.
    btDispatcher& dispatcher = m_Impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        // A dynamic box on a static floor keeps its points. The same box inside a trigger loses
        // them, as the trigger has no contact response.
        const bool pushed = a->hasContactResponse() && b->hasContactResponse() &&
                            (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject());
        // Emptying a manifold leaves it in the dispatcher, so the count and the indices of this
        // loop hold.
        if (!pushed)
            manifold->clearManifold();
    }
}

void PhysicsWorld::Step(float deltaTime)
{
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(deltaTime > 0.f))
        return;
    Flush();
    // Bodies go before colliders: SyncBody applies requested moves to the transforms, and the
    // colliders of kinematic bodies read those transforms afterwards. The Flush calls between and
    // after build whatever each pass marked dirty, so that the simulation meets no half-built
    // body.
    for (size_t i = 0; i < m_Impl->bodies.size(); ++i)
        SyncBody(*m_Impl->bodies[i]);
    Flush();
    for (size_t i = 0; i < m_Impl->colliders.size(); ++i)
        SyncCollider(*m_Impl->colliders[i]);
    Flush();

    ForgetStaleContacts();
    // With 0 substeps Bullet advances once by exactly deltaTime, without its own clock or
    // interpolation; the engine's fixed update already sets the pace.
    m_Impl->world.stepSimulation(deltaTime, 0);

    for (size_t i = 0; i < m_Impl->bodies.size(); ++i)
        WriteBack(*m_Impl->bodies[i]);
    m_Impl->contacts.Update(m_Impl->dispatcher);
}

void PhysicsWorld::SyncTransforms()
{
    Flush();
    for (size_t i = 0; i < m_Impl->colliders.size(); ++i)
        SyncCollider(*m_Impl->colliders[i]);
    Flush();
    // Both stamps are needed, since several fixed steps can run within one frame.
    m_SyncedFrame = Time::FrameCount();
    m_SyncedFixedTime = Time::FixedSeconds();
}

void PhysicsWorld::SyncForQuery()
{
    // The full pass over all colliders runs when the frame or the fixed time has changed. Further
    // queries just build what was added or changed, and pick up no plain moves.
    if (m_SyncedFrame != Time::FrameCount() || m_SyncedFixedTime != Time::FixedSeconds())
        SyncTransforms();
    else
        Flush();
}

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    m_Gravity = gravity;
    m_Impl->world.setGravity(ToBullet(gravity));
    // Bodies are built with world gravity switched off, so the new value has to reach each of them
    // here. Those without a Bullet body get it from m_Gravity when they are built.
    for (auto& state : m_Impl->bodies)
        if (state->body && state->rigidbody->UseGravity())
            state->body->setGravity(ToBullet(gravity));
}

// Queries

std::vector<RaycastHit> PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, bool all)
{
    std::vector<RaycastHit> hits;
    SyncForQuery();
    const float directionLength = glm::length(direction);
    // The negated tests also turn away NaN, and a zero direction is caught before the division
    // below.
    if (!(directionLength > 0.f) || !(maxDistance > 0.f) || m_Impl->colliders.empty())
        return hits;
    // Distances are in world units whatever length the caller's direction has.
    const Vector3 unit = direction / directionLength;

    // An endless ray is cut where it leaves the world's box, which keeps Bullet's hit fractions precise.
    btVector3 worldMin, worldMax;
    m_Impl->broadphase.getBroadphaseAabb(worldMin, worldMax);
    const Vector3 center = FromBullet((worldMin + worldMax) * 0.5f);
    const float reach = glm::length(origin - center) + FromBullet(worldMax - worldMin).length() * 0.5f + 1.f;
    const float length = std::min(maxDistance, reach);
    if (!std::isfinite(length))
        return hits;

    RayCollector collector(layerMask, all);
    m_Impl->world.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    for (const RayCollector::Found& found : collector.hits)
    {
        RaycastHit hit;
        hit.collider = found.body->collider;
        // Bullet reports a fraction of the cast segment: 0.2 on a length of 50 is a distance of
        // 10.
        hit.distance = float(found.fraction) * length;
        hit.point = origin + unit * hit.distance;
        const Vector3 normal = FromBullet(found.normal);
        hit.normal = glm::length(normal) > 0.f ? glm::normalize(normal) : -unit;
        hits.push_back(hit);
    }
    for (const ColliderBody* body : collector.meshes)
    {
        RaycastHit hit;
        // The cast holds because raysByTree is set for mesh colliders alone. The same unit
        // direction and length are passed, so these distances compare directly with Bullet's.
        if (static_cast<const MeshCollider*>(body->collider)->Raycast(origin, unit, length, hit))
            hits.push_back(hit);
    }
    // Bullet's hits and the mesh hits arrive as two separate groups. Raycast takes the front one,
    // so even a nearest-hit query depends on this sort.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask)
{
    return Cast(origin, direction, maxDistance, layerMask, true);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit& hit)
{
    std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, false);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

Bounds PhysicsWorld::ColliderBounds(const Collider& collider)
{
    SyncForQuery();
    const ColliderBody* body = collider.m_Body;
    // The shape is tested, not the object, so colliders inside a compound have bounds too. A
    // collider outside the world, or without a shape, gets default bounds.
    if (!body || !body->shape)
        return Bounds();
    btVector3 min, max;
    body->shape->getAabb(ShapeWorld(collider, body->builtScale, collider.ShapeCenter()), min, max);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(min), FromBullet(max));
    return bounds;
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider)
{
    Flush(); // a collider added this frame finds its body now
    const ColliderBody* body = collider.m_Body;
    return body && body->attached ? body->attached->rigidbody : nullptr;
}

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& rigidbody) const
{
    // The live body holds the current value; without one, the value parked in the Rigidbody
    // answers.
    const RigidbodyState* state = rigidbody.m_State;
    return state && state->body ? FromBullet(state->body->getLinearVelocity()) : rigidbody.m_Velocity;
}

Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& rigidbody) const
{
    const RigidbodyState* state = rigidbody.m_State;
    return state && state->body ? FromBullet(state->body->getAngularVelocity()) : rigidbody.m_AngularVelocity;
}

void PhysicsWorld::SetBodyVelocity(const Rigidbody& rigidbody, const Vector3& linear, const Vector3& angular)
{
    if (RigidbodyState* state = rigidbody.m_State; state && state->body)
    {
        // Frozen axes are masked as in RebuildNow: (3, 4, 0) with X frozen becomes (0, 4, 0).
        // Without a live body this call changes nothing.
        state->body->setLinearVelocity(ToBullet(linear) * state->body->getLinearFactor());
        state->body->setAngularVelocity(ToBullet(angular) * state->body->getAngularFactor());
    }
}

} // namespace engine
