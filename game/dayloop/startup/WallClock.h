#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class DateTime;

// The salon's wall clock: its hands show the device's local time, set once a second while the
// clock is enabled.
class WallClock : public engine::Behaviour
{
    ENGINE_COMPONENT(WallClock)
public:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTime();
    // Hands turned about their up axis: seconds and minutes by 6 degrees each, hours by 30 per
    // whole hour.
    void UpdateTime(const DateTime& now);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_SecondsHandle;
    engine::Ref<engine::Transform> m_MinutesHandle;
    engine::Ref<engine::Transform> m_HoursHandle;

private:
    engine::Routine Tick();
    engine::RoutineHandle m_Ticking;
};
