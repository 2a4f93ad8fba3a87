#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/debug/SROptionsProxy.h"
#include "game/services/analytics/AnalyticsSystem.h"

#include <memory>

// The application component of scene 0, in every build: when it starts it registers the debug
// options (drawn only in a development build) and hands the analytics asset to AnalyticsCaller.
class ApplicationBase : public engine::Behaviour
{
    ENGINE_COMPONENT(ApplicationBase)
public:
    void Start() override;

    std::shared_ptr<::AnalyticsSystem> AnalyticsSystem;
    std::shared_ptr<::SROptionsProxy> SROptionsProxy;
};
