#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class CanvasGroup;
}

namespace Lexicrest
{

// Recycles copies of a template object. An object is free exactly when it is inactive, so an
// object its user switched off is taken again. Grows by one whenever no object is free.
class ObjectPool
{
public:
    ObjectPool() = default;
    ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent);

    // A new active, empty object under `containerParent` (keeping its world position).
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent, const std::string& name);

    engine::GameObject* GetObject();
    // Also places it under `parent`, without keeping its world position.
    engine::GameObject* GetObject(engine::Transform* parent);
    template <class T> T* GetObject() { return Component<T>(GetObject()); }
    template <class T> T* GetObject(engine::Transform* parent) { return Component<T>(GetObject(parent)); }

    void ReturnObjectToPool(engine::GameObject* object);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    const std::vector<engine::Ref<engine::GameObject>>& InstantiatedObjects() const { return instantiatedObjects; }

private:
    template <class T> static T* Component(engine::GameObject* object) { return object ? object->GetComponent<T>() : nullptr; }
    engine::GameObject* CreateObject();

    engine::Ref<engine::GameObject> objectTemplate;
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
    engine::Ref<engine::Transform> parent;
};

} // namespace Lexicrest

namespace WrenfieldGames
{

enum class PoolBehaviour
{
    SceneObject = 0, // a pooled object is hidden by deactivating it
    CanvasGroup = 1, // by making its canvas group transparent and untouchable
};

class PoolObject;

// Recycles copies of a template object; each copy carries a PoolObject naming its pool, so any
// code can give an object back to the pool it came from.
class ObjectPool
{
public:
    ObjectPool() = default;
    ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::SceneObject);

    // A new empty object under `containerParent` (keeping its world position), switched off so
    // that nothing parked in it shows.
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent, const std::string& name);

    engine::GameObject* GetObject() { return GetObject(nullptr); }
    engine::GameObject* GetObject(bool& instantiated) { return GetObject(nullptr, instantiated); }
    engine::GameObject* GetObject(engine::Transform* parent)
    {
        bool instantiated = false;
        return GetObject(parent, instantiated);
    }
    engine::GameObject* GetObject(engine::Transform* parent, bool& instantiated);
    template <class T> T* GetObject() { return Component<T>(GetObject()); }
    template <class T> T* GetObject(bool& instantiated) { return Component<T>(GetObject(instantiated)); }
    template <class T> T* GetObject(engine::Transform* parent) { return Component<T>(GetObject(parent)); }
    template <class T> T* GetObject(engine::Transform* parent, bool& instantiated)
    {
        return Component<T>(GetObject(parent, instantiated));
    }

    // Returns an object to the pool that made it; an object of no pool is left as it is.
    static void ReturnObjectToPool(engine::GameObject* object);
    void ReturnObjectToPool(PoolObject* poolObject);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    std::vector<PoolObject*> PoolObjects() const;
    engine::Transform* Parent() const;

    struct State
    {
        engine::Ref<engine::GameObject> objectTemplate;
        std::vector<engine::Ref<PoolObject>> poolObjects;
        engine::Ref<engine::Transform> parent;
        PoolBehaviour poolBehaviour = PoolBehaviour::SceneObject;
    };

private:
    template <class T> static T* Component(engine::GameObject* object) { return object ? object->GetComponent<T>() : nullptr; }
    PoolObject* CreateObject();
    static void Return(State& state, PoolObject& poolObject);

    // Shared with the PoolObjects, which outlive neither the pool's data nor their own object.
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

// Marks an object made by a WrenfieldGames pool.
class PoolObject : public engine::Component
{
    ENGINE_COMPONENT(PoolObject)
public:
    bool isInPool = false;
    std::weak_ptr<ObjectPool::State> pool;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

} // namespace WrenfieldGames
