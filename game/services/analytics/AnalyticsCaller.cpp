/*
 * Passes level events to the shared analytics asset, dropping them while it is null.
 */
#include "game/services/analytics/AnalyticsCaller.h"

void AnalyticsCaller::LevelStarted()
{
    if (AnalyticsSystem)
        AnalyticsSystem->LevelStarted();
}

void AnalyticsCaller::LevelComplete()
{
    if (AnalyticsSystem)
        AnalyticsSystem->LevelCompleted();
}
