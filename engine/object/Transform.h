#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Component.h"

#include <cstdint>

#include <string_view>

namespace engine
{

enum class Space
{
    World,
    Self,
};

// Position, rotation and scale of an object relative to its parent. The hierarchy itself is
// owned by the game objects; a transform reads its parent and children through them.
class Transform : public Component
{
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform& other);

    // Hierarchy
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root() const;
    // Finds a descendant by name or by a slash-separated path of names ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    // Local values
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    // World values
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;
    void SetForward(const Vector3& forward);
    void SetUp(const Vector3& up);
    void SetRight(const Vector3& right);

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up);

    // Set whenever the transform or a parent moves; users clear it.
    bool HasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed) { m_HasChanged = changed; }
    // Rises whenever the transform or a parent moves (nobody clears it), so a cache of what was
    // drawn at version N knows the object's placement is unchanged while the version stays N.
    std::uint64_t Version() const { return m_Version; }

protected:
    // Layout code (rect transforms) hears about hierarchy and size changes through these.
    virtual void OnParentChanged() {}
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    void MarkDirty();

    Vector3 m_LocalPosition{0.f};
    Quaternion m_LocalRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 m_LocalScale{1.f};
    mutable Matrix4x4 m_LocalToWorld{1.f};
    mutable bool m_Dirty = true;
    bool m_HasChanged = true;
    std::uint64_t m_Version = 1;
};

} // namespace engine
