#pragma once
#include <chrono>
#include <compare>
#include <cstdint>

// A wall-clock date and time with no time zone, to the microsecond. The stored texts of the
// preferences carry local times, so this is what they read back into.
class DateTime
{
public:
    using Clock = std::chrono::local_time<std::chrono::microseconds>;

    DateTime() = default; // 1 January of year 1, midnight
    // Fields as written on a calendar; the caller gives a valid date and time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(Clock time) : m_Time(time) {}

    // The device's local wall clock (engine::LocalClock: a test world's when it set one).
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    DateTime AddSeconds(double seconds) const;
    // Seconds from `earlier` to this one (negative when `earlier` is later).
    double SecondsSince(const DateTime& earlier) const;

    // 100-ns ticks since 1 January of year 1, midnight; ticks finer than a microsecond are
    // dropped on the way back.
    std::int64_t Ticks() const;
    static DateTime FromTicks(std::int64_t ticks);

    Clock TimePoint() const { return m_Time; }
    auto operator<=>(const DateTime&) const = default;

private:
    Clock m_Time{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
};
