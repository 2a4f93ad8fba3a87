#pragma once
#include "game/core/Singleton.h"
#include "game/services/ads/MediationKeys.h"

#include <memory>

// Starts the ads wrapper with the build's keys when its object is created. Set MediationKeys
// before the object first activates.
class MediationAdsInit : public Singleton<MediationAdsInit>
{
    ENGINE_COMPONENT(MediationAdsInit)
public:
    void Awake() override;

    std::shared_ptr<::MediationKeys> MediationKeys;
};
