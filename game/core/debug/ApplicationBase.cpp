/*
 * Hands over its two assets at start, skipping an unset options proxy.
 */
#include "game/core/debug/ApplicationBase.h"

#include "game/services/analytics/AnalyticsCaller.h"

void ApplicationBase::Start()
{
    if (SROptionsProxy)
        SROptionsProxy->Initialize();
    AnalyticsCaller::AnalyticsSystem = AnalyticsSystem;
}
