#pragma once
#include "engine/events/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Scene;

enum class LoadSceneMode
{
    Single,
    Additive,
};

// Progress of an asynchronous load or unload; done fires once when it completes.
class AsyncOperation
{
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    // A load stops at 0.9 until activation is allowed, as in the original engine.
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float m_Progress = 0.f;
    bool m_Done = false;
};

// Scenes are built by code: a builder registered under a build index fills a fresh scene.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    static SceneManager& Get();

    void RegisterScene(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const { return m_Builders.count(buildIndex) != 0; }

    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Spread over a few frames; the scene is built on the frame that finishes the load.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    void UnloadScene(Scene& scene);

    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(const std::string& name) const;
    int SceneCount() const { return int(m_Scenes.size()); }
    Scene& GetSceneAt(int index) const { return *m_Scenes[size_t(index)]; }
    // Holds the objects kept across loads.
    Scene& DontDestroyOnLoadScene();

    // Every loaded scene, the kept-objects scene included.
    std::vector<Scene*> AllScenes() const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // Called by the engine once per frame to advance asynchronous operations.
    void Advance();
    void DestroyEverything();

private:
    struct Pending
    {
        std::shared_ptr<AsyncOperation> operation;
        int buildIndex;
        LoadSceneMode mode;
        bool unload;
        int framesLeft;
    };
    struct Registration
    {
        std::string name;
        Builder builder;
    };

    Scene& Build(int buildIndex, LoadSceneMode mode);

    std::map<int, Registration> m_Builders;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_Kept;
    Scene* m_Active = nullptr;
    std::vector<Pending> m_Pending;
};

} // namespace engine
