#include "engine/jobs/JobSystem.h"

#include "engine/jobs/JobState.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{
namespace
{
constexpr int kBatchesPerRunner = 128;
std::atomic<bool> g_CompleteOnPoll{false};

class WorkerPool
{
public:
    WorkerPool()
    {
        const int cores = int(std::thread::hardware_concurrency());
        const int count = std::max(1, cores - 1);
        for (int i = 0; i < count; ++i)
            m_Threads.emplace_back([this] { WorkLoop(); });
    }

    ~WorkerPool()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        for (auto& thread : m_Threads)
            thread.join();
    }

    int Count() const { return int(m_Threads.size()); }

    void Push(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Queue.push_back(std::move(task));
        }
        m_Wake.notify_one();
    }

    void PushMany(std::vector<std::function<void()>>& tasks)
    {
        {
            std::lock_guard lock(m_Mutex);
            for (auto& task : tasks)
                m_Queue.push_back(std::move(task));
        }
        // One worker woken per task: the rest would only find the queue empty.
        if (tasks.size() >= m_Threads.size())
            m_Wake.notify_all();
        else
            for (size_t i = 0; i < tasks.size(); ++i)
                m_Wake.notify_one();
    }

    bool TryRunOne()
    {
        std::function<void()> task;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Queue.empty())
                return false;
            task = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        task();
        return true;
    }

private:
    void WorkLoop()
    {
        for (;;)
        {
            std::function<void()> task;
            {
                std::unique_lock lock(m_Mutex);
                // Drains the queue before stopping, so no handle is left pending forever.
                m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
                if (m_Queue.empty())
                    return;
                task = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            task();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
    std::vector<std::thread> m_Threads;
    bool m_Stopping = false;
};

WorkerPool& Pool()
{
    static WorkerPool pool;
    return pool;
}

// A failing job must still complete its handle, or the main thread would wait forever.
void RunGuarded(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("job failed: ") + e.what());
    }
    catch (...)
    {
        Debug::LogError("job failed with an unknown exception");
    }
}
} // namespace

JobHandle JobSystem::Schedule(std::function<void()> work, const JobHandle& dependency)
{
    auto state = std::make_shared<JobState>(1);
    auto task = [state, work = std::move(work)] {
        RunGuarded(work);
        state->FinishPart();
    };
    // A dependency is looked at, not waited for, whatever the poll setting.
    if (!dependency.State() || dependency.State()->IsDone())
        Pool().Push(std::move(task));
    else
        dependency.State()->WhenDone([task = std::move(task)]() mutable { Pool().Push(std::move(task)); });
    return JobHandle(std::move(state));
}

JobHandle JobSystem::ScheduleBatches(int length, int batchSize, std::function<void(int, int)> batch,
                                     const JobHandle& dependency)
{
    if (batchSize < 1)
    {
        Debug::LogWarning("parallel-for batch size " + std::to_string(batchSize) + " is below 1; using 1");
        batchSize = 1;
    }
    length = std::max(0, length);
    const int batches = (length + batchSize - 1) / batchSize;
    if (batches == 0)
        return Schedule([] {}, dependency);

    auto state = std::make_shared<JobState>(batches);
    auto body = std::make_shared<const std::function<void(int, int)>>(std::move(batch));
    // A few runners, each taking the next batch until none is left, rather than a queued task per
    // batch: many small batches then cost one claim each instead of a queue round trip.
    auto next = std::make_shared<std::atomic<int>>(0);
    // Waking a worker costs more than a few small batches: a runner for every 128 batches at
    // the most (the waiting thread is one of them).
    const int runners =
        std::min({batches, WorkerCount() + 1, (batches + kBatchesPerRunner - 1) / kBatchesPerRunner});
    auto enqueue = [state, body, next, length, batchSize, batches, runners] {
        std::vector<std::function<void()>> tasks;
        tasks.reserve(size_t(runners));
        for (int r = 0; r < runners; ++r)
            tasks.emplace_back([state, body, next, length, batchSize, batches] {
                for (int claimed = next->fetch_add(1); claimed < batches; claimed = next->fetch_add(1))
                {
                    const int begin = claimed * batchSize, end = std::min(length, begin + batchSize);
                    RunGuarded([&] { (*body)(begin, end); });
                    state->FinishPart();
                }
            });
        Pool().PushMany(tasks);
    };
    if (!dependency.State() || dependency.State()->IsDone())
        enqueue();
    else
        dependency.State()->WhenDone(std::move(enqueue));
    return JobHandle(std::move(state));
}

int JobSystem::WorkerCount() { return Pool().Count(); }

void JobSystem::SetCompleteOnPoll(bool on) { g_CompleteOnPoll.store(on, std::memory_order_relaxed); }

bool JobSystem::CompletesOnPoll() { return g_CompleteOnPoll.load(std::memory_order_relaxed); }

bool JobSystem::RunOneQueued() { return Pool().TryRunOne(); }

} // namespace engine
