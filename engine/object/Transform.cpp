/*
 * Stores a local position, rotation and scale and derives world values by walking up the parents.
 * Parent links are read from the game objects, so a move in the hierarchy detaches the object and
 * attaches it again. World setters convert into the parent's space and end in the local setters,
 * which store the value and call MarkDirty; the matrix is rebuilt when LocalToWorldMatrix is next
 * read. The cache relies on one rule: when a transform is stale, its descendants are stale too.
 */
#include "engine/object/Transform.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{
namespace Q = QuaternionMath;

// The hierarchy belongs to the objects; a copied transform takes only its local values.
Transform::Transform(const Transform& other)
    : Component(other), m_LocalPosition(other.m_LocalPosition), m_LocalRotation(other.m_LocalRotation),
      m_LocalScale(other.m_LocalScale)
{
}

// A transform without a game object reads as a root, so the world getters then return its local
// values.
Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject() ? GetGameObject()->ParentObject() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject* self = GetGameObject();
    if (!self || parent == Parent())
        return;
    if (parent && (parent == this || parent->IsChildOf(this)))
        return; // would make a cycle
    // World values are read before the move, while the old parent chain still defines them.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    // With no new parent the object becomes a root of the scene it is already in. The scene is
    // looked up before detaching.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : self->GetScene();
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    self->AttachTo(parent ? parent->GetGameObject() : nullptr, scene, std::move(owned));

    if (worldPositionStays)
    {
        // Parent() is now the new parent, so the setters convert the saved world pose into its
        // space.
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vec3::one;
        // Each axis is divided by the parent's scale: world 6 under a parent of 2 gives local 3. A
        // parent scale of 0 has no inverse, so the world value is kept instead.
        auto safeDivide = [](float a, float b) { return b == 0.f ? a : a / b; };
        m_LocalScale = {safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                        safeDivide(scale.z, parentScale.z)};
    }
    // Needed in both cases: m_LocalScale was written directly, and even with unchanged local
    // values the world matrix differs under a new parent.
    MarkDirty();
    OnParentChanged();
}

int Transform::ChildCount() const { return GetGameObject() ? int(GetGameObject()->Children().size()) : 0; }

Transform* Transform::GetChild(int index) const
{
    const auto& children = GetGameObject()->Children();
    if (index < 0 || index >= int(children.size()))
        return nullptr;
    return children[size_t(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const
{
    // A linear search through the parent's children, or through the scene's roots when there is no
    // parent. An object found in neither reports 0.
    GameObject* self = GetGameObject();
    if (GameObject* parent = self->ParentObject())
    {
        const auto& list = parent->Children();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == self)
                return int(i);
    }
    else if (Scene* scene = self->GetScene())
    {
        const auto roots = scene->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == self)
                return int(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* self = GetGameObject();
    GameObject* parent = self->ParentObject();
    Scene* scene = self->GetScene();
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    // The object is out of the list when the index is applied, so the index counts among the other
    // siblings. Negative values become 0, because -1 is what SetAsLastSibling passes.
    self->AttachTo(parent, scene, std::move(owned), index < 0 ? 0 : index);
    // Also raised for a mere change of order, though the parent is the same.
    OnParentChanged();
}

void Transform::SetAsLastSibling()
{
    GameObject* self = GetGameObject();
    GameObject* parent = self->ParentObject();
    Scene* scene = self->GetScene();
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    self->AttachTo(parent, scene, std::move(owned), -1);
    OnParentChanged();
}

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (Transform* parent = t->Parent())
        t = parent;
    return const_cast<Transform*>(t);
}

// Follows a path one level per name, without searching deeper. "Arm/Hand" looks for a child "Arm",
// then for "Hand" among that child's children. The first sibling with a matching name is taken,
// with no return to a later one if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current)
    {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (int i = 0; i < current->ChildCount() && !next; ++i)
            if (current->GetChild(i)->GetGameObject()->Name() == name)
                next = current->GetChild(i);
        current = next;
        // Without a slash nothing is left and the loop ends. A trailing slash also leaves nothing,
        // so "Arm/" finds the same child as "Arm".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and gives null, as a failed step does.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself, which SetParent uses when it refuses cycles. A null
// parent gives false.
bool Transform::IsChildOf(const Transform* parent) const
{
    for (const Transform* t = this; t; t = t->Parent())
        if (t == parent)
            return true;
    return false;
}

void Transform::DetachChildren()
{
    // Each SetParent removes the last child from the list, which is what ends the loop. Children
    // keep their world pose.
    while (ChildCount() > 0)
        GetChild(ChildCount() - 1)->SetParent(nullptr, true);
}

void Transform::MarkDirty()
{
    // Counted before the early return, so the version moves even when the transform was already
    // stale.
    ++m_Version;
    // Both flags are tested: if m_HasChanged has been cleared, the walk runs again even though the
    // matrix was never rebuilt.
    if (m_Dirty && m_HasChanged)
        return; // children were marked when this was
    m_Dirty = true;
    m_HasChanged = true;
    // Children are marked first, so their OnTransformChanged runs before this one's.
    if (GameObject* self = GetGameObject())
        for (const auto& child : self->Children())
            child->GetTransform()->MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalPosition(const Vector3& position)
{
    m_LocalPosition = position;
    m_Dirty = false; // force the walk so children hear of it
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    // The other rotation setters end here, so this one call keeps the stored rotation at unit
    // length through repeated products.
    m_LocalRotation = Q::Normalize(rotation);
    m_Dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    m_LocalScale = scale;
    m_Dirty = false;
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const { return Q::EulerAngles(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Q::Euler(euler)); }

const Matrix4x4& Transform::LocalToWorldMatrix() const
{
    if (m_Dirty)
    {
        // Read from right to left: scale, then rotate, then move. With scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
        Matrix4x4 local = glm::translate(Matrix4x4(1.f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                          glm::scale(Matrix4x4(1.f), m_LocalScale);
        Transform* parent = Parent();
        // The parent refreshes its own matrix first if it is stale, so a read at the bottom of a
        // chain brings its ancestors up to date.
        m_LocalToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// The fourth column of the matrix holds the translation.
Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& position)
{
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Built from the rotations along the chain rather than taken from the matrix, where scale is mixed
// in.
Quaternion Transform::Rotation() const
{
    Transform* parent = Parent();
    return parent ? Q::Normalize(parent->Rotation() * m_LocalRotation) : m_LocalRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    Transform* parent = Parent();
    // Removes the parent's turn from the wanted one: if both are the same, the local rotation
    // becomes the identity.
    SetLocalRotation(parent ? Q::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const { return Q::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Q::Euler(euler)); }

// Multiplies scales axis by axis and ignores rotations between levels, so it is only approximate
// when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const
{
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Q::Rotate(Rotation(), Vec3::forward); }
Vector3 Transform::Up() const { return Q::Rotate(Rotation(), Vec3::up); }
Vector3 Transform::Right() const { return Q::Rotate(Rotation(), Vec3::right); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Q::LookRotation(forward, Vec3::up)); }
// Built from the up axis alone, so the earlier heading is not kept; SetRight works the same way.
void Transform::SetUp(const Vector3& up) { SetRotation(Q::FromToRotation(Vec3::up, up)); }
void Transform::SetRight(const Vector3& right) { SetRotation(Q::FromToRotation(Vec3::right, right)); }

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    // The 1 in w lets the translation apply; the vector versions pass 0, so they turn and scale
    // but do not move.
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.f));
}
// Uses the rotation alone, so the length is kept whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Q::Rotate(Rotation(), direction); }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Q::Rotate(Q::Inverse(Rotation()), direction);
}
Vector3 Transform::TransformVector(const Vector3& vector) const
{
    return Vector3(LocalToWorldMatrix() * Vector4(vector, 0.f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    return Vector3(WorldToLocalMatrix() * Vector4(vector, 0.f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    // A Self step is turned but not scaled, so a length of 1 moves one world unit even on an
    // enlarged object.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo)
{
    Quaternion delta = Q::Euler(eulers);
    // Multiplying on the right turns about the object's own axes; multiplying the world rotation
    // on the left turns about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo)
{
    Quaternion delta = Q::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle)
{
    Quaternion delta = Q::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: a half turn about the y axis through the
    // origin takes (2, 0, 0) to (-2, 0, 0). The object then turns by the same amount, so it keeps
    // facing the point as before.
    SetPosition(point + Q::Rotate(delta, Position() - point));
    SetRotation(delta * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    Vector3 forward = worldPosition - Position();
    // Compares a squared length, so a target nearer than about 1e-6 gives no usable direction and
    // the rotation is left alone.
    if (glm::dot(forward, forward) < 1e-12f)
        return;
    SetRotation(Q::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.Position(), worldUp); }

} // namespace engine
