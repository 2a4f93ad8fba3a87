/*
 * On return from a pause, checks two elapsed-time rules, records the outcome and, if both pass,
 * asks the ads wrapper to show the advert. The display stamps live in the wrapper, so this
 * component holds only the two limits.
 */
#include "game/services/ads/AppOpenAd.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/mediation/AdvertRecord.h"

using BK::SDKs::QuorvelKitAds;

namespace
{
double Since(double stamp)
{
    return engine::Time::SecondsAsDouble() - stamp;
}
} // namespace

void AppOpenAd::Awake()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void AppOpenAd::OnApplicationPause(bool pauseStatus)
{
    engine::Debug::Log(std::string("On Application Pause Status: ") + (pauseStatus ? "True" : "False"));
    if (pauseStatus)
        return;
    const bool request = CanShowAd();
    const auto keys = QuorvelKitAds::Keys();
    // Written whether or not the rules pass, and before the request, so this entry precedes the
    // wrapper's own.
    AdvertRecord::Write(AdFormat::AppOpen, std::string(QuorvelKitAds::AppOpenPlacement), keys ? keys->AppOpenKey : "",
                        "app_open_rule",
                        {{"since_other_advert", Since(QuorvelKitAds::LastAdShownTime())},
                         {"since_app_open", Since(QuorvelKitAds::AppOpenAdShownTime())},
                         {"request", request}});
    if (request)
        OnAppResume();
}

bool AppOpenAd::IsAnyOtherAdShown() const
{
    return Since(QuorvelKitAds::LastAdShownTime()) > AnyAdShownTime + QuorvelKitAds::RuleTimeSlack;
}

bool AppOpenAd::IsTimeToShowAd() const
{
    // With no app-open advert yet the stamp is 0, so the game's own running time is tested: a
    // resume at 15 seconds fails the default limit of 20.
    return Since(QuorvelKitAds::AppOpenAdShownTime()) > TimeToShowAd + QuorvelKitAds::RuleTimeSlack;
}

void AppOpenAd::OnAppResume()
{
    engine::Debug::Log("On Application Resume: Show App Open Ad");
    QuorvelKitAds::ShowAppOpenAdd();
}
