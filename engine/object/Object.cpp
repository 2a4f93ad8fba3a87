/*
 * Gives each object its identity and liveness handle, and carries out or forwards requests to
 * destroy or keep it. Delayed destruction is queued with the engine, while the immediate kind is
 * passed to the game object concerned.
 */
#include "engine/object/Object.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/log/Debug.h"

#include <atomic>

namespace engine
{
namespace
{
std::int64_t NextInstanceId()
{
    // Atomic, so objects made on different threads still get distinct ids, starting at 1.
    static std::atomic<std::int64_t> next{1};
    return next++;
}
} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : m_Name(std::move(name)), m_InstanceId(NextInstanceId()), m_Handle(std::make_shared<ObjectHandle>())
{
}

// Delegating to the name constructor gives the copy a fresh id and handle, so weak links to the
// original do not follow it.
Object::Object(const Object& other) : Object(other.m_Name) {}

// Weak links share the handle and may outlive the object; this is how they learn it is gone.
Object::~Object() { m_Handle->alive = false; }

void Object::Destroy(Object* object, float delay)
{
    if (!engine::IsAlive(object))
        return;
    Engine::Current().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object)
{
    if (!engine::IsAlive(object))
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
    {
        gameObject->DestroyNow();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object))
    {
        if (dynamic_cast<Transform*>(component))
        {
            Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
            return;
        }
        // The owner does the removal, since it holds the component's unique_ptr.
        component->GetGameObject()->RemoveComponentNow(component);
    }
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (!engine::IsAlive(object))
        return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component stands for its game object.
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object))
            gameObject = component->GetGameObject();
    if (!gameObject)
        return;
    if (gameObject->ParentObject())
    {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + gameObject->Name());
        return;
    }
    Scene& kept = SceneManager::Get().DontDestroyOnLoadScene();
    if (gameObject->GetScene() == &kept)
        return;
    bool wasActive = gameObject->ActiveInHierarchy();
    // Ownership passes through self; were it not handed on, the object would be deleted here.
    std::unique_ptr<GameObject> self = gameObject->DetachFromOwner();
    gameObject->AttachTo(nullptr, &kept, std::move(self));
    (void)wasActive; // stays active: both scenes are loaded
}

} // namespace engine
