/*
 * Counts a job's parts down to zero, then marks it done, wakes waiters and runs the continuations;
 * m_Mutex ensures a continuation is either queued before the done flag is set or run at once.
 */
#include "engine/jobs/JobState.h"

namespace engine
{

void JobState::FinishPart()
{
    if (m_Remaining.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(m_Mutex);
        m_Done.store(true, std::memory_order_release);
        continuations.swap(m_Continuations);
    }
    m_Finished.notify_all();
    // Runs outside the lock, so a continuation can call back into this state without deadlocking.
    for (auto& then : continuations)
        then();
}

void JobState::WhenDone(std::function<void()> then)
{
    {
        std::lock_guard lock(m_Mutex);
        if (!m_Done.load(std::memory_order_relaxed))
        {
            m_Continuations.push_back(std::move(then));
            return;
        }
    }
    then();
}

void JobState::Wait()
{
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return m_Done.load(std::memory_order_relaxed); });
}

} // namespace engine
