#pragma once
#include "engine/object/Behaviour.h"

// Asks the ads wrapper for an app-open advert when the game comes back from a pause, unless
// another advert was displayed within AnyAdShownTime or an app-open advert within TimeToShowAd
// (game time, both strict). Kept across scene loads.
class AppOpenAd : public engine::Behaviour
{
    ENGINE_COMPONENT(AppOpenAd)
public:
    float TimeToShowAd = 20.f;
    float AnyAdShownTime = 2.f;

    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

    bool CanShowAd() const { return IsAnyOtherAdShown() && IsTimeToShowAd(); }
    // True when no interstitial or rewarded advert was displayed in the last AnyAdShownTime.
    bool IsAnyOtherAdShown() const;
    bool IsTimeToShowAd() const;
    void OnAppResume();
};
