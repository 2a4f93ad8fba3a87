/*
 * Holds callbacks in one process-wide list until a pump runs them in the order they were queued.
 * Nothing here locks the list, so queueing and pumping belong on one thread.
 */
#include "engine/storage/AsyncLoadQueue.h"

#include "engine/log/Debug.h"

#include <exception>
#include <string>
#include <vector>

namespace engine
{
namespace
{
std::vector<std::function<void()>>& Queue()
{
    static std::vector<std::function<void()>> queue;
    return queue;
}
} // namespace

void AsyncLoadQueue::Enqueue(std::function<void()> work)
{
    Queue().push_back(std::move(work));
}

void AsyncLoadQueue::Pump()
{
    std::vector<std::function<void()>> batch;
    // Emptying the shared list first lets a callback call Enqueue() without disturbing this loop.
    batch.swap(Queue());
    for (const auto& work : batch)
    {
        // One failing callback must not cost the others their loads.
        try
        {
            work();
        }
        catch (const std::exception& error)
        {
            Debug::LogError(std::string("Resources: an asynchronous load callback failed: ") + error.what());
        }
        catch (...)
        {
            Debug::LogError("Resources: an asynchronous load callback failed");
        }
    }
}

std::size_t AsyncLoadQueue::Pending()
{
    return Queue().size();
}

void AsyncLoadQueue::Clear()
{
    // Called from a running callback, this does not stop the rest of the current batch, which
    // Pump() already holds.
    Queue().clear();
}

} // namespace engine
