#pragma once
#include "engine/events/Event.h"
#include "game/core/PerformaceSettings.h"

namespace Brannock::GamePeformance
{

using PerformanceOptimizationSettingEvent = engine::Event<const PerformaceSettings&>;

// Hands the tier's settings to the components that adapt to it (camera rig, photographer,
// blurring screens, eyebrow trimmer); each registers when it is created.
class PerformanceOptimizationEvents
{
public:
    static inline PerformanceOptimizationSettingEvent OnSettingsUpdated;
    static inline PerformanceOptimizationSettingEvent OnApplySettings;
};

} // namespace Brannock::GamePeformance
