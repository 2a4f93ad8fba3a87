/*
 * Holds one build's advert and attribution settings as public strings and lists, which start
 * empty. The accessors copy nothing: each returns a reference into this object, so the reference
 * lasts no longer than the object and shows later changes to the field. No value is checked here,
 * so an identifier that was not set reads as an empty string.
 */
#pragma once
#include "game/services/analytics/AnalyticData.h"

#include <string>
#include <vector>

namespace BKKit::Configurations
{

// The advertising and attribution identifiers of a build as the developer kit configures them
// ("Assets/AppConfigs"); the accessors give the Android values. Nothing in the game reads it:
// the adverts and attribution take theirs from the services settings.
class AppConfig
{
public:
    // Virtual, so a derived configuration can be deleted through a pointer to this type.
    virtual ~AppConfig() = default;

    std::string RewardedAdUnitIdAndroid;
    std::string RewardedAdUnitIdIos;
    std::string InterstitialAdUnitIdAndroid;
    std::string InterstitialAdUnitIdIos;
    std::string BannerAdUnitIdAndroid;
    std::string BannerAdUnitIdIos;
    std::vector<BK::SDKs::AnalyticData> RetentionAnalyticsData;
    std::vector<BK::SDKs::AnalyticData> LevelCompleteAnalyticsData;
    std::vector<BK::SDKs::AnalyticData> InterstitialAdAnalyticsData;
    std::vector<BK::SDKs::AnalyticData> RewardedAdAnalyticsData;
    // The iOS field comes first in this first attribution pair but second in the advert pairs
    // above; both are strings, so a swapped pair would still compile.
    std::string _attributionAppTokenIOS;
    std::string _attributionAppTokenAndroid;
    std::string _attributionD3RetainedIosEventId;
    std::string _attributionD3RetainedAndroidEventId;
    std::string _attributionD7RetainedIosEventId;
    std::string _attributionD7RetainedAndroidEventId;
    std::string _attributionWatchedRewarded5IosEventId;
    std::string _attributionWatchedRewarded5AndroidEventId;
    std::string _attributionWatchedRewarded15IosEventId;
    std::string _attributionWatchedRewarded15AndroidEventId;
    std::string _attributionLevel5CompleteIosEventId;
    std::string _attributionLevel5CompleteAndroidEventId;

    // Each of the nine accessors names its Android field directly, so a change of platform has to
    // be made in every one of them.
    const std::string& InterstitialAdUnit() const { return InterstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return RewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return BannerAdUnitIdAndroid; }
    const std::string& AttributionAppToken() const { return _attributionAppTokenAndroid; }
    const std::string& AttributionD3RetainedEventId() const { return _attributionD3RetainedAndroidEventId; }
    const std::string& AttributionD7RetainedEventId() const { return _attributionD7RetainedAndroidEventId; }
    const std::string& AttributionWatchedRewarded5EventId() const { return _attributionWatchedRewarded5AndroidEventId; }
    const std::string& AttributionWatchedRewarded15EventId() const { return _attributionWatchedRewarded15AndroidEventId; }
    const std::string& AttributionLevel5CompleteEventId() const { return _attributionLevel5CompleteAndroidEventId; }
};

} // namespace BKKit::Configurations
