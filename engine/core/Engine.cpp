/*
 * Drives the game loop: Tick sets the clocks, then runs fixed steps, scene and loading work,
 * starts, updates, routines, late updates, rendering and destruction in a fixed order. Active
 * behaviours sit in m_Active by slot; unregistering leaves a null hole that Tick closes at its
 * end, so index loops stay valid while game code changes the list. Routines are resumed by what
 * they wait for, and finished or stopped ones are freed at the end of the frame. Engines nest: the
 * newest is current, and destroying it brings back the one before.
 */
#include "engine/core/Engine.h"

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
Engine* g_Current = nullptr;
// Counts the steps of all engines together. Routines store it and later test whether it has grown,
// so its starting value does not matter.
long long g_FixedStepCount = 0;
// Floating sums of frame times land a hair short of round wake-up times.
constexpr double kTimeSlack = 1e-6;
} // namespace

Engine::Engine() : m_Previous(g_Current)
{
    g_Current = this;
    Time::Reset();
    m_Scenes = std::make_unique<SceneManager>();
}

// The order matters: objects go first, while routines and services still exist, then the routines,
// then the services. g_Current is restored last, so destructors run on the way can still reach
// this engine.
Engine::~Engine()
{
    m_Scenes->DestroyEverything();
    // A coroutine may be destroyed only while suspended, so a running one is skipped.
    for (auto& state : m_Routines)
        if (state->root && !state->running)
            state->root.destroy();
    m_Routines.clear();
    DestroyServices();
    m_Scenes.reset();
    g_Current = m_Previous;
}

Engine& Engine::Current()
{
    if (!g_Current)
    {
        Debug::LogError("No engine exists; create an engine::Engine first");
        std::abort();
    }
    return *g_Current;
}

bool Engine::HasCurrent() { return g_Current != nullptr; }

// A component is named by its object and type, as in "Door (AudioSource)"; a null context is shown
// as "?".
void Engine::LogException(const Object* context, const char* what, const char* message)
{
    std::string name = context ? context->Name() : std::string("?");
    if (auto* component = dynamic_cast<const Component*>(context); component && component->GetGameObject())
        name = component->GetGameObject()->Name() + " (" + std::string(component->TypeName()) + ")";
    Debug::LogError("Exception in " + std::string(what) + " of " + name + ": " + message);
}

void Engine::DestroyServices()
{
    // Last made, first destroyed. A service's destructor may still find the ones made before it
    // (a destroyed one reads as missing), and may even make one, which goes next.
    while (!m_Services.empty())
    {
        // Taken off the list and out of the type map before it is destroyed at the end of this
        // pass, so its destructor can look up or add services while both containers are
        // consistent.
        std::unique_ptr<EngineService> last = std::move(m_Services.back());
        m_Services.pop_back();
        const EngineService& service = *last;
        m_ServiceByType.erase(std::type_index(typeid(service))); // Service<T> makes exactly a T
    }
}

PhaseHook Engine::AddScopedPhaseHook(FramePhase phase, Hook hook, int order)
{
    return PhaseHook(m_Hooks, m_Hooks->Add(phase, std::move(hook), order));
}

void Engine::AddPhaseHook(FramePhase phase, Hook hook, int order)
{
    m_Hooks->Add(phase, std::move(hook), order);
}

void Engine::RunHooks(FramePhase phase)
{
    // A copy, so hooks may add or remove hooks.
    std::vector<detail::PhaseHookTable::Entry> hooks = m_Hooks->phases[size_t(phase)];
    // A hook removed by an earlier one still runs in this pass, and an added one waits until the
    // phase runs again.
    for (const auto& entry : hooks)
        SafeCall(nullptr, "a frame hook", entry.hook);
}

void Engine::RegisterActive(Behaviour* behaviour)
{
    if (behaviour->m_UpdateSlot >= 0)
        return;
    behaviour->m_UpdateSlot = int(m_Active.size());
    m_Active.push_back(behaviour);
}

void Engine::UnregisterActive(Behaviour* behaviour)
{
    if (behaviour->m_UpdateSlot < 0)
        return;
    // Erasing here would shift the slots of the later behaviours, perhaps in the middle of an
    // update loop. The hole is not reused; registering again appends at the end.
    m_Active[size_t(behaviour->m_UpdateSlot)] = nullptr;
    behaviour->m_UpdateSlot = -1;
    m_ActiveHasHoles = true;
}

// The flag keeps a behaviour from being queued twice when it is enabled repeatedly before its
// Start.
void Engine::QueueStart(Behaviour* behaviour)
{
    if (behaviour->m_StartQueued)
        return;
    behaviour->m_StartQueued = true;
    m_StartQueue.emplace_back(behaviour);
}

void Engine::RunStarts()
{
    // Starts may enable more behaviours; those start in this pass too.
    for (size_t i = 0; i < m_StartQueue.size(); ++i)
    {
        Behaviour* behaviour = m_StartQueue[i].Get();
        if (!behaviour)
            continue;
        // Cleared before the checks, so a behaviour that was disabled before its Start can be
        // queued again when it is next enabled.
        behaviour->m_StartQueued = false;
        if (!behaviour->m_Active || behaviour->m_Started)
            continue;
        // Set before the call, so Start is not repeated even if it throws.
        behaviour->m_Started = true;
        SafeCall(behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
    m_StartQueue.clear();
}

void Engine::RunFixedStep()
{
    Time::s_InFixedStep = true;
    Time::s_FixedTime += Time::s_FixedDeltaTime;
    // Counted before any game code of the step runs. A wait begun during step 7 therefore stores
    // 7, fails the "less than" test at the end of that step, and resumes in step 8.
    ++g_FixedStepCount;
    RunStarts();
    // The count is taken before the loop, so behaviours registered by a FixedUpdate are left for a
    // later pass.
    for (size_t i = 0, n = m_Active.size(); i < n; ++i)
        if (Behaviour* behaviour = m_Active[i]; behaviour && behaviour->m_Started)
            SafeCall(behaviour, "FixedUpdate", [behaviour] { behaviour->FixedUpdate(); });
    RunHooks(FramePhase::FixedUpdate);
    ResumeRoutines(RoutineWait::FixedUpdate);
    Time::s_InFixedStep = false;
}

void Engine::Tick(float deltaTime)
{
    if (deltaTime < 0.f)
        deltaTime = 0.f;
    // Only scaled game time is capped. After a long stall the unscaled clock still moves by the
    // whole frame, while fixed steps and Update see at most the maximum.
    float clamped = std::min(deltaTime, Time::s_MaximumDeltaTime);
    ++Time::s_FrameCount;
    Time::s_UnscaledDeltaTime = deltaTime;
    Time::s_DeltaTime = clamped * Time::s_TimeScale;
    Time::s_SmoothDeltaTime = Time::s_SmoothDeltaTime * 0.8f + Time::s_DeltaTime * 0.2f;
    Time::s_UnscaledTime += deltaTime;
    Time::s_Time += Time::s_DeltaTime;

    RunHooks(FramePhase::Input);

    m_FixedAccumulator += Time::s_DeltaTime;
    // With a step of 0.02 and a delta of 0.05, two steps run and 0.01 is carried to the next
    // frame. The test for a positive step keeps a zero step from looping forever.
    while (m_FixedAccumulator + kTimeSlack >= Time::s_FixedDeltaTime && Time::s_FixedDeltaTime > 0.f)
    {
        m_FixedAccumulator -= Time::s_FixedDeltaTime;
        RunFixedStep();
    }

    m_Scenes->Advance();
    Resources::PumpAsync();
    // Runs after the scene and loading work, so behaviours enabled there get Start before their
    // first Update in this same frame. Those enabled during Update are not started yet and are
    // skipped by LateUpdate too.
    RunStarts();
    for (size_t i = 0, n = m_Active.size(); i < n; ++i)
        if (Behaviour* behaviour = m_Active[i]; behaviour && behaviour->m_Started)
            SafeCall(behaviour, "Update", [behaviour] { behaviour->Update(); });
    RunHooks(FramePhase::Update);

    ResumeRoutines(RoutineWait::NextFrame);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);

    for (size_t i = 0, n = m_Active.size(); i < n; ++i)
        if (Behaviour* behaviour = m_Active[i]; behaviour && behaviour->m_Started)
            SafeCall(behaviour, "LateUpdate", [behaviour] { behaviour->LateUpdate(); });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::LateTweens);

    RunHooks(FramePhase::Render);

    m_ResumingEndOfFrame = true;
    ResumeRoutines(RoutineWait::EndOfFrame);
    m_ResumingEndOfFrame = false;
    RunHooks(FramePhase::EndOfFrame);
    // Comes before CollectRoutines, so routines stopped while objects are destroyed are freed in
    // the same frame.
    ProcessDestroys();
    CollectRoutines();

    if (m_ActiveHasHoles)
    {
        // The update loops are over by now, so the list can be packed. Erasing moves behaviours
        // down, so each slot is numbered again to match its index.
        std::erase(m_Active, nullptr);
        for (size_t i = 0; i < m_Active.size(); ++i)
            m_Active[i]->m_UpdateSlot = int(i);
        m_ActiveHasHoles = false;
    }
}

// Takes the coroutine over from `routine` and runs it at once up to its first wait, before the
// handle is returned. The promise keeps a plain pointer to the state, which the shared pointer in
// m_Routines keeps alive. An empty routine gives an empty handle.
RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine)
{
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    m_Routines.push_back(state);
    ResumeRoutine(*state);
    return RoutineHandle(state);
}

void Engine::ResumeRoutine(RoutineState& state)
{
    // The old wait is cleared before resuming because the routine sets its next one during
    // resume(); clearing it afterwards would lose that one.
    state.wait = RoutineWait::None;
    state.until = nullptr;
    // While this is set, ResumeRoutines does not enter the routine again and CollectRoutines does
    // not destroy it.
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.finished)
    {
        // An exception that ended the routine is kept in the root's promise. It is logged here and
        // does not reach the frame loop.
        auto root = Routine::Handle::from_address(state.root.address());
        if (std::exception_ptr error = root.promise().error)
        {
            try
            {
                std::rethrow_exception(error);
            }
            catch (const std::exception& e)
            {
                LogException(state.owner, "a routine", e.what());
            }
            catch (...)
            {
                LogException(state.owner, "a routine", "unknown exception");
            }
        }
    }
}

void Engine::ResumeRoutines(RoutineWait kind)
{
    long long frame = Time::s_FrameCount;
    // Routines started during this pass lie beyond the count and are not looked at until a later
    // one.
    size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i)
    {
        // A copy of the shared pointer, since a resumed routine may start others and make the
        // vector reallocate.
        std::shared_ptr<RoutineState> state = m_Routines[i];
        if (state->finished || state->stopped || state->running)
            continue;
        bool ready = false;
        switch (state->wait)
        {
        case RoutineWait::NextFrame:
            ready = kind == RoutineWait::NextFrame && state->registeredFrame < frame;
            break;
        case RoutineWait::Seconds:
            // A wait begun in frame 10 resumes in frame 11 at the earliest, even for 0 seconds.
            ready = kind == RoutineWait::NextFrame && state->registeredFrame < frame &&
                    Time::s_Time + kTimeSlack >= state->wakeAt;
            break;
        case RoutineWait::Realtime:
            ready = kind == RoutineWait::NextFrame && state->registeredFrame < frame &&
                    Time::s_UnscaledTime + kTimeSlack >= state->wakeAt;
            break;
        case RoutineWait::Until:
            // There is no frame test here, so a condition set up during Update can be checked, and
            // met, in the same frame.
            ready = kind == RoutineWait::NextFrame && state->until && state->until();
            break;
        case RoutineWait::EndOfFrame:
            ready = kind == RoutineWait::EndOfFrame && state->registeredFrame <= frame;
            break;
        case RoutineWait::FixedUpdate:
            ready = kind == RoutineWait::FixedUpdate && state->registeredFrame < g_FixedStepCount;
            break;
        case RoutineWait::None:
            break;
        }
        if (ready)
            ResumeRoutine(*state);
    }
}

void Engine::CollectRoutines()
{
    std::erase_if(m_Routines, [](const std::shared_ptr<RoutineState>& state) {
        if (state->running || !(state->finished || state->stopped))
            return false;
        if (state->root)
        {
            state->root.destroy();
            // Cleared so that the coroutine cannot be destroyed a second time through this state,
            // which a RoutineHandle may still share.
            state->root = {};
        }
        state->finished = true;
        return true;
    });
}

// Only marks the routines. One of them may be the caller, and destroying it now would free the
// coroutine frame it is running in.
void Engine::StopRoutines(Behaviour* owner)
{
    for (auto& state : m_Routines)
        if (state->owner == owner)
            state->stopped = true;
}

void Engine::StopRoutine(const RoutineHandle& handle)
{
    if (auto state = handle.State())
        state->stopped = true;
}

void Engine::QueueDestroy(Object* object, float delay)
{
    // The first request wins: a later call with a shorter delay changes nothing.
    if (object->m_DestroyPending)
        return;
    object->m_DestroyPending = true;
    // Measured in scaled time, so the delay stands still while the time scale is 0. A negative
    // delay counts as 0.
    m_Destroys.push_back({Ref<Object>(object), Time::s_Time + std::max(0.f, delay)});
}

void Engine::ProcessDestroys()
{
    // Due objects are collected first and destroyed after the list is settled, because destroying
    // one may queue more and change m_Destroys. Those wait for the next call.
    std::vector<PendingDestroy> due;
    std::erase_if(m_Destroys, [&due](PendingDestroy& entry) {
        if (!entry.object)
            return true;
        if (entry.at <= Time::s_Time + kTimeSlack)
        {
            due.push_back(std::move(entry));
            return true;
        }
        return false;
    });
    for (PendingDestroy& entry : due)
        Object::DestroyImmediate(entry.object.Get());
}

void Engine::SetPaused(bool paused)
{
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    // Handlers may enable or disable behaviours, so a copy of the list is walked.
    std::vector<Behaviour*> active = m_Active;
    for (Behaviour* behaviour : active)
        if (behaviour && behaviour->IsAlive())
            SafeCall(behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
}

// The focus state is not remembered, so behaviours are told on each call, even with an unchanged
// value.
void Engine::SetFocused(bool focused)
{
    std::vector<Behaviour*> active = m_Active;
    for (Behaviour* behaviour : active)
        if (behaviour && behaviour->IsAlive())
            SafeCall(behaviour, "OnApplicationFocus", [&] { behaviour->OnApplicationFocus(focused); });
}

void Engine::Quit()
{
    if (m_QuitRequested)
        return;
    // Set before the handlers run, so one that calls Quit again returns at once and nobody is told
    // twice.
    m_QuitRequested = true;
    std::vector<Behaviour*> active = m_Active;
    for (Behaviour* behaviour : active)
        if (behaviour && behaviour->IsAlive())
            SafeCall(behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
}

void detail::WaitAwaiter::await_suspend(Routine::Handle handle)
{
    RoutineState* state = handle.promise().state;
    if (!state)
    {
        Debug::LogError("A routine waited without being started by a behaviour; it will never resume");
        return;
    }
    Engine& engine = Engine::Current();
    // In nested routines the innermost one is waiting, so it is the one to resume, while the root
    // stays the one to destroy.
    state->leaf = handle;
    state->wait = kind;
    state->registeredFrame = Time::FrameCount();
    switch (kind)
    {
    case RoutineWait::Seconds: state->wakeAt = Time::SecondsAsDouble() + amount; break;
    case RoutineWait::Realtime: state->wakeAt = Time::UnscaledSecondsAsDouble() + amount; break;
    case RoutineWait::Until: state->until = std::move(until); break;
    case RoutineWait::EndOfFrame:
        // A wait begun within the end-of-frame pass of frame 10 stores 11 and is held until frame
        // 11. One begun earlier in frame 10 stores 10 and resumes at the end of that frame.
        if (engine.m_ResumingEndOfFrame)
            state->registeredFrame = Time::FrameCount() + 1;
        break;
    // Replaces the frame number with the step count, which is what ResumeRoutines compares for
    // this kind of wait.
    case RoutineWait::FixedUpdate: state->registeredFrame = g_FixedStepCount; break;
    default: break;
    }
}

} // namespace engine
