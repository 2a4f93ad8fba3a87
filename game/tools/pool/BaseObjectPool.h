#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <deque>

// Object pools: idle objects wait, children of PoolContainer, in a first-in first-out queue and
// are handed out oldest first; the pool grows by one whenever it is asked with none idle and
// never destroys what it made. BaseObjectPool<> is the part that knows no component type.
template <class T = void> class BaseObjectPool;

template <> class BaseObjectPool<void> : public engine::Behaviour
{
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(PoolContainer); }

    // The parent of every pooled object.
    engine::Ref<engine::Transform> PoolContainer;
};

template <class T> class BaseObjectPool : public BaseObjectPool<>
{
public:
    void PopulatePool(const T& objectToPool, int size)
    {
        for (int i = 0; i < size; ++i)
            ExtendPool(objectToPool);
    }
    void ExtendPool(const T& objectToPool) { AddToPool(*Spawn(objectToPool)); }
    // A new copy of the template under PoolContainer.
    T* Spawn(const T& objectToPool) { return engine::Instantiate(objectToPool, PoolContainer.Get()); }
    void AddToPool(T& objectToPool)
    {
        _poolObjects.push_back(engine::Ref<T>(&objectToPool));
        objectToPool.GetTransform()->SetParent(PoolContainer.Get(), true);
    }
    // The oldest idle object; a new one when none is idle. Idle objects destroyed with a parent
    // they were moved under are passed over.
    T* GetFromPool(const T& objectToFind)
    {
        while (!_poolObjects.empty() && !_poolObjects.front())
            _poolObjects.pop_front();
        if (_poolObjects.empty())
            ExtendPool(objectToFind);
        T* object = _poolObjects.front().Get();
        _poolObjects.pop_front();
        return object;
    }
    size_t IdleCount() const { return _poolObjects.size(); }

protected:
    std::deque<engine::Ref<T>> _poolObjects;
};
