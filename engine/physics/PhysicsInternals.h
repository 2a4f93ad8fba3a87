#pragma once
// Bullet-side records of the physics world; only the physics sources include this.
#include "engine/math/MathTypes.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine
{

class Collider;
class Rigidbody;
class Transform;
struct RigidbodyState;

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// What a Bullet object's user pointer leads to.
enum class BodyKind
{
    Collider, // one collider on its own object: static, kinematic, or a trigger
    Dynamic,  // a dynamic rigidbody: its non-trigger colliders are children of one compound
};

struct ColliderBody
{
    Collider* collider = nullptr;
    RigidbodyState* attached = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> object; // null for compound children and shapeless colliders
    int childIndex = -1;                 // in the attached body's compound
    Matrix4x4 syncedMatrix{0.f};         // the transform matrix the Bullet pose was made from
    Vector3 builtScale{1.f};
    const Transform* builtParent = nullptr;
    size_t slot = 0;
    bool dirty = false;
    bool raysByTree = false; // a non-convex mesh: ray casts use its own triangle tree
};

struct RigidbodyState
{
    Rigidbody* rigidbody = nullptr;
    std::vector<ColliderBody*> attached;  // every collider moving with this body
    std::vector<ColliderBody*> children;  // compound children, by child index
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body; // dynamic bodies only
    std::vector<Matrix4x4> childLocal;  // child transforms relative to the body, as built
    Vector3 velocityBeforeStep{0.f}; // what contacts report: the speed they met at
    Vector3 writtenPosition{0.f};
    Quaternion writtenRotation{1.f, 0.f, 0.f, 0.f};
    size_t slot = 0;
    bool dirty = false;
};

// The collider a contact point or ray hit on `object` belongs to; `childIndex` selects the child
// of a dynamic body's compound.
inline ColliderBody* ResolveCollider(const btCollisionObject* object, int childIndex)
{
    if (!object || !object->getUserPointer())
        return nullptr;
    if (BodyKind(object->getUserIndex()) == BodyKind::Collider)
        return static_cast<ColliderBody*>(object->getUserPointer());
    auto* state = static_cast<RigidbodyState*>(object->getUserPointer());
    if (state->children.empty())
        return nullptr;
    if (childIndex < 0 || childIndex >= int(state->children.size()))
        childIndex = 0;
    return state->children[size_t(childIndex)];
}

} // namespace engine
