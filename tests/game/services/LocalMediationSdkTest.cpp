/*
 * Exercises the local mediation SDK: loading, showing and closing full-screen adverts, the banner,
 * failure codes, logging and random fill. Calls to the SDK only queue their results; events are
 * raised at the start of a later frame, so the tests act, step the world and then look at the
 * events gathered in seen or at the lines of the advert record. Initialisation has to succeed
 * before a load can, and a show needs a loaded advert, which it uses up. Behaviour is steered
 * through Settings(), which a test changes before the call it should affect. The fill test runs
 * outside the fixture, in one new world per seed.
 */
#include "AdsFixture.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/services/mediation/BannerView.h"

namespace
{
using engine::Debug;
using engine::LogType;

class LocalMediationSdkTest : public AdsFixture
{
protected:
    // Only for tests that expect success. A failed ASSERT leaves this helper but not the calling
    // test, which then goes on.
    void Initialise()
    {
        Sdk().InitializeSdk();
        ASSERT_TRUE(StepUntil([] { return Sdk().IsInitialized(); }));
    }

    // Expects the load to fill, so it has to be called with settings that let it; it returns once
    // the advert is ready to show.
    void LoadAndWait(AdFormat format, const std::string& adUnit)
    {
        Sdk().Load(format, adUnit);
        ASSERT_TRUE(StepUntil([&] { return Sdk().IsReady(format, adUnit); }));
    }

    // Every event of every format, as "kind:event:code".
    void RecordEvents()
    {
        for (AdFormat format : kAdFormats)
        {
            // Captured by value in each handler, because this local is gone by the time an event
            // is raised. The handlers also hold this, so the fixture has to outlive the events.
            const std::string kind(AdFormatKind(format));
            AdFormatEvents& events = Sdk().Events(format);
            events.OnAdLoadedEvent.Add([this, kind](const std::string&, const AdInfo&) { seen.push_back(kind + ":loaded"); });
            events.OnAdLoadFailedEvent.Add([this, kind](const std::string&, const ErrorInfo& error) {
                seen.push_back(kind + ":load_failed:" + std::to_string(error.Code));
            });
            events.OnAdDisplayedEvent.Add([this, kind](const std::string&, const AdInfo&) { seen.push_back(kind + ":displayed"); });
            events.OnAdDisplayFailedEvent.Add([this, kind](const std::string&, const ErrorInfo& error, const AdInfo&) {
                seen.push_back(kind + ":display_failed:" + std::to_string(error.Code));
            });
            events.OnAdHiddenEvent.Add([this, kind](const std::string&, const AdInfo&) { seen.push_back(kind + ":hidden"); });
        }
        // Records the outcome and the consent state together, for example "initialised:ok:1".
        Sdk().OnSdkInitializedEvent.Add([this](const SdkConfiguration& configuration) {
            seen.push_back(std::string("initialised:") + (configuration.IsSuccessfullyInitialized ? "ok" : "failed") + ":" +
                           std::to_string(configuration.ConsentDialogState));
        });
    }

    std::vector<std::string> seen;
};

TEST_F(LocalMediationSdkTest, RaisesNothingInsideACallAndEverythingInOrderAtTheStartOfALaterFrame)
{
    RecordEvents();
    // Even with no load time, the result must wait for a later frame; the checks after the calls
    // below depend on that.
    Sdk().Settings().load_seconds = 0.f;
    Sdk().InitializeSdk();
    EXPECT_TRUE(seen.empty());
    // Waits on a condition and not for one frame, since only the load time was set to zero and
    // initialisation may take longer.
    ASSERT_TRUE(StepUntil([this] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"initialised:ok:1"}));

    seen.clear();
    Sdk().Load(AdFormat::Rewarded, keys->RewardedKey);
    Sdk().Load(AdFormat::Interstitial, keys->InterKey);
    Sdk().Show(AdFormat::AppOpen, keys->AppOpenKey);
    EXPECT_TRUE(seen.empty()) << "a load, and even a refused show, report later";
    EXPECT_FALSE(Sdk().IsReady(AdFormat::Rewarded, keys->RewardedKey));
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"app_open:display_failed:5", "rewarded:loaded", "interstitial:loaded"}))
        << "the refused show arose first; the loads finished at the start of this frame";

    // A press on the close button is handled after the frame's events, so its close comes a frame on.
    seen.clear();
    // Leaves the touch below as the only thing that can close the advert.
    Sdk().Settings().auto_close = LocalMediationSettings::AutoClose::Never;
    Sdk().Show(AdFormat::Rewarded, keys->RewardedKey);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"rewarded:displayed"}));
    const auto* close = static_cast<engine::RectTransform*>(Sdk().Screen()->m_CloseButton->GetTransform());
    const auto corners = close->GetWorldCorners();
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
    engine::InputInjector::TouchDown(0, centre);
    engine::InputInjector::TouchUp(0, centre);
    world.Step(2); // pressed, then released over the button
    EXPECT_FALSE(Sdk().IsAdvertOnScreen());
    EXPECT_EQ(seen.size(), 1u) << "not raised inside the press";
    // The press has already taken the advert off the screen; the hidden event follows at the start
    // of this next frame.
    world.Step();
    EXPECT_EQ(seen.back(), "rewarded:hidden");
}

TEST_F(LocalMediationSdkTest, ReportsEachFailureWithItsCode)
{
    RecordEvents();
    Initialise();
    // A reference into the SDK, so assigning a fresh LocalMediationSettings in the loop resets the
    // live settings.
    LocalMediationSettings& settings = Sdk().Settings();

    // One failure and its expected event. The expected text also steers the loop: an ending of
    // ":4" means an advert has to be loaded first.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        AdFormat format;
        bool show;
        const char* expected;
    };
    const Case cases[] = {
        {"offline", [&] { settings.offline = true; }, AdFormat::Rewarded, false, "rewarded:load_failed:2"},
        {"no fill", [&] { settings.no_fill = {AdFormat::Interstitial}; }, AdFormat::Interstitial, false,
         "interstitial:load_failed:3"},
        {"no fill at rate 0", [&] { settings.fill_rate = 0.f; }, AdFormat::AppOpen, false, "app_open:load_failed:3"},
        {"display fails", [&] { settings.fail_display = {AdFormat::Rewarded}; }, AdFormat::Rewarded, true,
         "rewarded:display_failed:4"},
        {"nothing loaded", [] {}, AdFormat::Interstitial, true, "interstitial:display_failed:5"},
    };
    for (const Case& c : cases)
    {
        // Starts each case from the defaults, so that offline or no_fill does not leak into the
        // next one; a load time of zero lets a single Step deliver the result.
        settings = LocalMediationSettings{};
        settings.load_seconds = 0.f;
        seen.clear();
        c.arrange();
        const std::string& adUnit = c.format == AdFormat::Rewarded ? keys->RewardedKey
                                    : c.format == AdFormat::AppOpen ? keys->AppOpenKey
                                                                    : keys->InterKey;
        if (c.show)
        {
            // A display can only fail with 4 if an advert is loaded; the case with code 5 shows
            // with nothing loaded and must skip this.
            if (std::string(c.expected).ends_with(":4"))
                LoadAndWait(c.format, adUnit);
            // Drops the "loaded" event of the preparation, so that the whole list can be compared
            // with the one expected failure.
            seen.clear();
            Sdk().Show(c.format, adUnit);
        }
        else
            Sdk().Load(c.format, adUnit);
        world.Step();
        EXPECT_EQ(seen, (std::vector<std::string>{c.expected})) << c.name;
        EXPECT_FALSE(Sdk().IsReady(c.format, adUnit)) << c.name << ": a failed display uses the advert up too";
    }
    const auto failures = Adverts("load_failed");
    // Offline gives 2 and the two no-fill cases give 3; the display failures are recorded under
    // another result and are not among these.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0]["code"], 2);
    EXPECT_TRUE(failures[0]["placement"].is_null());
    EXPECT_EQ(Adverts("display_failed").back()["code"], 5);
}

TEST_F(LocalMediationSdkTest, AFailedInitialisationStillReportsAndEveryLoadThenFailsWithCode4)
{
    RecordEvents();
    Sdk().Settings().fail_init = true;
    Sdk().Settings().consent_state = 2;
    Sdk().InitializeSdk();
    // False is the expected outcome: the SDK reports its failure through the event and never
    // counts as initialised, so the wait has to run out.
    ASSERT_FALSE(StepUntil([] { return Sdk().IsInitialized(); }, 0.5));
    // The consent state set above, 2, is passed on even though initialisation failed.
    ASSERT_EQ(seen, (std::vector<std::string>{"initialised:failed:2"}));
    Sdk().Load(AdFormat::Rewarded, keys->RewardedKey);
    ASSERT_TRUE(StepUntil([this] { return seen.size() == 2; }));
    EXPECT_EQ(seen.back(), "rewarded:load_failed:4");
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "initialisation failed"));
}

TEST_F(LocalMediationSdkTest, ShowsOneAdvertAtATimeAndUsesEachUp)
{
    RecordEvents();
    Initialise();
    // Both are loaded before either is shown, so the second show is refused because the screen is
    // taken and not because nothing is loaded.
    LoadAndWait(AdFormat::Interstitial, keys->InterKey);
    LoadAndWait(AdFormat::Rewarded, keys->RewardedKey);
    seen.clear();

    Sdk().Show(AdFormat::Interstitial, keys->InterKey);
    EXPECT_TRUE(Sdk().IsAdvertOnScreen());
    EXPECT_FALSE(Sdk().IsReady(AdFormat::Interstitial, keys->InterKey)) << "a shown advert is used up";
    Sdk().Show(AdFormat::Rewarded, keys->RewardedKey);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial:displayed", "rewarded:display_failed:5"}));
    EXPECT_TRUE(Sdk().IsReady(AdFormat::Rewarded, keys->RewardedKey)) << "the refused one stays loaded";

    // Headless, the advert closes itself at the end of its length.
    ASSERT_TRUE(StepUntil([this] { return seen.back() == "interstitial:hidden"; }));
    const auto closed = Adverts("closed");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["watched"], true);
    EXPECT_EQ(closed[0]["kind"], "interstitial");
    // The time from displayed to closed should be the advert's length of about one second; the
    // tolerance leaves room for whole frames.
    EXPECT_NEAR(closed[0]["time"].get<double>() - Adverts("displayed")[0]["time"].get<double>(), 1.0, 0.07);

    // An advert whose screen is destroyed under it closes, so the next one can show.
    Sdk().Show(AdFormat::Rewarded, keys->RewardedKey);
    // The screen object is destroyed in the middle of the advert. The SDK must still report
    // hidden, count the advert as not watched and open a screen for the next one.
    engine::Object::DestroyImmediate(Sdk().Screen()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return seen.back() == "rewarded:hidden"; }));
    EXPECT_EQ(Adverts("closed").back()["watched"], false);
    LoadAndWait(AdFormat::Interstitial, keys->InterKey);
    Sdk().Show(AdFormat::Interstitial, keys->InterKey);
    EXPECT_TRUE(Sdk().Screen() && Sdk().Screen()->IsOpen());
}

TEST_F(LocalMediationSdkTest, TheAdvertScreenCoversTheGameNamesTheAdvertAndClosesEarlyByTouch)
{
    Initialise();
    Sdk().Settings().auto_close = LocalMediationSettings::AutoClose::Never;
    Sdk().Settings().advert_seconds = 2.f;
    LoadAndWait(AdFormat::Rewarded, keys->RewardedKey);
    // A baseline: nothing lies under this point yet, so the later hit must come from the advert
    // screen.
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540.f, 960.f}));

    Sdk().Show(AdFormat::Rewarded, keys->RewardedKey);
    AdvertScreen* screen = Sdk().Screen();
    ASSERT_TRUE(screen && screen->IsOpen());
    // Half of the two-second advert, which is why the bar is expected near 0.5.
    world.StepSeconds(1.f);
    EXPECT_EQ(screen->m_Title->GetText(), "Rewarded video");
    EXPECT_EQ(screen->m_AdUnit->GetText(), "Ad unit: " + keys->RewardedKey);
    EXPECT_EQ(screen->m_Network->GetText(), "Network: Local");
    EXPECT_EQ(screen->m_Personalised->GetText(), "Personalised: no");
    EXPECT_NEAR(screen->m_Bar->FillAmount(), 0.5f, 0.05f);
    // The middle and two points 5 units in from opposite corners, so a screen that left a margin
    // would be noticed.
    for (const engine::Vector2 point : {engine::Vector2(540.f, 960.f), engine::Vector2(5.f, 5.f), engine::Vector2(1075.f, 1915.f)})
        EXPECT_TRUE(Utils::IsPointerOverUIObject(point)) << "touches at " << point.x << "," << point.y << " never reach the game";
    EXPECT_EQ(engine::Canvas::Find(screen->GetTransform())->SortingOrder(), AdvertScreen::kSortingOrder);

    // Comes about one second into a two-second advert, so it must be recorded as not watched.
    TapClose();
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    EXPECT_EQ(Adverts("closed")[0]["watched"], false) << "closed before the bar was full";
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540.f, 960.f}));

    // Once a consent flag is set, the screen says whether the advert is personalised.
    Sdk().SetHasUserConsent(true);
    LoadAndWait(AdFormat::Interstitial, keys->InterKey);
    Sdk().Show(AdFormat::Interstitial, keys->InterKey);
    // Read through the pointer from the first advert, so the SDK has to reuse the same screen
    // object for the next one.
    EXPECT_EQ(screen->m_Title->GetText(), "Interstitial");
    EXPECT_EQ(screen->m_Personalised->GetText(), "Personalised: yes");
}

TEST_F(LocalMediationSdkTest, ABannerShownBeforeItsLoadAppearsWhenTheLoadEnds)
{
    Initialise();
    Sdk().CreateBanner(keys->BannerKey, BannerPosition::BottomCenter);
    // Asked for before any load has finished; the request has to be remembered, so the record
    // shows "loaded" and then "banner_shown" with no second call.
    Sdk().ShowBanner(keys->BannerKey);
    EXPECT_FALSE(Sdk().IsBannerVisible());
    ASSERT_TRUE(StepUntil([] { return Sdk().IsBannerVisible(); }));
    const auto lines = Adverts({}, "banner");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["result"], "loaded");
    EXPECT_EQ(lines[1]["result"], "banner_shown");

    BannerView* banner = Sdk().Banner();
    ASSERT_TRUE(banner && banner->IsVisible());
    world.Step();
    // The strip is the label's parent. The checks below take corner 0 as bottom left, corner 1 as
    // the one above it and corner 2 as the one opposite.
    const auto* strip = static_cast<const engine::RectTransform*>(banner->m_Label->GetTransform()->Parent());
    const auto corners = strip->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 0.f, 0.5f) << "along the bottom";
    EXPECT_NEAR(corners[1].y - corners[0].y, BannerView::kHeight, 0.5f) << "150 units on the 1080-wide reference screen";
    EXPECT_NEAR(corners[2].x - corners[0].x, 1080.f, 0.5f);
    // The strip is 150 high, so 75 lies in its middle and 200 above it, where touches must still
    // reach the game.
    EXPECT_TRUE(Utils::IsPointerOverUIObject({540.f, 75.f}));
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540.f, 200.f}));

    Sdk().HideBanner(keys->BannerKey);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(Adverts({}, "banner").back()["result"], "banner_hidden");
}

TEST_F(LocalMediationSdkTest, LogsTheFirstFailureOfARunAndTheRecoveryOnly)
{
    Initialise();
    Sdk().Settings().load_seconds = 0.f;
    Sdk().Settings().offline = true;
    // Four failures in a row must give one log line, and the recovery names all four.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        Sdk().Load(AdFormat::Rewarded, keys->RewardedKey);
        world.Step();
    }
    // Counts failure and recovery lines alike; the || counts a line once even when it matches both
    // texts.
    const auto loadLines = [this] {
        int count = 0;
        for (const auto& line : world.Log().Lines())
            count += line.text.find("rewarded load") != std::string::npos || line.text.find("rewarded loaded") != std::string::npos;
        return count;
    };
    EXPECT_EQ(loadLines(), 1);
    Sdk().Settings().offline = false;
    LoadAndWait(AdFormat::Rewarded, keys->RewardedKey);
    EXPECT_TRUE(world.Log().Contains("rewarded loaded again after 4 failed loads"));
    // One line for the first failure and one for the recovery.
    EXPECT_EQ(loadLines(), 2);
}

// Fill draws at a rate of one half, in a fresh world per seed: each seed gives its own
// repeatable sequence, about half filled, and the game's random stream never moves.
std::vector<bool> FillsUnderSeed(unsigned seed)
{
    // A world of its own, so no state of the random stream carries over from one seed to the next;
    // the settings are put back to their defaults for the same reason.
    engine::TestWorld world(seed);
    LocalMediationSdk& sdk = LocalMediationSdk::Current();
    sdk.Settings() = LocalMediationSettings{};
    sdk.Settings().init_seconds = 0.f;
    sdk.Settings().load_seconds = 0.f;
    sdk.Settings().fill_rate = 0.5f;
    // Short adverts that close themselves are off the screen within the two frames stepped at the
    // end of each round, so they do not block the next show.
    sdk.Settings().advert_seconds = 0.01f;
    sdk.Settings().auto_close = LocalMediationSettings::AutoClose::Always;
    sdk.InitializeSdk();
    world.Step();
    // Taken after initialisation and compared after 200 fills; equal states mean that the fill
    // draws come from another stream.
    const engine::Random::State gameStream = engine::Random::GetState();
    std::vector<bool> fills;
    for (int i = 0; i < 200; ++i)
    {
        sdk.Load(AdFormat::Interstitial, "unit");
        world.Step();
        // One Step after a load with no delay settles the result, so not ready here means not
        // filled.
        fills.push_back(sdk.IsReady(AdFormat::Interstitial, "unit"));
        if (fills.back())
            sdk.Show(AdFormat::Interstitial, "unit"); // used up, so the next load draws again
        world.Step(2);
    }
    EXPECT_EQ(engine::Random::GetState(), gameStream) << "advert fill never shifts the game's draws";
    return fills;
}

TEST(LocalMediationFill, FillsAboutHalfAtRateOneHalfUnderEachSeed)
{
    const std::vector<bool> first = FillsUnderSeed(1);
    const std::vector<bool> second = FillsUnderSeed(2);
    for (const auto* fills : {&first, &second})
    {
        const auto filled = std::count(fills->begin(), fills->end(), true);
        // 200 draws at one half average 100 with a standard deviation of about 7, so the bounds of
        // 70 and 130 lie more than four deviations away.
        EXPECT_GT(filled, 70);
        EXPECT_LT(filled, 130);
    }
    EXPECT_NE(first, second);
    // Runs seed 1 again in a new world: the same seed has to give the same sequence, while the
    // line above requires the two seeds to differ.
    EXPECT_EQ(FillsUnderSeed(1), first);
}
} // namespace
