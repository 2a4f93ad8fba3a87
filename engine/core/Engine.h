#pragma once
#include "engine/core/FramePhase.h"
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"

#include <array>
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

    using Hook = std::function<void()>;
    // Lower order runs first within a phase. Returns a token for RemovePhaseHook.
    int AddPhaseHook(FramePhase phase, Hook hook, int order = 0);
    void RemovePhaseHook(int token);

    template <class T> T& Service()
    {
        auto it = m_Services.find(std::type_index(typeid(T)));
        if (it != m_Services.end())
            return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        m_Services.emplace(std::type_index(typeid(T)), std::move(service));
        m_ServiceOrder.push_back(&ref);
        return ref;
    }
    template <class T> T* FindService()
    {
        auto it = m_Services.find(std::type_index(typeid(T)));
        return it == m_Services.end() ? nullptr : static_cast<T*>(it->second.get());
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

    struct HookEntry
    {
        int token;
        int order;
        Hook hook;
    };
    std::array<std::vector<HookEntry>, size_t(FramePhase::Count)> m_Hooks;
    int m_NextHookToken = 1;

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
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> m_Services;
    std::vector<EngineService*> m_ServiceOrder;
    double m_FixedAccumulator = 0.0;
    bool m_QuitRequested = false;
    bool m_Paused = false;
    Engine* m_Previous = nullptr;
};

} // namespace engine
