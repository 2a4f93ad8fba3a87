#pragma once
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/TypeName.h"

#include <string>

namespace WordGame
{
// Makes `own` the instance unless another component already is; the loser warns and stays.
template <class T> bool ClaimInstance(engine::Ref<T>& instance, T* own)
{
    if (instance && !instance.Is(own))
    {
        engine::Debug::LogWarning("[SingletonComponent] Instance already set for type " + TypeName<T>());
        return false;
    }
    instance = own;
    return true;
}
} // namespace WordGame

// The word game's two scene-singleton bases. The first component of T to wake becomes the
// instance; a later one warns and keeps running, but Instance keeps answering the first. A
// removed instance reads as none, so Instance searches the scene again.

namespace WrenfieldGames
{

template <class T> class SingletonComponent : public engine::Behaviour
{
public:
    static T* Instance()
    {
        if (!instance)
            instance = engine::FindObjectOfType<T>();
        if (!instance)
            engine::Debug::LogWarning("[SingletonComponent] Returning null instance for component of type " +
                                      WordGame::TypeName<T>() + ".");
        return instance.Get();
    }
    // Only whether an instance registered itself; no search.
    static bool Exists() { return bool(instance); }

    void Awake() override { SetInstance(); }

    bool SetInstance() { return WordGame::ClaimInstance(instance, GetComponent<T>()); }

protected:
    bool isInitialized = false;

private:
    static inline engine::Ref<T> instance;
};

} // namespace WrenfieldGames

namespace Lexicrest
{

template <class T> class SingletonComponent : public engine::Behaviour
{
public:
    static T* Instance()
    {
        if (!instance)
            instance = engine::FindObjectOfType<T>();
        return instance.Get();
    }
    // Searches the scene like Instance.
    static bool Exists() { return Instance() != nullptr; }

    void Awake() override { SetInstance(); }

    bool SetInstance() { return WordGame::ClaimInstance(instance, GetComponent<T>()); }

private:
    static inline engine::Ref<T> instance;
};

} // namespace Lexicrest
