#pragma once
#include "engine/object/Ref.h"
#include "game/services/ads/MediationKeys.h"
#include "game/services/mediation/MediationSdk.h"

#include <functional>
#include <memory>
#include <string>

namespace BK::SDKs
{

// The game's one door to the mediation SDK. It starts the SDK with the keys it is given, keeps
// one interstitial, one rewarded and one app-open advert loaded (every close and every failure
// reloads 0.5 s later, in unscaled time, without end), creates the banner, applies the display
// rules and hands a rewarded advert's reward to the screen that asked for it.
//
// All of it is static; the state belongs to the current engine, so every test world starts
// fresh. Game time here is the engine's scaled time since start.
class QuorvelKitAds
{
public:
    using RewardCallback = std::function<void(bool)>;

    static constexpr float ReloadSeconds = 0.5f;
    static constexpr float InterstitialCooldownSeconds = 15.f;
    static constexpr const char* AppOpenPlacement = "OnAppResume";
    // The advert rules compare game-time gaps with this much give: frame-time sums drift from
    // round times (20 s of 1/30 s frames reads 20.000001 s).
    static constexpr double RuleTimeSlack = 1e-4;

    // Start-up, once at scene start. Without keys the wrapper stays off: no request has an effect.
    static void LoadAds(std::shared_ptr<::MediationKeys> mediationKeys);

    // Banner
    static void ShowBanner();
    static void HideBanner();
    static void LoadBanner();

    // Interstitial: shown unless one closed less than 15 s of game time ago (no cool-down before
    // the first close). The placement and level only reach the events record.
    static void ShowInterstitial(const std::string& placement, int level);

    // Rewarded video: true when one was ready and is being shown; the callback then gets true
    // once, when the advert closes, watched to the end or not. False: nothing is shown and the
    // caller shows its no-video message. A display failure keeps the callback unused until the
    // next successful request replaces it.
    static bool IsRewardedAdReady();
    static bool ShowRewardedAd(const std::string& placement, RewardCallback rewardCallback);

    // App-open advert, on resume: held while the consent dialog is open; otherwise shows a ready
    // one or loads one. The resume rules are the caller's (AppOpenAd).
    static void ShowAppOpenAdd();

    // The common gate of every show request; it grants them all.
    static bool CanDisplayAd() { return true; }

    static void LoadInterstitialAd();
    static void LoadRewardedAd();
    static void LoadAppOpenAd();

    // Consent dialog
    static void HideAdsForGDPR() {}
    static void HideAdsForGDPRView();
    static void GDPRViewClosed();
    static void GDPRClosed();
    static bool IsGDPRActive();

    // Cross-promotion
    static void HideAds();
    static void ShowCrossPromo(const std::string& placement);
    static void HideCrossPromo();

    // A reward callback that holds its component weakly: once the component is destroyed (a
    // screen reloaded during the advert) the reward is dropped with a log line, never delivered
    // to a dead object.
    template <class T> static RewardCallback Bind(T* owner, void (T::*method)(bool));
    template <class T> static RewardCallback Bind(T* owner, std::function<void(T&, bool)> action);

    // State the app-open rule reads (game time, 0 until the first display).
    static std::shared_ptr<::MediationKeys> Keys();
    static double LastAdShownTime();
    static double AppOpenAdShownTime();

    // SDK event handlers, subscribed once per engine when the SDK first reports initialisation.
    static void OnMediationSdkInitialized(const SdkConfiguration& configuration);
    static void OnInterstitialHidden(const std::string& adUnit, const AdInfo& adInfo);
    static void OnInterstitialLoadFailed(const std::string& adUnit, const ErrorInfo& errorInfo);
    static void OnInterstitialFailedToDisplay(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo);
    static void InterDisplayedTime(const std::string& adUnit, const AdInfo& adInfo);
    static void OnRewardedAdHidden(const std::string& adUnit, const AdInfo& adInfo);
    static void OnRewardedAdLoadFailed(const std::string& adUnit, const ErrorInfo& errorInfo);
    static void OnRewardedAdFailedToDisplay(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo);
    static void RvDisplayedTime(const std::string& adUnit, const AdInfo& adInfo);
    static void OnAppOpenAddFailedToDisplay(const std::string& adUnit, const ErrorInfo& errorInfo);
    static void OnAppOpenAddFailedToDisplay(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo);
    static void OnAppOpenAddHidden(const std::string& adUnit, const AdInfo& adInfo);
    static void OnAppOpenAddDisplayed(const std::string& adUnit, const AdInfo& adInfo);
    static void AppOpenAdDisplayedTime(const std::string& adUnit, const AdInfo& adInfo);
    static void OnBannerLoadFailed(const std::string& adUnit, const ErrorInfo& errorInfo);
    // The SDK's banner raises no display failure, so nothing subscribes this.
    static void OnBannerFailedToDisplay(const std::string& adUnit, const ErrorInfo& errorInfo, const AdInfo& adInfo);

private:
    static void RegisterEvents();
    static void LogDroppedReward();
};

template <class T> QuorvelKitAds::RewardCallback QuorvelKitAds::Bind(T* owner, void (T::*method)(bool))
{
    return [owner = engine::Ref<T>(owner), method](bool watched) {
        if (T* live = owner.Get())
            (live->*method)(watched);
        else
            LogDroppedReward();
    };
}

template <class T> QuorvelKitAds::RewardCallback QuorvelKitAds::Bind(T* owner, std::function<void(T&, bool)> action)
{
    return [owner = engine::Ref<T>(owner), action = std::move(action)](bool watched) {
        if (T* live = owner.Get())
            action(*live, watched);
        else
            LogDroppedReward();
    };
}

} // namespace BK::SDKs
