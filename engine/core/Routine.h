#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

class Behaviour;

enum class RoutineWait
{
    None,
    NextFrame,
    Seconds,
    Realtime,
    EndOfFrame,
    FixedUpdate,
    Until,
};

// The scheduler's record of one running routine (and the nested routines it awaits).
struct RoutineState
{
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf; // the innermost coroutine, resumed when the wait is over
    RoutineWait wait = RoutineWait::None;
    double wakeAt = 0.0;
    long long registeredFrame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Lets the owner stop a routine it started; reads as finished once the routine is done.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}
    bool IsRunning() const
    {
        auto state = m_State.lock();
        return state && !state->finished && !state->stopped;
    }
    std::shared_ptr<RoutineState> State() const { return m_State.lock(); }

private:
    std::weak_ptr<RoutineState> m_State;
};

// A C++20 coroutine that a behaviour runs over frames: co_await NextFrame(), WaitSeconds(s),
// WaitRealtime(s), WaitEndOfFrame(), WaitFixedUpdate(), WaitUntil(pred), another Routine, or the
// RoutineHandle of a routine started elsewhere.
class Routine
{
public:
    struct promise_type
    {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept
            {
                promise_type& promise = self.promise();
                if (promise.continuation)
                {
                    promise.state->leaf = promise.continuation;
                    return promise.continuation;
                }
                promise.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    // Awaiting a routine runs it nested: the caller goes on when it has finished.
    bool await_ready() const noexcept { return !m_Handle || m_Handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept
    {
        promise_type& child = m_Handle.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->leaf = m_Handle;
        return m_Handle;
    }
    void await_resume() const
    {
        if (m_Handle && m_Handle.promise().error)
            std::rethrow_exception(m_Handle.promise().error);
    }

    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    Handle m_Handle;
};

namespace detail
{
// Registers the wait with the routine's state and suspends.
struct WaitAwaiter
{
    RoutineWait kind;
    double amount = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
} // namespace detail

inline detail::WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0.0, {}}; }
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {RoutineWait::Seconds, seconds, {}}; }
inline detail::WaitAwaiter WaitRealtime(float seconds) { return {RoutineWait::Realtime, seconds, {}}; }
inline detail::WaitAwaiter WaitEndOfFrame() { return {RoutineWait::EndOfFrame, 0.0, {}}; }
inline detail::WaitAwaiter WaitFixedUpdate() { return {RoutineWait::FixedUpdate, 0.0, {}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    return {RoutineWait::Until, 0.0, std::move(predicate)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate)
{
    return {RoutineWait::Until, 0.0, [p = std::move(predicate)] { return !p(); }};
}
// Waits for a routine that was started on its own.
inline detail::WaitAwaiter WaitFor(RoutineHandle handle)
{
    return {RoutineWait::Until, 0.0, [handle] { return !handle.IsRunning(); }};
}

} // namespace engine
