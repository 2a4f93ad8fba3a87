#include "engine/jobs/JobHandle.h"

#include "engine/jobs/JobState.h"
#include "engine/jobs/JobSystem.h"

#include <thread>

namespace engine
{
namespace
{
constexpr int kSpinLooks = 200;
}

bool JobHandle::IsCompleted() const
{
    if (!m_State)
        return true;
    if (JobSystem::CompletesOnPoll())
        Complete();
    return m_State->IsDone();
}

void JobHandle::Complete() const
{
    if (!m_State)
        return;
    // Helping with the queue keeps a waiting thread useful and lets a job complete another.
    while (!m_State->IsDone())
    {
        if (JobSystem::RunOneQueued())
            continue;
        // The last parts are running elsewhere: they are usually a few microseconds from done,
        // far less than a sleeping thread takes to be woken, so look again for a while first.
        for (int look = 0; look < kSpinLooks && !m_State->IsDone(); ++look)
            std::this_thread::yield();
        if (!m_State->IsDone())
            m_State->Wait();
        return;
    }
}

JobHandle JobHandle::CombineDependencies(const JobHandle& a, const JobHandle& b)
{
    const JobHandle both[] = {a, b};
    return CombineDependencies(both, 2);
}

JobHandle JobHandle::CombineDependencies(const JobHandle* handles, int count)
{
    // One extra part is finished here, so the combined job cannot complete mid-construction.
    auto state = std::make_shared<JobState>(count + 1);
    for (int i = 0; i < count; ++i)
    {
        if (handles[i].m_State)
            handles[i].m_State->WhenDone([state] { state->FinishPart(); });
        else
            state->FinishPart();
    }
    state->FinishPart();
    return JobHandle(std::move(state));
}

} // namespace engine
