/*
 * Searches all scenes for components by type, scene by scene and root by root, leaving the descent
 * below each root to the object's own child search.
 */
#pragma once
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <vector>

namespace engine
{

// Every component of type T in the loaded scenes, in hierarchy order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> found;
    for (Scene* scene : SceneManager::Get().AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
    return found;
}

// Stops at the first match, so later roots and scenes are not visited; null when nothing matches.
// The pointer is not owned by the caller.
template <class T> T* FindObjectOfType(bool includeInactive = false)
{
    for (Scene* scene : SceneManager::Get().AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (T* component = root->GetComponentInChildren<T>(includeInactive))
                return component;
    return nullptr;
}

} // namespace engine
