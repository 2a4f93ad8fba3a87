/*
 * Answers with the time held by a service of the current engine, or with the computer's clock when
 * that time is unset. Reads go through FindService, so asking for the time never creates the
 * service; Set and Advance create it on demand. Release empties the time and leaves the service in
 * place.
 */
#include "engine/core/LocalClock.h"

#include "engine/core/Engine.h"

#include <ctime>
#include <optional>

namespace engine
{
namespace
{
struct SetClock : EngineService
{
    std::optional<LocalClock::TimePoint> time;
};

std::optional<LocalClock::TimePoint>* EngineClock()
{
    if (!Engine::HasCurrent())
        return nullptr;
    SetClock* clock = Engine::Current().FindService<SetClock>();
    return clock ? &clock->time : nullptr;
}

LocalClock::TimePoint ComputerClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm counts years from 1900 and months from 0: 124, 1, 29 becomes 29 February 2024.
    const auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    // tm stops at whole seconds, so the microseconds come from the original reading.
    const auto fraction = duration_cast<microseconds>(now.time_since_epoch()) % seconds{1};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} + fraction;
}
} // namespace

LocalClock::TimePoint LocalClock::Now()
{
    if (auto* set = EngineClock(); set && *set)
        return **set;
    return ComputerClock();
}

void LocalClock::Set(TimePoint time) { Engine::Current().Service<SetClock>().time = time; }

void LocalClock::Advance(std::chrono::microseconds by)
{
    auto& time = Engine::Current().Service<SetClock>().time;
    // An unset clock starts from the computer's time and stands still from then on: Advance by
    // five minutes at 10:00 leaves it at 10:05.
    time = time.value_or(ComputerClock()) + by;
}

bool LocalClock::IsSet()
{
    auto* set = EngineClock();
    return set && set->has_value();
}

void LocalClock::Release()
{
    if (auto* set = EngineClock())
        set->reset();
}

} // namespace engine
