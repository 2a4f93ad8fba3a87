/*
 * Checks job ordering, completion and parallel loops, then the buffer that lends its memory to
 * jobs. Tests schedule lambdas that capture locals by reference, so each such job has to finish
 * before its test returns. Where a test needs a job to be provably unfinished, it blocks the
 * worker on a flag and opens it later from another thread. Results are read after Complete or a
 * successful poll, which is what makes plain reads of job output valid.
 */
#include "engine/jobs/JobSystem.h"
#include "engine/jobs/SharedBuffer.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace
{
// Holds a job on its worker until the test opens it, so "still pending" is certain.
struct Gate
{
    // Atomic because the test writes it while a worker spins on it; a plain bool would be a data
    // race and the loop might never see the change.
    std::atomic<bool> open{false};
    void Wait() const
    {
        while (!open.load())
            std::this_thread::yield();
    }
};

// Records the order in which jobs ran. Jobs may append from different workers, hence the lock; the
// tests read the vector directly once the jobs that write to it have completed.
struct OrderLog
{
    std::mutex mutex;
    std::vector<char> order;
    void Add(char c)
    {
        std::lock_guard lock(mutex);
        order.push_back(c);
    }
};
} // namespace

TEST(JobSystem, PoolHasAtLeastOneWorkerAndLeavesACoreToTheMainThread)
{
    const int cores = int(std::thread::hardware_concurrency());
    EXPECT_GE(JobSystem::WorkerCount(), 1);
    // hardware_concurrency may return 0 when the count is unknown; max then turns -1 into 1. With
    // 8 cores the pool has 7 workers, and with 1 core it still has 1.
    EXPECT_EQ(JobSystem::WorkerCount(), std::max(1, cores - 1));
}

TEST(JobSystem, DependentJobWaitsForItsDependency)
{
    Gate gate;
    OrderLog log;
    JobHandle first = JobSystem::Schedule([&] {
        gate.Wait();
        log.Add('a');
    });
    JobHandle second = JobSystem::Schedule([&] { log.Add('b'); }, first);

    // Both checks must come before the gate opens. The first job cannot pass Wait, so neither
    // result depends on timing.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    gate.open = true;
    // Completing only the second job is enough, since it cannot run until the first has finished.
    second.Complete();

    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(log.order, (std::vector<char>{'a', 'b'}));
}

TEST(JobSystem, CompletingOnPollFinishesAPolledJobButSchedulingNeverWaits)
{
    // The setting is shared by the whole job system, so the destructor turns it off again however
    // the test ends. Left on, it would change what IsCompleted does in later tests, some of which
    // expect false from a blocked job.
    struct PollSetting
    {
        PollSetting() { JobSystem::SetCompleteOnPoll(true); }
        ~PollSetting() { JobSystem::SetCompleteOnPoll(false); }
    } on;
    // Scheduling behind a blocked job returns at once: only a poll waits.
    Gate gate;
    std::atomic<int> done{0};
    JobHandle blocked = JobSystem::Schedule([&] { gate.Wait(); });
    JobHandle behind = JobSystem::Schedule([&] { ++done; }, blocked);
    // Reaching this line already proves that Schedule did not wait: the gate is still shut, so
    // waiting would hang here.
    EXPECT_EQ(done.load(), 0);
    gate.open = true;
    // A slow job is finished by the first poll, however busy the workers are.
    JobHandle slow = JobSystem::Schedule([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done += 10;
    });
    // With the setting on, IsCompleted waits for the job instead of just reporting its state, so
    // the 20 ms sleep cannot make this fail.
    EXPECT_TRUE(slow.IsCompleted());
    EXPECT_TRUE(behind.IsCompleted());
    // 1 from the job behind the gate plus 10 from the slow one.
    EXPECT_EQ(done.load(), 11);
}

TEST(JobSystem, CombinedDependenciesWaitForEveryInput)
{
    Gate gateA, gateB;
    OrderLog log;
    JobHandle a = JobSystem::Schedule([&] { gateA.Wait(); log.Add('a'); });
    JobHandle b = JobSystem::Schedule([&] { gateB.Wait(); log.Add('b'); });
    JobHandle c = JobSystem::Schedule([&] { log.Add('c'); }, JobHandle::CombineDependencies(a, b));

    gateA.open = true;
    // Not a.Complete(): the waiting thread could pick up b, whose gate is still shut.
    while (!a.IsCompleted())
        std::this_thread::yield();
    // One finished input is not enough: b is still held by its own gate, so the combined handle
    // stays pending.
    EXPECT_FALSE(c.IsCompleted());
    gateB.open = true;
    c.Complete();

    ASSERT_EQ(log.order.size(), 3u);
    EXPECT_EQ(log.order.back(), 'c');
}

TEST(JobSystem, DefaultAndCombinedEmptyHandlesAreComplete)
{
    JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    none.Complete();
    EXPECT_TRUE(JobHandle::CombineDependencies(none, none).IsCompleted());
    EXPECT_TRUE(JobHandle::CombineDependencies(nullptr, 0).IsCompleted());
}

TEST(JobSystem, ParallelForVisitsEveryIndexOnceAndSums)
{
    struct Case
    {
        int length;
        int batch;
    };
    // The sizes cover uneven splits and extremes: 1000 in batches of 7 leaves a last batch of 6, 3
    // items fit in one batch of 512, and length 0 must complete without calling the body.
    for (const Case c : {Case{100000, 512}, Case{100000, 1}, Case{1000, 7}, Case{3, 512}, Case{1, 1}, Case{0, 64}})
    {
        std::vector<int> values(size_t(c.length));
        std::iota(values.begin(), values.end(), 1);
        std::vector<std::atomic<int>> visits(size_t(c.length));
        std::atomic<long long> sum{0};
        JobHandle job = JobSystem::ScheduleParallelFor(c.length, c.batch, [&](int i) {
            visits[size_t(i)].fetch_add(1);
            sum.fetch_add(values[size_t(i)]);
        });
        job.Complete();

        // Widened to long long before multiplying: for 100000 the sum is 5000050000, which does
        // not fit in 32 bits.
        const long long n = c.length;
        EXPECT_EQ(sum.load(), n * (n + 1) / 2) << "length " << c.length << " batch " << c.batch;
        for (const auto& v : visits)
            ASSERT_EQ(v.load(), 1) << "length " << c.length << " batch " << c.batch;
    }
}

TEST(JobSystem, ChainedParallelForsRunInRequestOrder)
{
    // Each pass reads what the previous pass wrote, as back-to-back texture blends do.
    std::vector<int> data(4096, 0);
    JobHandle previous;
    // Doubling and then adding the pass number gives a different result if passes swap or overlap.
    // In order the value goes 0, 1, 4, 11, 26, 57, 120, 247.
    for (int pass = 0; pass < 8; ++pass)
        previous = JobSystem::ScheduleParallelFor(int(data.size()), 512,
                                                  [&data, pass](int i) { data[size_t(i)] = data[size_t(i)] * 2 + pass; },
                                                  previous);
    previous.Complete();

    int expected = 0;
    for (int pass = 0; pass < 8; ++pass)
        expected = expected * 2 + pass;
    for (int value : data)
        ASSERT_EQ(value, expected);
}

TEST(JobSystem, BadWorkIsLoggedAndStillCompletes)
{
    LogCapture log;
    std::atomic<bool> ran{false};
    // The exception must not escape the worker or strand the dependent job: it ends up as an error
    // line, and the handle still counts as completed.
    JobHandle failing = JobSystem::Schedule([] { throw std::runtime_error("bad pixel data"); });
    JobHandle after = JobSystem::Schedule([&] { ran = true; }, failing);
    after.Complete();
    EXPECT_TRUE(failing.IsCompleted());
    EXPECT_TRUE(ran.load());
    EXPECT_TRUE(log.Contains(LogType::Error, "bad pixel data"));

    std::atomic<int> visited{0};
    // A batch size of 0 is reported and replaced by a usable one, so both indices still run.
    JobSystem::ScheduleParallelFor(2, 0, [&](int) { visited.fetch_add(1); }).Complete();
    EXPECT_EQ(visited.load(), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "batch size 0"));
}

TEST(SharedBuffer, IsZeroFilledAndDisposesOnce)
{
    SharedBuffer<float> buffer(16);
    ASSERT_TRUE(buffer.IsCreated());
    for (float v : buffer.Read())
        EXPECT_EQ(v, 0.f);
    buffer.Dispose();
    // A second Dispose has no effect, so owners need not track whether the buffer was already
    // released.
    buffer.Dispose();
    EXPECT_FALSE(buffer.IsCreated());
    EXPECT_EQ(buffer.Length(), 0u);
}

TEST(SharedBuffer, MainThreadAccessDuringAPendingJobWaitsForTheJob)
{
    // The job only finishes once the main thread has broken the rule (the error line is
    // logged), so the write below provably overlaps a pending job.
    std::atomic<bool> ruleBroken{false};
    const int token = Debug::AddListener([&](LogType type, std::string_view) {
        if (type == LogType::Error)
            ruleBroken = true;
    });
    LogCapture log;

    SharedBuffer<int> counter(1);
    std::span<int> view = counter.JobView();
    // Lending ties the job's handle to the buffer. That is how a later Write, Read or Dispose
    // knows there is a job to wait for.
    counter.LendTo(JobSystem::Schedule([view, &ruleBroken] {
        while (!ruleBroken.load())
            std::this_thread::yield();
        view[0] = 42;
    }));

    // Write logs the error first, which lets the job leave its loop, and then waits for it.
    // Waiting before logging would deadlock this test.
    std::span<int> written = counter.Write();
    EXPECT_EQ(written[0], 42) << "the job's result must be in place before the main thread writes";
    written[0] = 7;
    EXPECT_EQ(counter.Read()[0], 7);
    // Just one error: Write already completed the job, so the Read after it finds nothing pending.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // The listener refers to the local flag, so it has to go before the flag does.
    Debug::RemoveListener(token);
}

TEST(SharedBuffer, DisposeCompletesTheBorrowingJobFirst)
{
    Gate gate;
    std::atomic<bool> finished{false};
    SharedBuffer<int> buffer(1024);
    std::span<int> view = buffer.JobView();
    JobHandle job = JobSystem::Schedule([view, &gate, &finished] {
        gate.Wait();
        for (int& v : view)
            v = 1;
        finished = true;
    });
    buffer.LendTo(job);
    // Dispose blocks this thread until the job ends, so the gate has to be opened from another
    // one.
    std::thread opener([&] { gate.open = true; });
    // The job writes through a raw span. Releasing the memory before it finished would leave that
    // span dangling.
    buffer.Dispose();
    opener.join();
    EXPECT_TRUE(finished.load());
    EXPECT_TRUE(job.IsCompleted());
}
