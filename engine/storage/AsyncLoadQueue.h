#pragma once
#include <cstddef>
#include <functional>

namespace engine
{

// Loads asked for now and finished on a later pump, on the main thread. Resources::PumpAsync()
// drives it once a frame; work queued during a pump waits for the next one.
class AsyncLoadQueue
{
public:
    static void Enqueue(std::function<void()> work);
    static void Pump();
    static std::size_t Pending();
    static void Clear();
};

} // namespace engine
