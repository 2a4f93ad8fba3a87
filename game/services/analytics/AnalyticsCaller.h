#pragma once
#include "game/services/analytics/AnalyticsSystem.h"

#include <memory>

// The analytics front door the day loop calls. Level events are forwarded only once the
// application component (ApplicationBase, in scene 0) has handed over the analytics asset;
// before that, or without an asset, both calls do nothing.
class AnalyticsCaller
{
public:
    static inline std::shared_ptr<::AnalyticsSystem> AnalyticsSystem;

    // No caller: ApplicationBase sets the field itself.
    static void Initialize(std::shared_ptr<::AnalyticsSystem> analyticsSystem) { AnalyticsSystem = std::move(analyticsSystem); }

    // When play of a customer starts (the in-level controller, after it counts the attempt).
    static void LevelStarted();
    // When the customer's level is completed (the game manager).
    static void LevelComplete();
};
