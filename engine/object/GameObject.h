#pragma once
#include "engine/object/Component.h"
#include "engine/object/ConstOwnedView.h"
#include "engine/object/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene;

enum class SendMessageOptions
{
    RequireReceiver,
    DontRequireReceiver,
};

// An object of a scene: a name, a tag, a layer, an active flag, components (the transform first)
// and children in sibling order. A parent owns its children; a scene owns its root objects.
// A const object hands out its own parts (transform, components, children) only as const; its
// links to other objects (parent, scene) stay writable.
class GameObject final : public Object
{
public:
    // Creates an object in the active scene (or under `parent`). TTransform lets the UI create
    // objects whose transform is a rect transform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr)
    {
        return CreateWith(std::move(name), std::make_unique<TTransform>(), parent);
    }
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    ~GameObject() override;

    Transform* GetTransform() { return m_Transform; }
    const Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const;

    // Activation
    void SetActive(bool active);
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // Components
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponentInstance(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // Each finder comes in a pair: the const one hands out const components.
    template <class T> T* GetComponent()
    {
        for (const auto& component : m_Components)
            if (auto* typed = ComponentCast<T>(component.get()))
                return typed;
        return nullptr;
    }
    template <class T> const T* GetComponent() const { return Mutable().GetComponent<T>(); }
    template <class T> std::vector<T*> GetComponents()
    {
        std::vector<T*> found;
        for (const auto& component : m_Components)
            if (auto* typed = ComponentCast<T>(component.get()))
                found.push_back(typed);
        return found;
    }
    template <class T> std::vector<const T*> GetComponents() const { return AsConst(Mutable().GetComponents<T>()); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false)
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : m_Children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T> const T* GetComponentInChildren(bool includeInactive = false) const
    {
        return Mutable().GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false)
    {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T> std::vector<const T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        return AsConst(Mutable().GetComponentsInChildren<T>(includeInactive));
    }
    // These start with this object's own components, so they come in pairs too.
    template <class T> T* GetComponentInParent(bool includeInactive = false)
    {
        for (GameObject* object = this; object; object = object->ParentObject())
            if (includeInactive || object->m_ActiveInHierarchy)
                if (T* found = object->GetComponent<T>())
                    return found;
        return nullptr;
    }
    template <class T> const T* GetComponentInParent(bool includeInactive = false) const
    {
        return Mutable().GetComponentInParent<T>(includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false)
    {
        std::vector<T*> found;
        for (GameObject* object = this; object; object = object->ParentObject())
            if (includeInactive || object->m_ActiveInHierarchy)
                for (T* component : object->GetComponents<T>())
                    found.push_back(component);
        return found;
    }
    template <class T> std::vector<const T*> GetComponentsInParent(bool includeInactive = false) const
    {
        return AsConst(Mutable().GetComponentsInParent<T>(includeInactive));
    }
    const std::vector<std::unique_ptr<Component>>& Components() { return m_Components; }
    ConstOwnedView<Component> Components() const { return ConstOwnedView<Component>(m_Components); }

    // Hierarchy (also reachable through the transform)
    GameObject* ParentObject() const { return m_Parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() { return m_Children; }
    ConstOwnedView<GameObject> Children() const { return ConstOwnedView<GameObject>(m_Children); }

    // Calls `method` on every component of this object that answers it.
    void SendMessage(std::string_view method, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view method, const std::any& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view method, const std::any& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Search of all loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Object;
    friend class Engine;
    friend class Scene;
    friend class ObjectCloner;

    explicit GameObject(std::string name);
    // The const finders share the writing ones' walk and hand the result out as const.
    GameObject& Mutable() const { return const_cast<GameObject&>(*this); }
    template <class T> static std::vector<const T*> AsConst(const std::vector<T*>& found)
    {
        return std::vector<const T*>(found.begin(), found.end());
    }
    Component* Attach(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive)
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return;
        for (T* component : GetComponents<T>())
            found.push_back(component);
        for (const auto& child : m_Children)
            child->CollectInChildren<T>(found, includeInactive);
    }

    // Takes this object out of its parent's or scene's list; the caller owns it then.
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index = -1);
    void UpdateActiveInHierarchy(bool parentActive);
    void DestroyNow();
    void RemoveComponentNow(Component* component);

    Transform* m_Transform = nullptr;
    GameObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

template <class T> T* Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_GameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
