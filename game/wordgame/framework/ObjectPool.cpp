/*
 * Implements two separate pools that recycle copies of a template and share only MakeContainer.
 * Both search their list from the front and create a copy when nothing is free. The Lexicrest pool
 * takes an object's own active flag as the free mark, while the WrenfieldGames pool keeps isInPool
 * on a PoolObject added to each copy. That component also points back to the pool's shared State,
 * which is how the static ReturnObjectToPool finds where an object belongs.
 */
#include "game/wordgame/framework/ObjectPool.h"

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace
{
// UI pools get a rect container, so layout and anchors work for what it holds.
engine::Transform* MakeContainer(engine::Transform* containerParent, const std::string& name)
{
    engine::GameObject* container = engine::RectTransform::From(containerParent)
                                        ? engine::GameObject::Create<engine::RectTransform>(name)
                                        : engine::GameObject::Create(name);
    container->GetTransform()->SetParent(containerParent, true);
    return container->GetTransform();
}
} // namespace

namespace Lexicrest
{

ObjectPool::ObjectPool(engine::GameObject* objectTemplate_, int initialSize, engine::Transform* parent_)
    : objectTemplate(objectTemplate_), parent(parent_)
{
    // CreateObject leaves the active flag alone, so each spare copy is switched off here to count
    // as free.
    for (int i = 0; i < initialSize; ++i)
        if (engine::GameObject* object = CreateObject())
            object->SetActive(false);
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent, const std::string& name)
{
    return MakeContainer(containerParent, name);
}

engine::GameObject* ObjectPool::CreateObject()
{
    if (!objectTemplate)
    {
        engine::Debug::LogError("[ObjectPool] The pool has no template object");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*objectTemplate, parent.Get(), false);
    instantiatedObjects.emplace_back(copy);
    return copy;
}

engine::GameObject* ObjectPool::GetObject()
{
    engine::GameObject* free = nullptr;
    // Entries whose object was destroyed read as empty and are passed over. ActiveSelf ignores the
    // parents, so an object in use under a hidden parent is not handed out twice.
    for (const auto& object : instantiatedObjects)
        if (object && !object->ActiveSelf())
        {
            free = object.Get();
            break;
        }
    if (!free)
        free = CreateObject();
    // Activating is what marks the object as taken; without it the next call would find the same
    // one.
    if (free)
        free->SetActive(true);
    return free;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent)
{
    engine::GameObject* object = GetObject();
    if (object)
        object->GetTransform()->SetParent(newParent, false);
    return object;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* object)
{
    // ReturnAllObjectsToPool passes its entries unfiltered and relies on this check for destroyed
    // ones.
    if (!engine::IsAlive(object))
        return;
    object->SetActive(false);
    object->GetTransform()->SetParent(parent.Get(), false);
}

void ObjectPool::ReturnAllObjectsToPool()
{
    for (const auto& object : instantiatedObjects)
        ReturnObjectToPool(object.Get());
}

void ObjectPool::DestroyAllObjects()
{
    for (const auto& object : instantiatedObjects)
        engine::Object::Destroy(object.Get());
    // The template and parent are kept, so the pool can still be used and fills up again on
    // demand.
    instantiatedObjects.clear();
}

} // namespace Lexicrest

namespace WrenfieldGames
{

ObjectPool::ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent,
                       PoolBehaviour poolBehaviour)
{
    // The state must be filled in before the loop, because CreateObject reads the template, parent
    // and behaviour from it.
    m_State->objectTemplate = objectTemplate;
    m_State->parent = parent;
    m_State->poolBehaviour = poolBehaviour;
    for (int i = 0; i < initialSize; ++i)
        CreateObject();
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent, const std::string& name)
{
    engine::Transform* container = MakeContainer(containerParent, name);
    container->GetGameObject()->SetActive(false);
    return container;
}

PoolObject* ObjectPool::CreateObject()
{
    State& state = *m_State;
    if (!state.objectTemplate)
    {
        engine::Debug::LogError("[ObjectPool] The pool has no template object");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*state.objectTemplate, state.parent.Get(), false);
    auto* poolObject = copy->AddComponent<PoolObject>();
    // A weak link: a copy that outlives its pool does not keep the State alive, and returning it
    // then only logs a warning.
    poolObject->pool = m_State;
    if (state.poolBehaviour == PoolBehaviour::CanvasGroup)
    {
        // This mode hides by the group alone, so its objects stay active even when the template
        // is an inactive prefab.
        copy->SetActive(true);
        engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
        poolObject->canvasGroup = group ? group : copy->AddComponent<engine::CanvasGroup>();
    }
    state.poolObjects.emplace_back(poolObject);
    // A new copy is parked at once, so those made by the constructor start hidden and free;
    // GetObject takes a fresh one out by the same steps as a recycled one.
    Return(state, *poolObject);
    return poolObject;
}

// Takes the State rather than a pool, since the static ReturnObjectToPool has only the link stored
// in the object. GetObject undoes these steps, so a change to how objects are hidden belongs in
// both.
void ObjectPool::Return(State& state, PoolObject& poolObject)
{
    engine::GameObject* object = poolObject.GetGameObject();
    object->GetTransform()->SetParent(state.parent.Get(), false);
    if (state.poolBehaviour == PoolBehaviour::SceneObject)
        object->SetActive(false);
    else if (engine::CanvasGroup* group = poolObject.canvasGroup.Get())
    {
        group->SetAlpha(0.f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // Set in both modes, as GetObject looks at this flag and not at visibility. An object that its
    // user deactivates therefore stays taken until it is returned.
    poolObject.isInPool = true;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent, bool& instantiated)
{
    instantiated = false;
    State& state = *m_State;
    PoolObject* chosen = nullptr;
    for (const auto& poolObject : state.poolObjects)
        if (poolObject && poolObject->isInPool)
        {
            chosen = poolObject.Get();
            break;
        }
    if (!chosen)
    {
        chosen = CreateObject();
        if (!chosen)
            return nullptr;
        // True only for a copy made during this call; one made ahead by the constructor reports
        // false on its first use.
        instantiated = true;
    }
    engine::GameObject* object = chosen->GetGameObject();
    if (state.poolBehaviour == PoolBehaviour::SceneObject)
        object->SetActive(true);
    else if (engine::CanvasGroup* group = chosen->canvasGroup.Get())
    {
        group->SetAlpha(1.f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    chosen->isInPool = false;
    // Without a new parent the object stays under the pool's parent, where Return put it.
    if (newParent)
        object->GetTransform()->SetParent(newParent, false);
    return object;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* object)
{
    if (!engine::IsAlive(object))
        return;
    PoolObject* poolObject = object->GetComponent<PoolObject>();
    // Null both when the object has no PoolObject and when its pool's State is gone. The lock
    // keeps the State alive until Return is done.
    const std::shared_ptr<State> state = poolObject ? poolObject->pool.lock() : nullptr;
    if (!state)
    {
        engine::Debug::LogWarning("[ObjectPool] " + object->Name() + " does not belong to any pool");
        return;
    }
    Return(*state, *poolObject);
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject)
{
    if (engine::IsAlive(poolObject))
        ReturnObjectToPool(poolObject->GetGameObject());
}

void ObjectPool::ReturnAllObjectsToPool()
{
    for (const auto& poolObject : m_State->poolObjects)
        if (poolObject)
            Return(*m_State, *poolObject);
}

void ObjectPool::DestroyAllObjects()
{
    // Destroys the whole copy, not just its PoolObject component.
    for (const auto& poolObject : m_State->poolObjects)
        if (poolObject)
            engine::Object::Destroy(poolObject->GetGameObject());
    m_State->poolObjects.clear();
}

// Lists parked objects as well as those in use, leaving out destroyed ones.
std::vector<PoolObject*> ObjectPool::PoolObjects() const
{
    std::vector<PoolObject*> objects;
    for (const auto& poolObject : m_State->poolObjects)
        if (poolObject)
            objects.push_back(poolObject.Get());
    return objects;
}

engine::Transform* ObjectPool::Parent() const { return m_State->parent.Get(); }

} // namespace WrenfieldGames

void WrenfieldGames::PoolObject::RemapReferences(const engine::ReferenceRemap& remap) { remap(canvasGroup); }
