#pragma once
#include "engine/object/GameObject.h"

namespace engine
{

// Deep-copies an object, its children and their components into `parent` (or the active scene),
// and points references inside the copied hierarchy at the copies; references outside stay.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The copy's component of the same kind as `component`.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr)
{
    GameObject* copy = Instantiate(*component.GetGameObject(), parent);
    return copy->GetComponent<T>();
}

} // namespace engine
