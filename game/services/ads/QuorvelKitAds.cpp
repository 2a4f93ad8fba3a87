/*
 * Runs the game's adverts on top of the mediation SDK. LoadAds stores the keys and starts the SDK,
 * whose initialised event then registers the listeners, starts the first loads and creates the
 * banner. After that, hidden and failure events schedule delayed reloads, while show requests pass
 * their own checks first. The methods share one AdsState, a service of the current engine, so an
 * engine must exist. Until LoadAds has received keys, loads and shows through the SDK do nothing.
 */
#include "game/services/ads/QuorvelKitAds.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"
#include "game/services/mediation/AdvertRecord.h"

#include <optional>

namespace BK::SDKs
{
namespace
{
// Owns the pending reloads. They are routines of this kept object, not tweens, so a restart
// that kills every tween cancels none of them.
class QuorvelKitAdsReloads : public engine::Behaviour
{
    ENGINE_COMPONENT(QuorvelKitAdsReloads)
};

// All times are game-time seconds. A stamp of 0 means no such event yet, which the elapsed-time
// checks read as an event at time 0.
struct AdsState : engine::EngineService
{
    std::shared_ptr<MediationKeys> keys;
    // Set when the interstitial closes, not when it appears, so the cooldown runs from the close.
    double lastInterstitialShowTime = 0.0;
    double timerTillNextInterstitial = 0.0;
    // Stamped by interstitial and rewarded displays; app-open displays have their own stamp below.
    double lastAdShownTime = 0.0;
    double appOpenAdShownTime = 0.0;
    bool isGDPRViewOpened = false;
    bool isGDPROpen = false;
    bool callbackRegistered = false;
    int initializedToken = 0;
    // Waits from an accepted ShowRewardedAd until the video is hidden; a newer accepted request
    // replaces it.
    QuorvelKitAds::RewardCallback rewardCall;
    std::optional<std::string> rewardPlacement;
    engine::Ref<QuorvelKitAdsReloads> reloads;
};

AdsState& State()
{
    return engine::Engine::Current().Service<AdsState>();
}

double GameTime()
{
    return engine::Time::SecondsAsDouble();
}

engine::Routine ReloadAfter(float seconds, void (*load)())
{
    // Only a function pointer is carried over the wait, so the keys are looked up when the load
    // runs, not when it was scheduled.
    co_await engine::WaitRealtime(seconds);
    load();
}

void ScheduleReload(void (*load)())
{
    AdsState& state = State();
    // The holder is made on first use and survives scene loads, so a reload scheduled in one scene
    // still runs in the next.
    if (!state.reloads)
    {
        engine::GameObject* holder = engine::GameObject::Create("QuorvelKitAds reloads");
        engine::Object::DontDestroyOnLoad(holder);
        state.reloads = holder->AddComponent<QuorvelKitAdsReloads>();
    }
    state.reloads->StartRoutine(ReloadAfter(QuorvelKitAds::ReloadSeconds, load));
}

// Nothing reaches the SDK until the wrapper has its keys.
const MediationKeys* Started()
{
    // A raw pointer into the shared state: use it within the call, as a later LoadAds may replace
    // the keys and free the object.
    return State().keys.get();
}
} // namespace

void QuorvelKitAds::LoadAds(std::shared_ptr<::MediationKeys> mediationKeys)
{
    AdsState& state = State();
    // Null keys change nothing: those from an earlier call stay in force.
    if (!mediationKeys)
    {
        engine::Debug::LogWarning("QuorvelKitAds: no mediation keys; adverts stay off");
        return;
    }
    state.keys = std::move(mediationKeys);
    MediationSdk& sdk = MediationSdk::Current();
    // Subscribes once however often LoadAds is called, and before InitializeSdk, so an event
    // raised during that call is not missed.
    if (state.initializedToken == 0)
        state.initializedToken = sdk.OnSdkInitializedEvent.Add(&QuorvelKitAds::OnMediationSdkInitialized);
    sdk.SetSdkKey(state.keys->MediationSdkKey);
    sdk.InitializeSdk();
}

void QuorvelKitAds::OnMediationSdkInitialized(const SdkConfiguration& /*configuration*/)
{
    engine::Debug::Log("QuorvelKitAds: the mediation SDK and the ads wrapper are initialised");
    // The listeners come before the loads, so a load that fails at once still gets its reload.
    RegisterEvents();
    LoadInterstitialAd();
    LoadRewardedAd();
    LoadAppOpenAd();
    if (const MediationKeys* keys = Started())
        MediationSdk::Current().CreateBanner(keys->BannerKey, BannerPosition::BottomCenter);
}

void QuorvelKitAds::RegisterEvents()
{
    AdsState& state = State();
    // A second registration would run each handler twice per event, doubling the reloads.
    if (state.callbackRegistered)
        return;
    state.callbackRegistered = true;
    MediationSdk& sdk = MediationSdk::Current();

    AdFormatEvents& inter = sdk.Events(AdFormat::Interstitial);
    inter.OnAdHiddenEvent.Add(&OnInterstitialHidden);
    inter.OnAdLoadFailedEvent.Add(&OnInterstitialLoadFailed);
    inter.OnAdDisplayFailedEvent.Add(&OnInterstitialFailedToDisplay);
    inter.OnAdDisplayedEvent.Add(&InterDisplayedTime);

    AdFormatEvents& rewarded = sdk.Events(AdFormat::Rewarded);
    rewarded.OnAdHiddenEvent.Add(&OnRewardedAdHidden);
    rewarded.OnAdLoadFailedEvent.Add(&OnRewardedAdLoadFailed);
    rewarded.OnAdDisplayFailedEvent.Add(&OnRewardedAdFailedToDisplay);
    rewarded.OnAdDisplayedEvent.Add(&RvDisplayedTime);

    using LoadFailed = void (*)(const std::string&, const ErrorInfo&);
    using DisplayFailed = void (*)(const std::string&, const ErrorInfo&, const AdInfo&);
    AdFormatEvents& appOpen = sdk.Events(AdFormat::AppOpen);
    // The failure handler has two overloads, for load and display failures; the casts pick the one
    // whose parameters match the event.
    appOpen.OnAdLoadFailedEvent.Add(static_cast<LoadFailed>(&OnAppOpenAddFailedToDisplay));
    appOpen.OnAdDisplayFailedEvent.Add(static_cast<DisplayFailed>(&OnAppOpenAddFailedToDisplay));
    appOpen.OnAdHiddenEvent.Add(&OnAppOpenAddHidden);
    appOpen.OnAdDisplayedEvent.Add(&OnAppOpenAddDisplayed);
    appOpen.OnAdDisplayedEvent.Add(&AppOpenAdDisplayedTime);

    sdk.Events(AdFormat::Banner).OnAdLoadFailedEvent.Add(&OnBannerLoadFailed);

    using QuorvelStudios::Suite::GDPR::QuorvelGDPR;
    QuorvelGDPR::OnOpen().Add(&HideAdsForGDPRView);
    QuorvelGDPR::OnClosed().Add(&GDPRViewClosed);
    // The consent module hears the SDK first, so its dialog may have opened just before these
    // listeners came.
    state.isGDPRViewOpened = QuorvelGDPR::IsDialogOpen();
}

void QuorvelKitAds::ShowBanner()
{
    if (const MediationKeys* keys = Started(); keys && CanDisplayAd())
        MediationSdk::Current().ShowBanner(keys->BannerKey);
}

void QuorvelKitAds::HideBanner()
{
    if (const MediationKeys* keys = Started())
        MediationSdk::Current().HideBanner(keys->BannerKey);
}

void QuorvelKitAds::LoadBanner()
{
    if (const MediationKeys* keys = Started())
        MediationSdk::Current().LoadBanner(keys->BannerKey);
}

void QuorvelKitAds::ShowInterstitial(const std::string& placement, int /*level*/)
{
    const MediationKeys* keys = Started();
    if (!keys || !CanDisplayAd())
        return;
    AdsState& state = State();
    const double sinceClose = GameTime() - state.lastInterstitialShowTime;
    // The slack counts as extra elapsed time, so a gap that falls short of the timer by no more
    // than the slack passes. Before the first close both stamp and timer are 0: at game time 5 the
    // test asks whether 5 plus the slack is below 0, so the request goes on.
    if (sinceClose + QuorvelKitAds::RuleTimeSlack < state.timerTillNextInterstitial)
    {
        AdvertRecord::Write(AdFormat::Interstitial, placement, keys->InterKey, "cooldown",
                            {{"since_close", sinceClose}, {"timer", state.timerTillNextInterstitial}});
        return;
    }
    AdvertRecord::Write(AdFormat::Interstitial, placement, keys->InterKey, "requested");
    MediationSdk::Current().Show(AdFormat::Interstitial, keys->InterKey);
}

bool QuorvelKitAds::IsRewardedAdReady()
{
    const MediationKeys* keys = Started();
    return keys && MediationSdk::Current().IsReady(AdFormat::Rewarded, keys->RewardedKey);
}

// False means that nothing was requested and the callback was not stored, so the caller must not
// wait for it.
bool QuorvelKitAds::ShowRewardedAd(const std::string& placement, RewardCallback rewardCallback)
{
    const MediationKeys* keys = Started();
    if (!keys)
        return false;
    if (!IsRewardedAdReady())
    {
        AdvertRecord::Write(AdFormat::Rewarded, placement, keys->RewardedKey, "not_ready");
        return false;
    }
    AdsState& state = State();
    // Stored before Show, so the hidden handler finds callback and placement even if the SDK
    // raises its events inside that call.
    state.rewardCall = std::move(rewardCallback);
    state.rewardPlacement = placement;
    AdvertRecord::Write(AdFormat::Rewarded, placement, keys->RewardedKey, "requested");
    MediationSdk::Current().Show(AdFormat::Rewarded, keys->RewardedKey);
    return true;
}

void QuorvelKitAds::ShowAppOpenAdd()
{
    const MediationKeys* keys = Started();
    if (!keys)
        return;
    // An open consent dialog holds the advert: the request is recorded and dropped, not queued,
    // and no load is started.
    if (State().isGDPRViewOpened)
    {
        AdvertRecord::Write(AdFormat::AppOpen, std::string(AppOpenPlacement), keys->AppOpenKey, "held");
        return;
    }
    engine::Debug::Log("ShowAppOpenAdd init 0");
    MediationSdk& sdk = MediationSdk::Current();
    // When adverts may not be displayed or none is ready, this call shows nothing and asks for a
    // load instead, to serve a later request.
    if (CanDisplayAd() && sdk.IsReady(AdFormat::AppOpen, keys->AppOpenKey))
    {
        AdvertRecord::Write(AdFormat::AppOpen, std::string(AppOpenPlacement), keys->AppOpenKey, "requested");
        sdk.Show(AdFormat::AppOpen, keys->AppOpenKey, std::string(AppOpenPlacement));
        engine::Debug::Log("Display App Open Ad");
    }
    else
        LoadAppOpenAd();
}

void QuorvelKitAds::LoadInterstitialAd()
{
    if (const MediationKeys* keys = Started())
        MediationSdk::Current().Load(AdFormat::Interstitial, keys->InterKey);
}

void QuorvelKitAds::LoadRewardedAd()
{
    if (const MediationKeys* keys = Started())
        MediationSdk::Current().Load(AdFormat::Rewarded, keys->RewardedKey);
}

void QuorvelKitAds::LoadAppOpenAd()
{
    if (const MediationKeys* keys = Started())
    {
        MediationSdk::Current().Load(AdFormat::AppOpen, keys->AppOpenKey);
        engine::Debug::Log("Load App Open Ad");
    }
}

void QuorvelKitAds::HideAdsForGDPRView()
{
    State().isGDPRViewOpened = true;
}

void QuorvelKitAds::GDPRViewClosed()
{
    State().isGDPRViewOpened = false;
}

void QuorvelKitAds::GDPRClosed()
{
    State().isGDPROpen = false;
}

bool QuorvelKitAds::IsGDPRActive()
{
    return State().isGDPROpen;
}

void QuorvelKitAds::HideAds()
{
    HideBanner();
    MediationCrossPromoManager::HideCrossPromo();
}

void QuorvelKitAds::ShowCrossPromo(const std::string& /*placement*/)
{
    if (CanDisplayAd())
        MediationCrossPromoManager::ShowCrossPromo();
    else
        MediationCrossPromoManager::HideCrossPromo();
}

void QuorvelKitAds::HideCrossPromo()
{
    MediationCrossPromoManager::HideCrossPromo();
}

// Shares ownership, so the caller's copy stays valid if LoadAds replaces the keys; null until keys
// have been given.
std::shared_ptr<::MediationKeys> QuorvelKitAds::Keys()
{
    return State().keys;
}

double QuorvelKitAds::LastAdShownTime()
{
    return State().lastAdShownTime;
}

double QuorvelKitAds::AppOpenAdShownTime()
{
    return State().appOpenAdShownTime;
}

void QuorvelKitAds::OnInterstitialHidden(const std::string&, const AdInfo&)
{
    AdsState& state = State();
    state.lastInterstitialShowTime = GameTime();
    // The timer is set only here, so a failed load or display does not start a cooldown.
    state.timerTillNextInterstitial = InterstitialCooldownSeconds;
    ScheduleReload(&LoadInterstitialAd);
}

void QuorvelKitAds::OnInterstitialLoadFailed(const std::string&, const ErrorInfo&)
{
    ScheduleReload(&LoadInterstitialAd);
}

void QuorvelKitAds::OnInterstitialFailedToDisplay(const std::string&, const ErrorInfo&, const AdInfo&)
{
    ScheduleReload(&LoadInterstitialAd);
}

void QuorvelKitAds::InterDisplayedTime(const std::string&, const AdInfo&)
{
    State().lastAdShownTime = GameTime();
}

void QuorvelKitAds::OnRewardedAdHidden(const std::string& adUnit, const AdInfo&)
{
    // Scheduled before the callback check, so the next video is loaded even when no callback is
    // waiting.
    ScheduleReload(&LoadRewardedAd);
    AdsState& state = State();
    if (!state.rewardCall)
        return;
    // Taken out first, so a callback that asks for the next video keeps its own.
    RewardCallback reward = std::exchange(state.rewardCall, nullptr);
    // Written before the callback runs, as that may call ShowRewardedAd and overwrite the saved
    // placement.
    AdvertRecord::Write(AdFormat::Rewarded, state.rewardPlacement, adUnit, "reward");
    reward(true);
}

void QuorvelKitAds::OnRewardedAdLoadFailed(const std::string&, const ErrorInfo&)
{
    ScheduleReload(&LoadRewardedAd);
}

void QuorvelKitAds::OnRewardedAdFailedToDisplay(const std::string&, const ErrorInfo&, const AdInfo&)
{
    ScheduleReload(&LoadRewardedAd);
}

void QuorvelKitAds::RvDisplayedTime(const std::string&, const AdInfo&)
{
    State().lastAdShownTime = GameTime();
}

void QuorvelKitAds::OnAppOpenAddFailedToDisplay(const std::string&, const ErrorInfo&)
{
    ScheduleReload(&LoadAppOpenAd);
}

void QuorvelKitAds::OnAppOpenAddFailedToDisplay(const std::string&, const ErrorInfo&, const AdInfo&)
{
    ScheduleReload(&LoadAppOpenAd);
}

void QuorvelKitAds::OnAppOpenAddHidden(const std::string&, const AdInfo&)
{
    ScheduleReload(&LoadAppOpenAd);
}

void QuorvelKitAds::OnAppOpenAddDisplayed(const std::string&, const AdInfo&)
{
    ScheduleReload(&LoadAppOpenAd);
}

void QuorvelKitAds::AppOpenAdDisplayedTime(const std::string&, const AdInfo&)
{
    State().appOpenAdShownTime = GameTime();
}

void QuorvelKitAds::OnBannerLoadFailed(const std::string&, const ErrorInfo&)
{
    // The retry loads the existing banner again; it does not create or show one.
    ScheduleReload(&LoadBanner);
}

void QuorvelKitAds::OnBannerFailedToDisplay(const std::string&, const ErrorInfo&, const AdInfo&)
{
    ScheduleReload(&LoadBanner);
}

// Logs only: a callback still stored in the state is left alone.
void QuorvelKitAds::LogDroppedReward()
{
    engine::Debug::LogWarning("QuorvelKitAds: the screen that asked for the rewarded video is gone; its reward is dropped");
}

} // namespace BK::SDKs
