/*
 * Runs the suite's start-up with fake modules, then checks what the real consent and analytics
 * modules return and write. The fakes push their steps into one journal vector owned by the
 * fixture, so a single comparison shows the order across modules. The host is filled while its
 * object is inactive and starts when the object is switched on, so modules have to be registered
 * before that. The banner tests pass the local SDK's events to the analytics module and read its
 * lines back from the data folder.
 */
#include "AdsFixture.h"
#include "ServicesLines.h"

#include "engine/object/Find.h"
#include "game/services/adanalytics/QuorvelMediationAnalytics.h"
#include "game/services/consent/QuorvelMediationGdpr.h"
#include "game/services/suite/AnalyticsSettings.h"
#include "game/services/suite/QuorvelMediationSettings.h"
#include "game/services/suite/SuiteCore.h"

#include <stdexcept>

namespace
{
using namespace QuorvelStudios::Suite;
using Analytics::QuorvelMediationAnalytics;
using GDPR::QuorvelMediationGdpr;

// A module that writes each step it is given into a shared journal.
class JournalModule : public IQuorvelSdk
{
public:
    JournalModule(std::string tag, int priority, std::vector<std::string>& journal)
        : m_Tag(std::move(tag)), m_Priority(priority), m_Journal(journal)
    {
    }

    const std::optional<std::string>& Name() const override { return m_Name; }
    std::shared_ptr<IQuorvelSettingsInfo> GetSettings() override { return nullptr; }
    void ApplySettings(std::shared_ptr<IQuorvelSettingsInfo>) override {}
    bool IsInitialized() const override { return true; }
    int Priority() const override { return m_Priority; }
    std::vector<std::string> GetPrivacyLinks() const override { return links; }
    void OnPreInitialize(QuorvelCoreContext&) override { Note("pre"); }
    QuorvelTask Initialize(QuorvelCoreContext&) override
    {
        Note("init");
        if (throwIn == "init")
            throw std::runtime_error("init broke");
        // The host gets a copy of this handle, yet completing the member later ends the host's
        // wait; the first test relies on that.
        return task;
    }
    void OnPostInitialize(QuorvelCoreContext&) override { Note("post"); }

    // Completed by default, so a module holds nobody up unless a test puts an unfinished task here
    // before the host starts.
    QuorvelTask task = QuorvelTask::CompletedTask();
    std::string throwIn;
    std::vector<std::string> links;

private:
    // Records the step before throwing, so a failed step still shows in the journal. Initialize
    // raises its own error for "init".
    void Note(const std::string& step)
    {
        m_Journal.push_back(m_Tag + ":" + step);
        if (throwIn == step && step != "init")
            throw std::runtime_error(step + " broke");
    }

    std::optional<std::string> m_Name;
    std::string m_Tag;
    int m_Priority;
    // A reference, so the vector has to outlive the module's last step.
    std::vector<std::string>& m_Journal;
};

class SuiteCoreTest : public AdsFixture
{
protected:
    // Returns with the start-up already under way: switching the object on runs it as far as the
    // first unfinished task, without a world step. The object is inactive while the component is
    // added so that the start-up finds the modules registered.
    SuiteCore* Host(const std::vector<std::shared_ptr<IQuorvelSdk>>& modules)
    {
        engine::GameObject* object = engine::GameObject::Create("SuiteCore");
        object->SetActive(false);
        auto* host = object->AddComponent<SuiteCore>();
        for (const auto& module : modules)
            host->Register(module);
        object->SetActive(true);
        return host;
    }
    std::shared_ptr<JournalModule> Module(const char* tag, int priority)
    {
        return std::make_shared<JournalModule>(tag, priority, journal);
    }

    std::vector<std::string> journal;
};

// Registered as late (2), first (1), second (1), they run as first, second, late: the lower number
// goes first and equal numbers keep registration order. The pre steps of all modules come before
// the first Initialize, and the post steps wait for the last one.
TEST_F(SuiteCoreTest, ModulesRunByPriorityThenRegistrationAndEachInitializeWaitsForTheLastTask)
{
    auto late = Module("late", 2);
    auto first = Module("first", 1);
    auto second = Module("second", 1);
    first->task = QuorvelTask(); // still running
    SuiteCore* host = Host({late, first, second});
    EXPECT_EQ(journal, (std::vector<std::string>{"first:pre", "second:pre", "late:pre", "first:init"}));
    world.Step(3);
    EXPECT_EQ(journal.size(), 4u) << "the next module waits for the running task";
    EXPECT_FALSE(host->IsInitialized());

    first->task.Complete();
    // One step is enough for the rest: second and late return completed tasks, so their Initialize
    // calls and all three post steps follow at once.
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first:pre", "second:pre", "late:pre", "first:init", "second:init",
                                                 "late:init", "first:post", "second:post", "late:post"}));
    EXPECT_TRUE(host->IsInitialized());
    EXPECT_EQ(engine::FindObjectOfType<SuiteCore>()->GetGameObject()->GetScene(),
              &engine::SceneManager::Get().DontDestroyOnLoadScene());
}

TEST_F(SuiteCoreTest, AModuleThatThrowsIsLoggedAndTheOthersGoOn)
{
    auto broken = Module("broken", 1);
    auto sound = Module("sound", 1);
    broken->throwIn = "init";
    auto alsoBroken = Module("alsoBroken", 1);
    alsoBroken->throwIn = "pre";
    SuiteCore* host = Host({broken, alsoBroken, sound});
    EXPECT_TRUE(host->IsInitialized()) << "completed tasks finish the start-up at once";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound:post"), 1);
    // A failed Initialize doesn't shut the module out of the last phase.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "broken:post"), 1);
    // The numbers count from 1, so broken is module 1 and alsoBroken module 2; the message also
    // carries the phase and the exception's text.
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "module 1 failed in Initialize: init broke"));
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "module 2 failed in OnPreInitialize: pre broke"));
}

TEST_F(SuiteCoreTest, ThePrivacyLinksAreTheModulesLinksInOrderWithoutEmptyTexts)
{
    auto a = Module("a", 1);
    a->links = {"https://a.example.com/privacy", ""};
    SuiteCore* host = Host({a, std::make_shared<QuorvelMediationGdpr>()});
    EXPECT_EQ(host->GetPrivacyLinks(), (std::vector<std::string>{"https://a.example.com/privacy"}));
    // The consent module itself hands back one text, so it is the host that leaves it out of the
    // combined list.
    EXPECT_EQ(QuorvelMediationGdpr().GetPrivacyLinks(), (std::vector<std::string>{""}));

    QuorvelMediationAnalytics analytics;
    analytics._privacyLinks = {{"Zeta", "https://zeta.example.com/p"}, {"Alpha", "https://alpha.example.com/p"}};
    EXPECT_EQ(analytics.GetPrivacyLinks(),
              (std::vector<std::string>{"https://zeta.example.com/p", "https://alpha.example.com/p"}))
        << "insertion order, links only";
    EXPECT_TRUE(QuorvelMediationAnalytics().GetPrivacyLinks().empty()) << "the shipped settings hold none";
}

TEST_F(SuiteCoreTest, EachModuleKeepsItsOwnSettingsRecord)
{
    QuorvelMediationAnalytics analytics;
    QuorvelMediationGdpr gdpr;
    const auto initial = analytics.GetSettings();
    ASSERT_TRUE(std::dynamic_pointer_cast<AnalyticsSettings>(initial)) << "an empty record from the start";
    EXPECT_EQ(QuorvelMediationAnalytics().GetSettings(), initial) << "shared by the module class";
    EXPECT_NE(gdpr.GetSettings(), initial) << "the consent module has its own";

    analytics.ApplySettings(nullptr);
    const auto fresh = analytics.GetSettings();
    ASSERT_TRUE(fresh);
    // The variable initial still owns the old record, so the new one can't reuse its address and
    // the inequality proves a replacement. Applying null thus gives a new record, not a null one.
    EXPECT_NE(fresh, initial);

    // The wrong settings type logs an error and leaves the record from the null call in place.
    analytics.ApplySettings(std::make_shared<QuorvelMediationSettings>());
    EXPECT_EQ(analytics.GetSettings(), fresh) << "another kind is refused";
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "QuorvelMediationAnalytics: ApplySettings"));
    const auto applied = std::make_shared<AnalyticsSettings>();
    gdpr.ApplySettings(applied);
    EXPECT_EQ(gdpr.GetSettings(), applied);
    EXPECT_EQ(analytics.Priority(), 1);
    EXPECT_EQ(gdpr.Priority(), 1);
    EXPECT_FALSE(analytics.Name().has_value());
}

// The advert-analytics module's listeners on the local SDK; consent does not apply.
class BannerAnalyticsTest : public AdsFixture
{
protected:
    // Consent is settled before the module initializes, and the module subscribes here, before a
    // test starts the adverts, so its listeners are in place for the first load.
    BannerAnalyticsTest()
    {
        ConsentDoesNotApply();
        QuorvelCoreContext context;
        module.Initialize(context);
    }
    // Steps the world once before reading, so each call also moves the game on by a frame. Without
    // an event name, lines of every kind come back.
    std::vector<nlohmann::json> Lines(std::string_view event = {})
    {
        world.Step();
        return ServiceLines(world.DataFolder(), "analytics", event);
    }

    QuorvelMediationAnalytics module;
};

TEST_F(BannerAnalyticsTest, ALoadedBannerIsReportedWithItsNetwork)
{
    StartAds();
    ASSERT_TRUE(StepUntilAdvert("loaded", "banner"));
    const auto loads = Lines("banner_load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["network"], "Local");
    EXPECT_TRUE(loads[0]["placement"].is_null());
    EXPECT_TRUE(loads[0]["additionalData"].is_null());
    EXPECT_EQ(Lines().size(), 1u) << "the interstitial, rewarded and app-open loads report nothing";
}

TEST_F(BannerAnalyticsTest, LoadFailuresNameTheirKindAndAnUnknownCodeBecomesUnknown)
{
    struct Case
    {
        int code;
        int reason;
        const char* name;
    };
    // Each row holds the SDK's code, then the reason and name expected in the report. Code 3 keeps
    // its number as NoFill, 9 and -2 match no kind and both become 1, and 0 is a kind of its own.
    const Case cases[] = {{3, 3, "NoFill"}, {9, 1, "Unknown"}, {-2, 1, "Unknown"}, {0, 0, "Undefined"}};
    AdFormatEvents& banner = Sdk().Events(AdFormat::Banner);
    for (const Case& c : cases)
        banner.OnAdLoadFailedEvent.Invoke("local-banner", ErrorInfo{c.code, "x"});
    // These two calls add no lines: five failures in all give four banner_load_fail lines, and the
    // load gives none.
    banner.OnAdLoadFailedEvent.Invoke("", ErrorInfo{3, "no ad unit"});
    banner.OnAdLoadedEvent.Invoke("", AdInfo{"", std::nullopt, "Local"});

    const auto fails = Lines("banner_load_fail");
    ASSERT_EQ(fails.size(), std::size(cases)) << "an event without an ad unit reports nothing";
    for (size_t i = 0; i < fails.size(); ++i)
    {
        EXPECT_EQ(fails[i]["network"], "no_network");
        EXPECT_EQ(fails[i]["reason"], cases[i].reason) << cases[i].code;
        EXPECT_EQ(fails[i]["reason_name"], cases[i].name) << cases[i].code;
    }
    EXPECT_TRUE(world.Log().Contains("Advert error code 9 is no known kind"));
    EXPECT_TRUE(world.Log().Contains("Advert error code -2 is no known kind"));
    EXPECT_TRUE(Lines("banner_load").empty());
}

TEST_F(BannerAnalyticsTest, TheFullScreenListenersHearTheirEventsAndWriteNothing)
{
    StartAds();
    ASSERT_TRUE(Ads::ShowRewardedAd("rv_gift_box", [](bool) {}));
    Ads::ShowInterstitial("LevelEnd", 1);
    ASSERT_TRUE(StepUntilAdvert("closed", "rewarded"));
    ASSERT_TRUE(StepUntilAdvert("loaded", "rewarded", 2));
    for (const nlohmann::json& line : Lines())
        EXPECT_EQ(line["event"], "banner_load");
    // Writing nothing would look the same with no listener at all, so the counts show that the
    // module did subscribe.
    EXPECT_EQ(Sdk().Events(AdFormat::Rewarded).OnAdClickedEvent.Count(), 1) << "subscribed all the same";
    EXPECT_EQ(Sdk().Events(AdFormat::Interstitial).OnAdHiddenEvent.Count(), 2) << "the wrapper's and the module's";
}
} // namespace
