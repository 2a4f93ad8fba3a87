#pragma once
#include "engine/jobs/JobHandle.h"

#include <functional>

namespace engine
{

// The worker pool: (cores - 1) threads, at least one, started on first use.
// Jobs are scheduled and completed on the main thread; only their bodies run on workers.
// Whatever a job reads or writes must stay alive and unchanged by the main thread until its
// handle has completed (see docs/physics-audio-jobs.md).
class JobSystem
{
public:
    // One work item, run on a worker once `dependency` has completed.
    static JobHandle Schedule(std::function<void()> work, const JobHandle& dependency = {});

    // Calls perIndex(i) for every i in [0, length), split into batches of `batchSize`
    // indices that run on the workers in parallel once `dependency` has completed.
    template <class PerIndex>
    static JobHandle ScheduleParallelFor(int length, int batchSize, PerIndex perIndex,
                                         const JobHandle& dependency = {})
    {
        return ScheduleBatches(length, batchSize, [perIndex](int begin, int end) {
            for (int i = begin; i < end; ++i)
                perIndex(i);
        }, dependency);
    }

    static int WorkerCount();

    // When on, a job asked `JobHandle::IsCompleted` is finished there and then (the caller helps
    // with it) instead of whenever the workers get to it. A run of fixed frame times then sees
    // every result on the same frame whatever the machine's load, so a seeded headless run
    // repeats frame for frame. Off by default: a windowed game polls without waiting.
    static void SetCompleteOnPoll(bool on);
    static bool CompletesOnPoll();

    // Runs one queued work item on the calling thread; false when none is queued.
    static bool RunOneQueued();

private:
    static JobHandle ScheduleBatches(int length, int batchSize, std::function<void(int, int)> batch,
                                     const JobHandle& dependency);
};

} // namespace engine
