#pragma once
#include "game/services/mediation/MediationSdk.h"

#include <memory>
#include <string>

namespace QuorvelStudios::Suite::Analytics
{

// The base of the advert listeners of the analytics module: each subscribes to the mediation
// SDK's events of its advert format and reports what it cares about. The subscriptions are never
// removed, so a listener lives as long as the SDK's events (the suite core keeps it for the run).
class BaseQuorvelMediationAnalytics
{
public:
    virtual ~BaseQuorvelMediationAnalytics() = default;

    // Makes a listener and subscribes it. Subscribing is the step right after construction: from
    // inside the base's constructor the derived listener could not be reached.
    template <class T> static std::unique_ptr<T> Create()
    {
        auto listener = std::make_unique<T>();
        listener->InitializeEvents();
        return listener;
    }

    virtual void InitializeEvents() = 0;
    virtual void OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) = 0;
    virtual void OnAdLoadFail(const std::string& adUnit, const ErrorInfo& errorInfo) = 0;
    virtual void OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) = 0;
    virtual void OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo) = 0;
};

} // namespace QuorvelStudios::Suite::Analytics
