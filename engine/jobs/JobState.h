#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine
{

// Completion state shared by a job's handles and its batches. Internal to the job system.
class JobState
{
public:
    explicit JobState(int parts) : m_Remaining(parts) {}

    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    // One part (a batch, or a dependency of a combined handle) has finished; the last one
    // marks the job done, wakes waiters and releases the jobs that waited on it.
    void FinishPart();
    // Runs `then` at once when the job is done, else when it becomes done.
    void WhenDone(std::function<void()> then);
    void Wait();

private:
    std::atomic<int> m_Remaining;
    std::atomic<bool> m_Done{false};
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    std::vector<std::function<void()>> m_Continuations;
};

} // namespace engine
