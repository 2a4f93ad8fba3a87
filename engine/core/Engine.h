#pragma once
#include "engine/core/FramePhase.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine
{

class Behaviour;
class Object;
class SceneManager;

// A per-engine facility (tween manager, physics world, audio mixer...), made on first use and
// destroyed with the engine, after the scenes.
class EngineService
{
public:
    virtual ~EngineService() = default;
};

// Owns the frame: one Tick runs input, fixed steps, Update, routines, tweens, LateUpdate,
// rendering and the end of the frame, in that order. One engine is current at a time.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Tick(float deltaTime);

    // Frame hooks: each runs in its phase, lower order first. Note: a phase runs the hooks it had
    // when it began, so one added during it runs from the next time.
    using Hook = std::function<void()>;
    // The hook lasts as long as the returned handle; whoever captures an object in the hook keeps
    // the handle beside it.
    [[nodiscard]] PhaseHook AddScopedPhaseHook(FramePhase phase, Hook hook, int order = 0);
    // The hook lasts as long as the engine: only for a hook whose captures outlive the engine.
    void AddPhaseHook(FramePhase phase, Hook hook, int order = 0);

    // Services: made on first use, destroyed with the engine, last made first.
    template <class T> T& Service()
    {
        if (T* found = FindService<T>())
            return *found;
        auto service = std::make_unique<T>();
        T& made = *service;
        // Keyed after it is made: a service made by its constructor comes first in the order.
        m_ServiceByType.emplace(std::type_index(typeid(T)), service.get());
        m_Services.push_back(std::move(service));
        return made;
    }
    template <class T> T* FindService()
    {
        auto it = m_ServiceByType.find(std::type_index(typeid(T)));
        return it == m_ServiceByType.end() ? nullptr : static_cast<T*>(it->second);
    }

    SceneManager& Scenes() { return *m_Scenes; }

    // Application events, sent to every active behaviour; a pause is sent only when it changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    void SetFocused(bool focused);
    void Quit();
    bool QuitRequested() const { return m_QuitRequested; }
    void ClearQuitRequest() { m_QuitRequested = false; }

    // Runs a behaviour's callback; an exception is logged with the object's name and the frame
    // goes on.
    template <class F> static void SafeCall(const Object* context, const char* what, F&& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            LogException(context, what, error.what());
        }
        catch (...)
        {
            LogException(context, what, "unknown exception");
        }
    }
    static void LogException(const Object* context, const char* what, const char* message);

private:
    friend class Behaviour;
    friend class Object;
    friend class GameObject;
    friend struct detail::WaitAwaiter;

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunFixedStep();
    void ResumeRoutines(RoutineWait kind);
    void ResumeRoutine(RoutineState& state);
    void ProcessDestroys();
    void CollectRoutines();

    void RegisterActive(Behaviour* behaviour);
    void UnregisterActive(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutines(Behaviour* owner);
    void StopRoutine(const RoutineHandle& handle);
    void QueueDestroy(Object* object, float delay);

    void DestroyServices();

    std::shared_ptr<detail::PhaseHookTable> m_Hooks = std::make_shared<detail::PhaseHookTable>();

    std::vector<Behaviour*> m_Active; // null slots are compacted after each pass
    bool m_ActiveHasHoles = false;
    std::vector<Ref<Behaviour>> m_StartQueue;
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    bool m_ResumingEndOfFrame = false;

    struct PendingDestroy
    {
        Ref<Object> object;
        double at;
    };
    std::vector<PendingDestroy> m_Destroys;

    std::unique_ptr<SceneManager> m_Scenes;
    std::vector<std::unique_ptr<EngineService>> m_Services; // in the order they were made
    std::unordered_map<std::type_index, EngineService*> m_ServiceByType;
    double m_FixedAccumulator = 0.0;
    bool m_QuitRequested = false;
    bool m_Paused = false;
    Engine* m_Previous = nullptr;
};

} // namespace engine
