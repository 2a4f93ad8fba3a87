/*
 * Builds, moves, activates, messages and destroys the objects of the scene tree. A parent's child
 * list or the scene's root list holds the owning pointer to an object, so moving one takes
 * DetachFromOwner and then AttachTo, and dropping that pointer frees the subtree. AttachTo,
 * SetActive and DestroyNow go through UpdateActiveInHierarchy, which drives the components'
 * lifecycle calls when the state changes. Those callbacks may re-enter this code, so it checks its
 * state again after each component.
 */
#include "engine/object/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine
{

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

// The transform is installed by hand because AttachTo uses m_Transform. raw stays valid after the
// move, since only ownership changes hands.
GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    transform->m_GameObject = raw;
    raw->m_Transform = transform.get();
    raw->m_Components.push_back(std::move(transform));
    // A parent decides the scene; without one the object becomes a root of the active scene.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : &SceneManager::Get().ActiveScene();
    raw->AttachTo(parent ? parent->GetGameObject() : nullptr, scene, std::move(object));
    return raw;
}

Scene* GameObject::GetScene() const { return m_Scene; }

// The component is owned and linked to this object before its callbacks run, so Awake can already
// reach its siblings. On an inactive object nothing is called until UpdateActiveInHierarchy
// activates it.
Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    if (m_ActiveInHierarchy && IsAlive())
    {
        raw->InternalAwake();
        // Awake may have ended the component's life, and a dead one must not be activated.
        if (raw->IsAlive())
            raw->InternalActivate();
    }
    return raw;
}

// The object must be in its parent's list or its scene's roots, because the search result is used
// directly. m_Scene keeps its old value until AttachTo sets it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        // Moved out first: erasing a slot that still owned the object would destroy it.
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    std::unique_ptr<GameObject> owned = m_Parent ? take(m_Parent->m_Children) : take(m_Scene->m_Roots);
    m_Parent = nullptr;
    return owned;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index)
{
    auto& list = parent ? parent->m_Children : scene->m_Roots;
    // With three items, index 1 inserts after the first, while -1, 3 and 7 all put the object
    // last.
    if (index < 0 || index > int(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
    m_Parent = parent;
    // A whole subtree moves scene with its root.
    std::vector<GameObject*> stack{this};
    while (!stack.empty())
    {
        GameObject* object = stack.back();
        stack.pop_back();
        object->m_Scene = scene;
        for (const auto& child : object->m_Children)
            stack.push_back(child.get());
    }
    m_Transform->MarkDirty();
    // A root counts as having an active parent. This comes last so that callbacks see the new
    // list, parent and scene.
    UpdateActiveInHierarchy(parent ? parent->m_ActiveInHierarchy : true);
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    UpdateActiveInHierarchy(m_Parent ? m_Parent->m_ActiveInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive)
{
    bool active = parentActive && m_ActiveSelf && IsAlive();
    // Children depend on this object only through its active state, so no change here means none
    // below.
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    // Indexes, not iterators: callbacks may add components or children.
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        Component* component = m_Components[i].get();
        if (active)
        {
            component->InternalAwake();
            // Awake may deactivate the object or kill the component, and then OnEnable must not
            // follow.
            if (m_ActiveInHierarchy && component->IsAlive())
                component->InternalActivate();
        }
        else
            component->InternalDeactivate();
        if (m_ActiveInHierarchy != active)
            return; // a callback flipped the object back; that call finished the work
    }
    for (size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->UpdateActiveInHierarchy(m_ActiveInHierarchy);
}

void GameObject::DestroyNow()
{
    if (!IsAlive())
        return;
    // Disable the whole tree first, so OnDisable runs before any OnDestroy, as in the original.
    if (m_ActiveInHierarchy)
    {
        m_ActiveSelf = false;
        UpdateActiveInHierarchy(false);
    }
    // The subtree is listed with parents before their children and later siblings first: A with
    // children B and C gives A, C, B.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{this};
    while (!stack.empty())
    {
        GameObject* object = stack.back();
        stack.pop_back();
        order.push_back(object);
        for (const auto& child : object->m_Children)
            stack.push_back(child.get());
    }
    for (GameObject* object : order)
    {
        for (size_t i = 0; i < object->m_Components.size(); ++i)
        {
            Component* component = object->m_Components[i].get();
            component->InternalDestroy();
            // Marked dead only after its OnDestroy, so the component still counts as alive during
            // that callback.
            component->MarkDead();
        }
        object->MarkDead();
    }
    // Freed only after the whole list is handled, because the descendants' memory goes with this
    // object.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    owned.reset();
}

void GameObject::RemoveComponentNow(Component* component)
{
    if (m_ActiveInHierarchy)
        component->InternalDeactivate();
    component->InternalDestroy();
    component->MarkDead();
    // Looked up after the callbacks, since they may have changed the list and an earlier iterator
    // could be invalid.
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it != m_Components.end())
        m_Components.erase(it);
}

void GameObject::SendMessage(std::string_view method, const std::any& argument, SendMessageOptions options)
{
    bool received = false;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        Component* component = m_Components[i].get();
        // Disabled behaviours get no messages; components that are not behaviours have no such
        // flag and are always asked.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->IsEnabled())
            continue;
        // ReceiveMessage stands before the ||, or the first component to answer would keep the
        // rest from being called.
        Engine::SafeCall(component, "SendMessage",
                         [&] { received = component->ReceiveMessage(method, argument) || received; });
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + Name());
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& argument, SendMessageOptions options)
{
    SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
    // An inactive child is skipped together with everything below it.
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i]->m_ActiveInHierarchy)
            m_Children[i]->BroadcastMessage(method, argument, SendMessageOptions::DontRequireReceiver);
    (void)options;
}

void GameObject::SendMessageUpwards(std::string_view method, const std::any& argument, SendMessageOptions options)
{
    for (GameObject* object = this; object; object = object->m_Parent)
        object->SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
    (void)options;
}

namespace
{
// Walks each scene depth first in hierarchy order and returns the first active object that match
// accepts, or null.
template <class F> GameObject* SearchAll(F&& match)
{
    for (Scene* scene : SceneManager::Get().AllScenes())
    {
        std::vector<GameObject*> stack = scene->GetRootGameObjects();
        // The stack pops from its back, so roots here and children below go in reversed to come
        // out in order.
        std::reverse(stack.begin(), stack.end());
        while (!stack.empty())
        {
            GameObject* object = stack.back();
            stack.pop_back();
            if (object->ActiveInHierarchy() && match(*object))
                return object;
            for (auto it = object->Children().rbegin(); it != object->Children().rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name)
{
    return SearchAll([name](const GameObject& object) { return object.Name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    return SearchAll([tag](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    // The callback returns false even on a hit, which keeps SearchAll going through every object.
    SearchAll([&](const GameObject& object) {
        if (object.CompareTag(tag))
            found.push_back(const_cast<GameObject*>(&object));
        return false;
    });
    return found;
}

} // namespace engine
