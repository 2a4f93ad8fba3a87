/*
 * Tests when coming back to the game brings up an app-open advert. Each test moves the clock to a
 * chosen game time, pauses and resumes the engine, and reads the decision from the "app_open_rule"
 * lines of the events record. Deciding and showing are separate steps: a passed rule still leads
 * to no request while the consent dialog is open or when no advert is loaded, so the requests are
 * counted as well.
 */
#include "AdsFixture.h"

#include "game/services/ads/AppOpenAd.h"
#include "game/services/consent/QuorvelGDPR.h"

namespace
{
using engine::LogType;
using engine::Time;
using QuorvelStudios::Suite::GDPR::QuorvelGDPR;

class AppOpenAdTest : public AdsFixture
{
protected:
    // The base fixture's constructor has already run, so the engine and the events record exist
    // when the component is added.
    AppOpenAdTest() { engine::GameObject::Create("AppOpenAd")->AddComponent<AppOpenAd>(); }

    // The small margin absorbs rounding in the summed frame times; without it a sum just short of
    // the target would cost one more frame. A time already past returns at once.
    void StepTo(double gameTime)
    {
        while (Time::SecondsAsDouble() + 1e-6 < gameTime)
            world.Step();
    }

    // A pause and a resume, as when the window is minimised and restored; the rule's decision.
    bool Resume()
    {
        // No frame is stepped between the two calls, so game time stands still and the decision
        // belongs to the moment StepTo reached.
        world.GetEngine().SetPaused(true);
        world.GetEngine().SetPaused(false);
        const auto rules = Adverts("app_open_rule");
        return !rules.empty() && rules.back()["request"].get<bool>();
    }

    size_t Requests() const { return Adverts("requested", "app_open").size(); }
};

TEST_F(AppOpenAdTest, AppOpenAdvertsNeedTwentySecondsSinceTheLastOneCountedFromTimeZero)
{
    StartAds();
    StepTo(10.0);
    world.GetEngine().SetPaused(true);
    EXPECT_TRUE(world.Log().Contains("On Application Pause Status: True"));
    EXPECT_TRUE(Adverts("app_open_rule").empty()) << "a pause only logs";
    world.GetEngine().SetPaused(false);
    EXPECT_TRUE(world.Log().Contains("On Application Pause Status: False"));
    EXPECT_FALSE(Adverts("app_open_rule").back()["request"].get<bool>()) << "20 s count from time 0";
    EXPECT_EQ(Requests(), 0u);

    // Ready at 25 s: shown with "OnAppResume", the time stamped and the next one loaded.
    StepTo(25.0);
    EXPECT_TRUE(Resume());
    EXPECT_TRUE(world.Log().Contains("On Application Resume: Show App Open Ad"));
    EXPECT_TRUE(world.Log().Contains("Display App Open Ad"));
    ASSERT_EQ(Requests(), 1u);
    ASSERT_TRUE(StepUntilAdvert("displayed", "app_open"));
    EXPECT_EQ(Adverts("displayed", "app_open")[0]["placement"], "OnAppResume");
    // The wait stops in the frame whose record first holds the display, so the clock still shows
    // the stamped time and can be compared exactly.
    const double displayedAt = Time::SecondsAsDouble();
    EXPECT_DOUBLE_EQ(Ads::AppOpenAdShownTime(), displayedAt);
    ASSERT_TRUE(StepUntilAdvert("loaded", "app_open", 2)) << "a load follows the display";
    ASSERT_TRUE(StepUntil([] { return !Sdk().IsAdvertOnScreen(); }));

    struct Row
    {
        double after;
        bool request;
    };
    // 20.0 is refused and 20.1 passes: the interval has to be exceeded, not just reached. A
    // refused resume does not restart the count, as the rows are all measured from the same
    // display.
    for (const Row row : {Row{10.0, false}, Row{20.0, false}, Row{20.1, true}})
    {
        StepTo(displayedAt + row.after);
        EXPECT_EQ(Resume(), row.request) << row.after << " s after the last app-open advert";
    }
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(AppOpenAdTest, NoAppOpenAdvertWithinTwoSecondsOfAnotherAdvert)
{
    StartAds();
    // A resume about 1.5 s after this comes at 25 s, past the twenty seconds from time 0, so only
    // the gap to the rewarded advert can refuse it.
    StepTo(23.5);
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_tips_jar", [](bool) {}));
    ASSERT_TRUE(StepUntilAdvert("displayed", "rewarded"));
    const double displayedAt = Time::SecondsAsDouble();
    StepTo(displayedAt + 1.5);
    EXPECT_FALSE(Resume());
    EXPECT_NEAR(Adverts("app_open_rule").back()["since_other_advert"].get<double>(), 1.5, 1e-3);
    EXPECT_GT(Adverts("app_open_rule").back()["since_app_open"].get<double>(), 20.0);
    StepTo(displayedAt + 2.1);
    EXPECT_TRUE(Resume());
}

TEST_F(AppOpenAdTest, NothingIsShownOrLoadedWhileTheConsentDialogIsOpen)
{
    StartAds();
    StepTo(25.0);
    QuorvelGDPR::OnOpen().Invoke();
    // StartAds has already logged loads, which would spoil the checks below that no such line
    // appears.
    world.Log().Clear();
    EXPECT_TRUE(Resume()) << "the rule passes; the wrapper holds it";
    EXPECT_EQ(Adverts("held").size(), 1u);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_FALSE(world.Log().Contains("ShowAppOpenAdd init 0"));
    EXPECT_FALSE(world.Log().Contains("Load App Open Ad"));
    world.Step();
    EXPECT_FALSE(Sdk().IsAdvertOnScreen());

    QuorvelGDPR::OnClosed().Invoke();
    EXPECT_TRUE(Resume());
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(AppOpenAdTest, ResumingWithoutAReadyAdvertLoadsOne)
{
    // StartAds cannot be used here: it waits for an app-open advert to be ready, which this
    // setting prevents. The failed load is awaited instead.
    Sdk().Settings().no_fill = {AdFormat::AppOpen};
    Ads::LoadAds(keys);
    ASSERT_TRUE(StepUntilAdvert("load_failed", "app_open"));
    StepTo(25.0);
    world.Log().Clear();
    EXPECT_TRUE(Resume());
    EXPECT_TRUE(world.Log().Contains("ShowAppOpenAdd init 0"));
    EXPECT_TRUE(world.Log().Contains("Load App Open Ad")) << "asked at once, not by the retry loop";
    EXPECT_EQ(Requests(), 0u);
}
} // namespace
