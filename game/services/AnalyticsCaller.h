#pragma once
#include "game/services/AnalyticsSystem.h"

#include <memory>

// The analytics front door the day loop calls; level events are forwarded only once the
// application component has handed over the asset.
class AnalyticsCaller
{
public:
    static inline std::shared_ptr<::AnalyticsSystem> AnalyticsSystem;
};
