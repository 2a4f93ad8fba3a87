#pragma once
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <mutex>
#include <string>

// Base of the scene components the game expects exactly one of. Instance() finds it in the
// loaded scenes, or creates one when there is none.
template <class T> class Singleton : public engine::Behaviour
{
public:
    // Null when the scenes hold more than one; later calls return the first of them.
    static T* Instance();

    // Called once on an instance that Instance() had to create.
    virtual void OnSingletonInitialized() {}

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

template <class T> T* Singleton<T>::Instance()
{
    std::lock_guard guard(_lock);
    if (T* live = _instance.Get())
        return live;

    const std::vector<T*> found = engine::FindObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1)
    {
        engine::Debug::LogError("More than one Singleton Found!");
        return nullptr;
    }
    if (found.empty())
    {
        engine::GameObject* object = engine::GameObject::Create("(singleton)");
        T* created = object->AddComponent<T>();
        object->SetName("(singleton) " + std::string(created->TypeName()));
        _instance = created;
        created->OnSingletonInitialized();
        return created;
    }
    engine::Debug::LogWarning("Singleton already found!");
    return found.front();
}
