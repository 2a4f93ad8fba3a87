/*
 * Relays level events to the logger, and ignores them while none is set.
 */
#include "game/services/analytics/AnalyticsSystem.h"

void AnalyticsSystem::LevelStarted() const
{
    if (QVLogger)
        QVLogger->LevelStartEvent();
}

void AnalyticsSystem::LevelCompleted() const
{
    if (QVLogger)
        QVLogger->LevelCompleteEvent();
}
