#pragma once
#include <memory>

namespace QuorvelStudios::Suite
{

// A module's start-up work: done at once, or later by whoever calls Complete. Copies share one
// state, so the suite core can wait on the copy it was handed.
class QuorvelTask
{
public:
    // A task still running.
    QuorvelTask() = default;
    static QuorvelTask CompletedTask();

    void Complete() { *m_Completed = true; }
    bool IsCompleted() const { return *m_Completed; }

private:
    std::shared_ptr<bool> m_Completed = std::make_shared<bool>(false);
};

inline QuorvelTask QuorvelTask::CompletedTask()
{
    QuorvelTask task;
    task.Complete();
    return task;
}

} // namespace QuorvelStudios::Suite
