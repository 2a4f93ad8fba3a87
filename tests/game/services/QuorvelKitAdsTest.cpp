/*
 * Drives the advert wrapper Ads against a local mediation SDK, frame by frame, and judges it by
 * the record lines left behind. Apart from the run without keys, a test calls StartAds, adjusts
 * the SDK through Sdk().Settings(), makes a request and steps the world until the awaited line
 * appears. Cool-downs are measured in game time and reloads in frames, and a changed time scale
 * tells the two clocks apart. Rewarded requests carry a callback, often to a StubScreen, which
 * shows who was paid and how often.
 */
#include "AdsFixture.h"

#include "engine/object/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/services/consent/QuorvelGDPR.h"

#include <cmath>

namespace
{
using engine::Time;

// A screen that asks for rewarded videos and counts what it is paid.
class StubScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(StubScreen)
public:
    void OnReward(bool watched)
    {
        ++rewards;
        allWatched = allWatched && watched;
    }
    int rewards = 0;
    // Starts true and stays false after one false, so it says something only together with a
    // rewards count above 0.
    bool allWatched = true;
};

class QuorvelKitAdsTest : public AdsFixture
{
protected:
    StubScreen* MakeScreen(const char* name)
    {
        return engine::GameObject::Create(name)->AddComponent<StubScreen>();
    }

    // Ties the callback to the screen's life: once the screen is destroyed, the call is dropped
    // with a warning and OnReward does not run.
    Ads::RewardCallback RewardFor(StubScreen* screen) { return Ads::Bind(screen, &StubScreen::OnReward); }

    // Frames between two record lines.
    static long long FramesBetween(const nlohmann::json& first, const nlohmann::json& second)
    {
        // Both lines must carry a numeric "frame"; the result is negative if the second was
        // written first.
        return second["frame"].get<long long>() - first["frame"].get<long long>();
    }

    // Steps whole frames until game time reaches the target, and not at all if it is already
    // there. Game time has to be running: at time scale 0 the loop would not end.
    void StepTo(double gameTime)
    {
        // The 1e-6 absorbs rounding in the summed frame times. Without it, a clock a hair under
        // the target would run one frame too far.
        while (Time::SecondsAsDouble() + 1e-6 < gameTime)
            world.Step();
    }
};

TEST_F(QuorvelKitAdsTest, TheInterstitialCoolDownCountsFifteenSecondsOfGameTimeFromTheClose)
{
    StartAds();
    Ads::ShowInterstitial("LevelEnd", 0);
    ASSERT_EQ(Adverts("requested", "interstitial").size(), 1u) << "no cool-down before the first close";
    EXPECT_EQ(Adverts("requested")[0]["placement"], "LevelEnd");
    EXPECT_EQ(Adverts("requested")[0]["ad_unit"], keys->InterKey);
    ASSERT_TRUE(StepUntilAdvert("closed", "interstitial"));
    const double closedAt = Time::SecondsAsDouble();

    struct Row
    {
        double after;
        bool shown;
    };
    // The rows rise because StepTo cannot go back, and the one that shows comes last because its
    // own close would start a new cool-down.
    for (const Row row : {Row{10.0, false}, Row{14.9, false}, Row{15.0, true}})
    {
        StepTo(closedAt + row.after);
        // Counted before the request, so that each row checks only what it adds. Displays and
        // display failures are summed, so a request that reaches the SDK is noticed whichever way
        // it ends.
        const size_t requested = Adverts("requested", "interstitial").size();
        const size_t displays = Adverts("display_failed").size() + Adverts("displayed").size();
        Ads::ShowInterstitial("LevelEnd", 0);
        world.Step();
        EXPECT_EQ(Adverts("requested", "interstitial").size(), requested + (row.shown ? 1 : 0)) << row.after;
        EXPECT_EQ(Adverts("display_failed").size() + Adverts("displayed").size(), displays + (row.shown ? 1 : 0))
            << row.after << ": a refused request sends nothing to the SDK";
        if (!row.shown)
        {
            const nlohmann::json cooldown = Adverts("cooldown").back();
            EXPECT_NEAR(cooldown["since_close"].get<double>(), row.after, 1e-3);
            EXPECT_EQ(cooldown["timer"], 15.0);
        }
    }
    EXPECT_EQ(Adverts("displayed", "interstitial").size(), 2u);
}

// At scale 0.5, 14.9 s of game time takes 14.9 / 0.5 = 29.8 s of real time. A cool-down run on the
// unscaled clock would be over long before the request that has to be refused.
TEST_F(QuorvelKitAdsTest, TheCoolDownCountsGameTimeAtHalfSpeed)
{
    StartAds();
    Time::SetTimeScale(0.5f);
    Ads::ShowInterstitial("LevelEnd", 0);
    ASSERT_TRUE(StepUntilAdvert("closed", "interstitial"));
    const double closedAt = Time::SecondsAsDouble();
    const double realAt = Time::UnscaledSecondsAsDouble();

    StepTo(closedAt + 14.9);
    EXPECT_GT(Time::UnscaledSecondsAsDouble() - realAt, 29.0) << "twice the real time";
    Ads::ShowInterstitial("LevelEnd", 0);
    EXPECT_EQ(Adverts("cooldown").size(), 1u);
    StepTo(closedAt + 15.0);
    Ads::ShowInterstitial("LevelEnd", 0);
    EXPECT_EQ(Adverts("requested", "interstitial").size(), 2u);
}

TEST_F(QuorvelKitAdsTest, ADisplayFailureLeavesTheTimerAndReloadsHalfASecondLater)
{
    StartAds();
    // With no load time, the gap measured below is the reload delay plus the frame of the load.
    Sdk().Settings().load_seconds = 0.f;
    Sdk().Settings().fail_display = {AdFormat::Interstitial};
    Ads::ShowInterstitial("LevelEnd", 0);
    // The failure used the advert up: nothing is loaded for the next request, which goes out all
    // the same (no cool-down without a close) and fails with code 5.
    world.Step();
    Ads::ShowInterstitial("LevelEnd", 0);
    // The 2 includes the advert loaded during StartAds, so this waits for the first reload.
    ASSERT_TRUE(StepUntilAdvert("loaded", "interstitial", 2));
    EXPECT_EQ(Adverts("requested", "interstitial").size(), 2u);
    EXPECT_TRUE(Adverts("cooldown").empty());
    const auto failures = Adverts("display_failed", "interstitial");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0]["code"], 4);
    EXPECT_EQ(failures[1]["code"], 5);
    const long long gap = FramesBetween(failures[0], Adverts("loaded", "interstitial").back());
    EXPECT_GE(gap, 15);
    EXPECT_LE(gap, 17) << "0.5 s, then the load's own frame";
}

TEST_F(QuorvelKitAdsTest, ARewardedVideoPaysItsCallerOnceWhenItCloses)
{
    StartAds();
    StubScreen* first = MakeScreen("First");

    // Ready and watched to the end: true, then one reward.
    EXPECT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", RewardFor(first)));
    EXPECT_EQ(first->rewards, 0) << "paid at the close, not before";
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    EXPECT_EQ(first->rewards, 1);
    const auto reward = Adverts("reward");
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0]["placement"], "rv_tips_jar");

    // The callback was cleared: an advert shown past the wrapper pays nobody.
    ASSERT_TRUE(StepUntil([] { return Ads::IsRewardedAdReady(); }));
    Sdk().Show(AdFormat::Rewarded, keys->RewardedKey);
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded", 2));
    EXPECT_EQ(first->rewards, 1);

    // Closed by touch at 0.5 s: still paid, once, with true.
    Sdk().Settings().auto_close = LocalMediationSettings::AutoClose::Never;
    // A show uses up the loaded advert, so the next request has to wait for the reload; made
    // sooner, it would return false.
    ASSERT_TRUE(StepUntil([] { return Ads::IsRewardedAdReady(); }));
    StubScreen* early = MakeScreen("Early");
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_vip_customer", RewardFor(early)));
    world.StepSeconds(0.5f);
    // A second request while it is on screen: false, and the first callback stays.
    StubScreen* second = MakeScreen("Second");
    EXPECT_FALSE(Ads::ShowRewardedAd("rv_gift_box", RewardFor(second)));
    TapClose();
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded", 3));
    world.Step();
    // The record tells whether the advert was watched to its end, while the callback gets true
    // either way, so the two differ here.
    EXPECT_EQ(Adverts("closed", "rewarded").back()["watched"], false);
    EXPECT_EQ(early->rewards, 1);
    EXPECT_TRUE(early->allWatched) << "an early close still pays true";
    EXPECT_EQ(second->rewards, 0);
}

// A request that returns true takes the single callback slot, and one that returns false leaves it
// alone. The callback of "Failed" is therefore held through its failed display and the refusal of
// "Refused", until "Replacing" takes the slot and is the only one paid.
TEST_F(QuorvelKitAdsTest, ARewardedRequestThatCannotShowKeepsOrReplacesTheCallbackAsTheRulesSay)
{
    StartAds();
    StubScreen* failed = MakeScreen("Failed");
    StubScreen* refused = MakeScreen("Refused");
    StubScreen* replacing = MakeScreen("Replacing");

    // Display fails: true, never paid.
    Sdk().Settings().fail_display = {AdFormat::Rewarded};
    EXPECT_TRUE(Ads::ShowRewardedAd("rv_accessory", RewardFor(failed)));
    ASSERT_TRUE(StepUntilAdvert("display_failed", "rewarded"));

    // Not ready: false, nothing shown; the failed request's callback is still the one held.
    Sdk().Settings().fail_display.clear();
    Sdk().Settings().no_fill = {AdFormat::Rewarded};
    // The failed display starts a reload, and with no fill that load fails too, which leaves
    // nothing ready for the next request.
    ASSERT_TRUE(StepUntilAdvert("load_failed", "rewarded"));
    EXPECT_FALSE(Ads::ShowRewardedAd("rv_tool_unlock", RewardFor(refused)));
    EXPECT_EQ(Adverts("not_ready").size(), 1u);
    EXPECT_EQ(Adverts("not_ready")[0]["placement"], "rv_tool_unlock");
    EXPECT_FALSE(Sdk().IsAdvertOnScreen());

    // The next successful request replaces it.
    Sdk().Settings().no_fill.clear();
    ASSERT_TRUE(StepUntil([] { return Ads::IsRewardedAdReady(); }));
    EXPECT_TRUE(Ads::ShowRewardedAd("rv_saloon_upgrade", RewardFor(replacing)));
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    EXPECT_EQ(failed->rewards, 0);
    EXPECT_EQ(refused->rewards, 0);
    EXPECT_EQ(replacing->rewards, 1);
}

TEST_F(QuorvelKitAdsTest, AScreenDestroyedDuringItsAdvertIsNotCalled)
{
    StartAds();
    StubScreen* screen = MakeScreen("Gone");
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", RewardFor(screen)));
    // The advert outlives the screen that asked for it. The pointer is not used after this, so the
    // checks rest on the record and the log.
    engine::Object::Destroy(screen->GetGameObject());
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    EXPECT_EQ(Adverts("reward").size(), 1u) << "the wrapper invoked its callback";
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "reward is dropped"));
}

// Scale 0 stops game time and KillAll ends the tweens, so a reload that still arrives must run on
// an unscaled timer that is not a tween.
TEST_F(QuorvelKitAdsTest, EveryCloseAndFailureReloadsHalfAnUnscaledSecondLaterWhateverTheTweens)
{
    StartAds();
    Sdk().Settings().load_seconds = 0.f;
    Time::SetTimeScale(0.f);

    Ads::ShowInterstitial("LevelEnd", 0);
    ASSERT_TRUE(StepUntilAdvert("closed", "interstitial"));
    engine::Tweens::KillAll(); // a restart inside the 0.5 s
    ASSERT_TRUE(StepUntilAdvert("loaded", "interstitial", 2));
    // Load 0 dates from StartAds, so load 1 is the reload. The 16 is 15 frames for 0.5 s at 30
    // frames per second, plus one for the load.
    EXPECT_EQ(FramesBetween(Adverts("closed", "interstitial")[0], Adverts("loaded", "interstitial")[1]), 16);

    ASSERT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", [](bool) {}));
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    engine::Tweens::KillAll();
    ASSERT_TRUE(StepUntilAdvert("loaded", "rewarded", 2));
    EXPECT_EQ(FramesBetween(Adverts("closed", "rewarded")[0], Adverts("loaded", "rewarded")[1]), 16);

    // The app-open advert reloads from its display, while it is still on screen.
    Ads::ShowAppOpenAdd();
    ASSERT_TRUE(StepUntilAdvert("loaded", "app_open", 2));
    EXPECT_EQ(FramesBetween(Adverts("displayed", "app_open")[0], Adverts("loaded", "app_open")[1]), 16);
    EXPECT_TRUE(Sdk().IsAdvertOnScreen());
    ASSERT_TRUE(StepUntil([] { return !Sdk().IsAdvertOnScreen(); }));

    // Failed loads come back every 0.5 s and a frame, the banner's too. (The app-open advert
    // reloads from both its display and its close, so its failures run in two interleaved loops.)
    Sdk().Settings().offline = true;
    // Going offline leaves adverts that are already loaded ready to show. Showing them uses them
    // up, and the reloads that follow are the ones that fail.
    ASSERT_TRUE(StepUntil([] { return Ads::IsRewardedAdReady(); }));
    Sdk().Show(AdFormat::Interstitial, keys->InterKey); // past the cool-down, which game time never leaves at scale 0
    ASSERT_TRUE(StepUntil([] { return !Sdk().IsAdvertOnScreen(); }));
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", [](bool) {}));
    ASSERT_TRUE(StepUntil([] { return !Sdk().IsAdvertOnScreen(); }));
    for (const char* kind : {"interstitial", "rewarded"})
    {
        ASSERT_TRUE(StepUntilAdvert("load_failed", kind, 2)) << kind;
        const auto failures = Adverts("load_failed", kind);
        EXPECT_EQ(FramesBetween(failures[0], failures[1]), 16) << kind;
        EXPECT_EQ(failures[0]["code"], 2);
    }
    Sdk().CreateBanner(keys->BannerKey, BannerPosition::BottomCenter); // its load now fails too
    ASSERT_TRUE(StepUntilAdvert("load_failed", "banner", 2));
    EXPECT_EQ(FramesBetween(Adverts("load_failed", "banner")[0], Adverts("load_failed", "banner")[1]), 16);
    Time::SetTimeScale(1.f);
}

// A rewarded advert is kept on screen across the second report, so that repeated setup meets a
// pending callback as well as a visible banner.
TEST_F(QuorvelKitAdsTest, ASecondInitialisedReportLoadsAndCreatesAgainWithoutSubscribingTwice)
{
    StartAds();
    Ads::ShowBanner();
    ASSERT_TRUE(StepUntil([] { return Sdk().IsBannerVisible(); }));
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", [](bool) {}));
    world.Step();

    Sdk().InitializeSdk();
    ASSERT_TRUE(StepUntil([] { return !Sdk().IsBannerVisible(); })) << "the banner is made again, hidden";
    // A second handler on one of these events would answer it twice, for example with two reloads
    // for one close.
    EXPECT_EQ(Sdk().Events(AdFormat::Rewarded).OnAdHiddenEvent.Count(), 1);
    EXPECT_EQ(Sdk().Events(AdFormat::Interstitial).OnAdHiddenEvent.Count(), 1);
    EXPECT_EQ(Sdk().Events(AdFormat::AppOpen).OnAdDisplayedEvent.Count(), 2) << "its two handlers, once each";
    EXPECT_EQ(Sdk().Events(AdFormat::Banner).OnAdLoadFailedEvent.Count(), 1);
    EXPECT_EQ(QuorvelStudios::Suite::GDPR::QuorvelGDPR::OnOpen().Count(), 1);
    ASSERT_TRUE(StepUntilAdvert("loaded", "banner", 2));
    // The rewarded advert was on screen, so the second report asked for a fresh one at once.
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    // One load from StartAds and one from the second report; the reload that follows this close is
    // still half a second away.
    EXPECT_EQ(Adverts("loaded", "rewarded").size(), 2u);
    world.StepSeconds(1.f);
    EXPECT_EQ(Adverts("reward").size(), 1u);
}

// Null keys give a warning and leave the SDK uninitialised. Requests made afterwards are ignored,
// the rewarded one returning false, and nothing is written to the record.
TEST_F(QuorvelKitAdsTest, WithoutKeysNoRequestHasAnEffect)
{
    Ads::LoadAds(nullptr);
    world.StepSeconds(1.f);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "no mediation keys"));
    Ads::ShowInterstitial("LevelEnd", 0);
    Ads::ShowBanner();
    Ads::ShowAppOpenAdd();
    EXPECT_FALSE(Ads::IsRewardedAdReady());
    EXPECT_FALSE(Ads::ShowRewardedAd("rv_tips_jar", [](bool) {}));
    world.StepSeconds(1.f);
    EXPECT_FALSE(Sdk().IsInitialized());
    EXPECT_FALSE(Sdk().IsAdvertOnScreen());
    EXPECT_TRUE(Adverts().empty());
}
} // namespace
