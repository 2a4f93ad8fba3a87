#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/debug/SROptionsProxy.h"
#include "game/services/AnalyticsSystem.h"

#include <memory>

// Start-up of the developer options and of the analytics asset.
class ApplicationBase : public engine::Behaviour
{
    ENGINE_COMPONENT(ApplicationBase)
public:
    void Start() override;

    std::shared_ptr<::AnalyticsSystem> AnalyticsSystem;
    std::shared_ptr<::SROptionsProxy> SROptionsProxy;
};
