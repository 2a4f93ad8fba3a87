#pragma once
#include <memory>

namespace engine
{
class JobState;

// A handle on scheduled work. A default handle stands for work that is already done, so it
// can be passed as "no dependency". Copies share the same job.
class JobHandle
{
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<JobState> state) : m_State(std::move(state)) {}

    // The job and everything it depended on has finished. Non-blocking, unless
    // JobSystem::SetCompleteOnPoll is on: then it finishes the job first.
    bool IsCompleted() const;
    // Blocks until the job has finished; the calling thread runs queued jobs meanwhile.
    void Complete() const;

    // A handle that completes when both (or all) given handles have completed.
    static JobHandle CombineDependencies(const JobHandle& a, const JobHandle& b);
    static JobHandle CombineDependencies(const JobHandle* handles, int count);

    const std::shared_ptr<JobState>& State() const { return m_State; }

private:
    std::shared_ptr<JobState> m_State;
};

} // namespace engine
