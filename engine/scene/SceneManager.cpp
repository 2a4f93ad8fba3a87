/*
 * Owns the loaded scenes, builds them from registered builders and tells listeners when they come
 * and go. Immediate loads go straight to Build; asynchronous requests wait in m_Pending until
 * Advance, called once a frame, carries them out through the same Build or UnloadScene. m_Active
 * does not own its scene, so unloading that scene has to move it. The kept scene lives outside
 * m_Scenes, so loads leave it alone.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{
namespace
{
// Frames an asynchronous load takes before the scene is built, so callers see progress move.
constexpr int kAsyncLoadFrames = 3;
} // namespace

SceneManager::SceneManager()
{
    m_Scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    m_Active = m_Scenes.back().get();
}

// Defined here because the header only forward-declares Scene, and unique_ptr needs the full type
// to delete it.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return Engine::Current().Scenes(); }

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder)
{
    m_Builders[buildIndex] = Registration{std::move(name), std::move(builder)};
}

Scene& SceneManager::Build(int buildIndex, LoadSceneMode mode)
{
    // The index was checked when the load was requested; at() throws on an unknown one.
    const Registration& registration = m_Builders.at(buildIndex);
    if (mode == LoadSceneMode::Single)
    {
        // The old scenes leave m_Scenes before their objects are destroyed, so callbacks no longer
        // find them there. The local list keeps each Scene alive for its sceneUnloaded call.
        std::vector<std::unique_ptr<Scene>> old = std::move(m_Scenes);
        m_Scenes.clear();
        m_Active = nullptr;
        for (auto& scene : old)
        {
            scene->DestroyAll();
            sceneUnloaded.Invoke(*scene);
        }
    }
    m_Scenes.push_back(std::make_unique<Scene>(registration.name, buildIndex));
    Scene& scene = *m_Scenes.back();
    Scene* previousActive = m_Active;
    // Objects the builder creates go into the new scene.
    m_Active = &scene;
    registration.builder(scene);
    // After an additive load the earlier active scene takes over again; if there was none, the new
    // one stays active.
    if (mode == LoadSceneMode::Additive && previousActive)
        m_Active = previousActive;
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    if (!IsRegistered(buildIndex))
    {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return ActiveScene();
    }
    return Build(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex))
    {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    m_Pending.push_back({operation, buildIndex, mode, false, kAsyncLoadFrames});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex)
{
    if (!GetSceneByBuildIndex(buildIndex))
    {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_Pending.push_back({operation, buildIndex, LoadSceneMode::Additive, true, 1});
    return operation;
}

void SceneManager::UnloadScene(Scene& scene)
{
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == m_Scenes.end())
        return;
    // Owned locally so that the scene is out of the list during the callbacks but still alive for
    // sceneUnloaded. The caller's reference is dead on return.
    std::unique_ptr<Scene> owned = std::move(*it);
    m_Scenes.erase(it);
    if (m_Active == owned.get())
        m_Active = m_Scenes.empty() ? nullptr : m_Scenes.front().get();
    owned->DestroyAll();
    sceneUnloaded.Invoke(*owned);
}

void SceneManager::Advance()
{
    // Operations started by callbacks below wait for the next frame.
    std::vector<Pending> pending = std::move(m_Pending);
    m_Pending.clear();
    for (Pending& item : pending)
    {
        AsyncOperation& operation = *item.operation;
        if (item.unload)
        {
            // Looked up again because the scene may have gone since the request; the operation
            // completes either way.
            if (Scene* scene = GetSceneByBuildIndex(item.buildIndex))
                UnloadScene(*scene);
            operation.m_Progress = 1.f;
            operation.m_Done = true;
            operation.completed.Invoke(operation);
            continue;
        }
        if (item.framesLeft > 0)
        {
            --item.framesLeft;
            // With 3 frames, the first three calls give 0.3, 0.6 and 0.9; the fourth builds the
            // scene if activation is allowed.
            operation.m_Progress = 0.9f * float(kAsyncLoadFrames - item.framesLeft) / float(kAsyncLoadFrames);
            m_Pending.push_back(std::move(item));
            continue;
        }
        if (!operation.allowSceneActivation)
        {
            operation.m_Progress = 0.9f;
            m_Pending.push_back(std::move(item));
            continue;
        }
        Build(item.buildIndex, item.mode);
        operation.m_Progress = 1.f;
        operation.m_Done = true;
        operation.completed.Invoke(operation);
    }
}

Scene& SceneManager::ActiveScene()
{
    // No scene is active once the last one is unloaded, so a placeholder is made to have something
    // to return.
    if (!m_Active)
    {
        m_Scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        m_Active = m_Scenes.back().get();
    }
    return *m_Active;
}

void SceneManager::SetActiveScene(Scene& scene) { m_Active = &scene; }

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const
{
    // If a scene was loaded twice additively, the earlier copy is found. Index -1 finds an
    // "Untitled" placeholder if there is one; the kept scene is not searched.
    for (const auto& scene : m_Scenes)
        if (scene->BuildIndex() == buildIndex)
            return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const
{
    for (const auto& scene : m_Scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& SceneManager::DontDestroyOnLoadScene()
{
    if (!m_Kept)
        m_Kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *m_Kept;
}

std::vector<Scene*> SceneManager::AllScenes() const
{
    std::vector<Scene*> all;
    for (const auto& scene : m_Scenes)
        all.push_back(scene.get());
    if (m_Kept)
        all.push_back(m_Kept.get());
    return all;
}

void SceneManager::DestroyEverything()
{
    // Queued operations are dropped without completing, and sceneUnloaded is not raised here.
    // Scenes go last to first, the kept objects after them.
    m_Pending.clear();
    while (!m_Scenes.empty())
    {
        std::unique_ptr<Scene> scene = std::move(m_Scenes.back());
        m_Scenes.pop_back();
        scene->DestroyAll();
    }
    m_Active = nullptr;
    if (m_Kept)
        m_Kept->DestroyAll();
    m_Kept.reset();
}

} // namespace engine
