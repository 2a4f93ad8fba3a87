#pragma once
#include "game/services/analytics/AnalyticsQVLogger.h"

#include <memory>

// The analytics asset the level events go through: it hands them to its logger.
class AnalyticsSystem
{
public:
    virtual ~AnalyticsSystem() = default;

    // No caller: the day loop goes through AnalyticsCaller.
    void LevelStarted() const;
    void LevelCompleted() const;

    std::shared_ptr<AnalyticsQVLogger> QVLogger;
};
