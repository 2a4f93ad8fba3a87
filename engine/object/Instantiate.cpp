/*
 * Copies a game object tree in three passes. Copy clones objects and components depth first and
 * records each original with its copy, RemapAll then lets the cloned components swap their
 * references, and Attach hands the tree to a parent or scene. The passes must keep this order,
 * because a component can refer to an object that is copied later than itself. The unique_ptr from
 * Copy owns the tree until Attach takes it, so both Instantiate overloads keep a raw root pointer
 * to return.
 */
#include "engine/object/Instantiate.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine
{

// Builds the copy detached and inactive, remaps references, then attaches it, so Awake and
// OnEnable of the copies see a finished hierarchy.
class ObjectCloner
{
public:
    std::unique_ptr<GameObject> Copy(const GameObject& original)
    {
        // The constructor is private and open to this class as a friend, so make_unique could not
        // call it.
        std::unique_ptr<GameObject> copy(new GameObject(original.Name()));
        copy->m_Tag = original.m_Tag;
        copy->m_Layer = original.m_Layer;
        copy->m_ActiveSelf = original.m_ActiveSelf;
        m_Remap.Add(&original, copy.get());
        for (const auto& component : original.m_Components)
        {
            std::unique_ptr<Component> clone = component->Clone();
            // The clone must point at its new owner before it is used, since component lookups go
            // through m_GameObject.
            clone->m_GameObject = copy.get();
            m_Remap.Add(component.get(), clone.get());
            m_Copies.push_back(clone.get());
            // The transform is recognised by identity, and the cast relies on Clone returning the
            // same kind as its original.
            if (component.get() == original.m_Transform)
                copy->m_Transform = static_cast<Transform*>(clone.get());
            copy->m_Components.push_back(std::move(clone));
        }
        for (const auto& child : original.m_Children)
        {
            std::unique_ptr<GameObject> childCopy = Copy(*child);
            // The link is set directly instead of through AttachTo, so m_Scene stays null and
            // m_ActiveInHierarchy stays false until the root is attached.
            childCopy->m_Parent = copy.get();
            copy->m_Children.push_back(std::move(childCopy));
        }
        return copy;
    }

    void RemapAll()
    {
        // These raw pointers are valid only while the copied tree lives, so this runs before
        // ownership moves on.
        for (Component* component : m_Copies)
            component->RemapReferences(m_Remap);
    }

    static void Attach(GameObject* root, Transform* parent, std::unique_ptr<GameObject> owned)
    {
        Scene* scene = parent ? parent->GetGameObject()->GetScene() : &SceneManager::Get().ActiveScene();
        root->AttachTo(parent ? parent->GetGameObject() : nullptr, scene, std::move(owned));
    }

    // Writes the flag alone; unlike SetActive, it notifies nothing.
    static void SetActiveSelf(GameObject& object, bool active) { object.m_ActiveSelf = active; }

private:
    ReferenceRemap m_Remap;
    std::vector<Component*> m_Copies;
};

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    ObjectCloner cloner;
    std::unique_ptr<GameObject> copy = cloner.Copy(original);
    cloner.RemapAll();
    GameObject* root = copy.get();
    if (worldPositionStays)
    {
        // Place it before attaching so OnEnable already sees the final pose.
        Vector3 position = original.GetTransform()->Position();
        Quaternion rotation = original.GetTransform()->Rotation();
        ObjectCloner::Attach(root, parent, std::move(copy));
        root->GetTransform()->SetPositionAndRotation(position, rotation);
        return root;
    }
    ObjectCloner::Attach(root, parent, std::move(copy));
    return root;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    ObjectCloner cloner;
    std::unique_ptr<GameObject> copy = cloner.Copy(original);
    cloner.RemapAll();
    GameObject* root = copy.get();
    // Remembered because the flag is forced to false below; a copy of a switched-off object must
    // end switched off.
    bool active = root->ActiveSelf();
    // Set the pose while inactive so Awake and OnEnable see it.
    ObjectCloner::SetActiveSelf(*root, false);
    ObjectCloner::Attach(root, parent, std::move(copy));
    root->GetTransform()->SetPositionAndRotation(position, rotation);
    root->SetActive(active);
    return root;
}

} // namespace engine
