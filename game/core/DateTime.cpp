/*
 * Converts between a microsecond count on the local calendar and calendar fields, seconds or
 * 100-ns ticks. The field getters share Split, and both tick methods take the default DateTime as
 * their zero.
 */
#include "game/core/DateTime.h"

#include "engine/core/LocalClock.h"

namespace
{
using namespace std::chrono;

struct Fields
{
    year_month_day date;
    hh_mm_ss<microseconds> time;
};

Fields Split(DateTime::Clock time)
{
    // Rounding down, not towards zero, keeps the time of day non-negative for dates before 1970.
    const local_days day = floor<days>(time);
    return {year_month_day{day}, hh_mm_ss<microseconds>{time - day}};
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : m_Time(local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} +
             seconds{second})
{
}

DateTime DateTime::Now() { return DateTime(engine::LocalClock::Now()); }

int DateTime::Year() const
{
    return int(Split(m_Time).date.year());
}
int DateTime::Month() const
{
    return int(unsigned(Split(m_Time).date.month()));
}
int DateTime::Day() const
{
    return int(unsigned(Split(m_Time).date.day()));
}
int DateTime::Hour() const
{
    return int(Split(m_Time).time.hours().count());
}
int DateTime::Minute() const
{
    return int(Split(m_Time).time.minutes().count());
}
int DateTime::Second() const
{
    return int(Split(m_Time).time.seconds().count());
}
int DateTime::Millisecond() const
{
    // The subseconds are microseconds, so 1999 of them give 1 millisecond.
    return int(Split(m_Time).time.subseconds().count() / 1000);
}

DateTime DateTime::AddSeconds(double value) const
{
    // Whatever is finer than a microsecond is cut towards zero.
    return DateTime(m_Time + duration_cast<microseconds>(duration<double>(value)));
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    return duration<double>(m_Time - earlier.m_Time).count();
}

std::int64_t DateTime::Ticks() const
{
    return (m_Time - DateTime().m_Time).count() * 10;
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    // Negative ticks round down as well: -15 gives -((15 + 9) / 10) = -2 microseconds, where plain
    // division would give -1.
    const std::int64_t micros = ticks >= 0 ? ticks / 10 : -((-ticks + 9) / 10);
    return DateTime(DateTime().m_Time + microseconds{micros});
}
