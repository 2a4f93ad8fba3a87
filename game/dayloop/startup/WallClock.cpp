/*
 * A routine started on enable reads the current time, turns the hands and waits a second, over and
 * over; its handle is kept so that disabling can stop it.
 */
#include "game/dayloop/startup/WallClock.h"

#include "game/core/DateTime.h"

void WallClock::OnEnable()
{
    m_Ticking = StartRoutine(Tick());
}

void WallClock::OnDisable()
{
    StopRoutine(m_Ticking);
}

engine::Routine WallClock::Tick()
{
    while (true)
    {
        UpdateTime();
        co_await engine::WaitSeconds(1.f);
    }
}

void WallClock::UpdateTime()
{
    UpdateTime(DateTime::Now());
}

void WallClock::UpdateTime(const DateTime& now)
{
    const auto turn = [](const engine::Ref<engine::Transform>& hand, float degrees) {
        if (hand)
            hand->SetLocalEulerAngles(engine::Vector3(0.f, -degrees, 0.f));
    };
    turn(m_SecondsHandle, float(now.Second()) * 6.f);
    turn(m_MinutesHandle, float(now.Minute()) * 6.f);
    // The remainder folds the 24-hour value onto the dial: 15 becomes 3, so the hand is set to -90
    // degrees.
    turn(m_HoursHandle, float(now.Hour() % 12) * 30.f);
}

void WallClock::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_SecondsHandle);
    remap(m_MinutesHandle);
    remap(m_HoursHandle);
}
