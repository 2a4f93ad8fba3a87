/*
 * Plays the part of an advert SDK inside the game: a request changes state at once, and its
 * outcome reaches listeners later as a queued event. After stores timers; OnFrame runs those that
 * are due, moves or closes the shown advert and then delivers the queued events. Each format has
 * one slot, going from Empty to Loading to Loaded, and back to Empty on a failed load or a show.
 * The banner shares the loading but has its own create, show and hide path. A load that finishes
 * before initialisation has succeeded fails.
 */
#include "game/services/mediation/LocalMediationSdk.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UIBuild.h"
#include "game/services/analytics/AdErrorType.h"
#include "game/services/mediation/AdvertRecord.h"
#include "game/services/mediation/AdvertScreen.h"
#include "game/services/mediation/BannerView.h"

#include <algorithm>

using QuorvelStudios::Suite::Analytics::AdErrorType;
using QuorvelStudios::Suite::Analytics::AdErrorTypeName;

namespace
{
constexpr std::uint32_t kStreamSalt = 0x6d656469u; // keeps the fill stream apart from the game's
constexpr double kTimeSlack = 1e-6;               // frame-time sums land a hair short of round times

// A missing platform service counts as headless, just like a platform without a window.
bool IsHeadless()
{
    const auto* platform = engine::Engine::Current().FindService<engine::Platform>();
    return !platform || !platform->HasWindow();
}

std::string Kind(AdFormat format)
{
    return std::string(AdFormatKind(format));
}

// The code is the enum's number and the message its name, so InternalError is reported as code 4.
ErrorInfo Error(AdErrorType type)
{
    return {int(type), std::string(AdErrorTypeName(type))};
}

nlohmann::json CodeField(const ErrorInfo& error)
{
    return {{"code", error.Code}};
}
} // namespace

MediationSdk& MediationSdk::Current()
{
    return LocalMediationSdk::Current();
}

LocalMediationSdk& LocalMediationSdk::Current()
{
    return engine::Engine::Current().Service<LocalMediationSdk>();
}

// The fill stream starts from the game's seed, so the same seed repeats the same fill draws.
// Timers and events both run from this one hook in the Input phase.
LocalMediationSdk::LocalMediationSdk()
    : m_Settings(ServicesSettings::Current().local_mediation),
      m_Stream(engine::Random::StateFromSeed(engine::Random::Seed() ^ kStreamSalt)),
      m_Hook(engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::Input, [this] { OnFrame(); },
                                                          DeliveryHookOrder))
{
}

LocalMediationSdk::~LocalMediationSdk() = default;

void LocalMediationSdk::InitializeSdk()
{
    After(m_Settings.init_seconds, [this] {
        // Set when the timer runs, before the event is delivered. A failed start still raises the
        // event, with the flag false, so listeners hear the outcome either way.
        m_Initialized = !m_Settings.fail_init;
        if (m_Initialized)
            engine::Debug::Log("Local mediation: initialised");
        else
            engine::Debug::LogWarning("Local mediation: initialisation failed; every load fails with code 4 (InternalError)");
        const SdkConfiguration configuration{m_Settings.consent_state, m_Initialized};
        Raise([this, configuration] { OnSdkInitializedEvent.Invoke(configuration); });
    });
}

void LocalMediationSdk::Load(AdFormat format, const std::string& adUnit)
{
    if (format == AdFormat::Banner)
    {
        LoadBanner(adUnit);
        return;
    }
    StartLoad(format, adUnit);
}

void LocalMediationSdk::StartLoad(AdFormat format, const std::string& adUnit)
{
    Slot& slot = SlotOf(format);
    // A format holds one advert at a time: a load while one is loading or loaded is dropped
    // without an event, even for another ad unit.
    if (slot.state != SlotState::Empty)
        return;
    slot.state = SlotState::Loading;
    slot.adUnit = adUnit;
    // The timer remembers which load it belongs to. If it carries 2 and CreateBanner runs again,
    // the slot moves to 3 and the new load to 4, so the old timer finds a mismatch and does
    // nothing.
    const unsigned generation = ++slot.generation;
    After(m_Settings.load_seconds, [this, format, generation] { FinishLoad(format, generation); });
}

bool LocalMediationSdk::IsReady(AdFormat format, const std::string& adUnit) const
{
    const Slot& slot = SlotOf(format);
    // An advert loaded for another ad unit of the same format does not count as ready.
    return slot.state == SlotState::Loaded && slot.adUnit == adUnit;
}

void LocalMediationSdk::FinishLoad(AdFormat format, unsigned generation)
{
    Slot& slot = SlotOf(format);
    if (slot.generation != generation || slot.state != SlotState::Loading)
        return;
    // The first cause wins: not initialised, then offline, then no fill. Fills comes last, so a
    // load that fails for another reason uses up no draw.
    std::optional<AdErrorType> failure;
    if (!m_Initialized)
        failure = AdErrorType::InternalError;
    else if (m_Settings.offline)
        failure = AdErrorType::Offline;
    else if (m_Settings.no_fill.contains(format) || !Fills())
        failure = AdErrorType::NoFill;

    // Copied, because once the slot is empty it can be loaded for another ad unit before the
    // queued event runs.
    const std::string adUnit = slot.adUnit;
    if (!failure)
    {
        slot.state = SlotState::Loaded;
        if (slot.failures > 0)
            engine::Debug::Log("Local mediation: " + Kind(format) + " loaded again after " + std::to_string(slot.failures) +
                               " failed loads");
        slot.failures = 0;
        const AdInfo info{adUnit, std::nullopt, NetworkName};
        // The banner is updated after the "loaded" line, so a banner that becomes visible here is
        // recorded as loaded first and shown second.
        Raise([this, format, info] {
            AdvertRecord::Write(format, std::nullopt, info.AdUnitIdentifier, "loaded");
            if (format == AdFormat::Banner)
                UpdateBannerVisibility();
            Events(format).OnAdLoadedEvent.Invoke(info.AdUnitIdentifier, info);
        });
        return;
    }

    // Emptied before the event goes out, so a listener can call Load again from its handler.
    slot.state = SlotState::Empty;
    const ErrorInfo error = Error(*failure);
    // Failed loads are retried without end: only the first of a run is worth a line.
    if (slot.failures++ == 0)
        engine::Debug::LogWarning("Local mediation: " + Kind(format) + " load failed with code " +
                                  std::to_string(error.Code) + " (" + error.Message +
                                  "); further failures are not logged until a load succeeds");
    Raise([this, format, adUnit, error] {
        AdvertRecord::Write(format, std::nullopt, adUnit, "load_failed", CodeField(error));
        Events(format).OnAdLoadFailedEvent.Invoke(adUnit, error);
    });
}

void LocalMediationSdk::Show(AdFormat format, const std::string& adUnit, const std::optional<std::string>& placement,
                             const std::optional<std::string>& /*customData*/)
{
    if (format == AdFormat::Banner)
    {
        engine::Debug::LogWarning("Local mediation: a banner is shown with ShowBanner, not Show");
        return;
    }
    const AdInfo info{adUnit, placement, NetworkName};
    Slot& slot = SlotOf(format);
    // Only one advert can be on, whatever its format. A request refused here leaves the slot
    // alone: a loaded interstitial asked for during a rewarded video fails with InvalidRequest and
    // stays loaded.
    if (m_Showing || slot.state != SlotState::Loaded || slot.adUnit != adUnit)
    {
        FailDisplay(format, info, int(AdErrorType::InvalidRequest));
        return;
    }
    slot.state = SlotState::Empty; // a shown advert is used up, whether it displays or not
    if (m_Settings.fail_display.contains(format))
    {
        FailDisplay(format, info, int(AdErrorType::InternalError));
        return;
    }

    // The id ties the automatic close to its own advert. If advert 1 is closed by hand and advert
    // 2 opens before the first timer fires, 1 does not match 2 and advert 2 stays on.
    const unsigned id = ++m_NextShowId;
    m_Showing = Showing{format, info, engine::Time::UnscaledSecondsAsDouble(), m_Settings.advert_seconds, id};
    // Until a consent flag has been set, the screen says the advert is not personalised.
    EnsureScreen().Open(format, adUnit, m_Consent.value_or(false));
    UIBuild::EnsureEventSystem(); // the close button needs one
    Raise([this, format, info] {
        AdvertRecord::Write(format, info.Placement, info.AdUnitIdentifier, "displayed");
        Events(format).OnAdDisplayedEvent.Invoke(info.AdUnitIdentifier, info);
    });
    // The timer lasts the advert's full length, so an automatic close counts as watched.
    if (AutoCloses())
        After(m_Showing->length, [this, id] {
            if (m_Showing && m_Showing->id == id)
                CloseAdvert(true);
        });
}

// Only logs and reports; whether the slot still holds its advert has been settled by Show.
void LocalMediationSdk::FailDisplay(AdFormat format, const AdInfo& info, int code)
{
    const ErrorInfo error = Error(AdErrorType(code));
    engine::Debug::LogWarning("Local mediation: " + Kind(format) + " failed to display with code " +
                              std::to_string(code) + " (" + error.Message + ")");
    Raise([this, format, info, error] {
        AdvertRecord::Write(format, info.Placement, info.AdUnitIdentifier, "display_failed", CodeField(error));
        Events(format).OnAdDisplayFailedEvent.Invoke(info.AdUnitIdentifier, error, info);
    });
}

void LocalMediationSdk::CloseAdvert(bool watched)
{
    if (!m_Showing)
        return;
    // Copied out first, because the showing state is cleared at once while the event still waits
    // in the queue. Show can start another advert from this point on.
    const Showing shown = *m_Showing;
    m_Showing.reset();
    if (m_Screen)
        m_Screen->Close();
    Raise([this, shown, watched] {
        AdvertRecord::Write(shown.format, shown.info.Placement, shown.info.AdUnitIdentifier, "closed",
                            {{"watched", watched}});
        Events(shown.format).OnAdHiddenEvent.Invoke(shown.info.AdUnitIdentifier, shown.info);
    });
}

void LocalMediationSdk::CreateBanner(const std::string& adUnit, BannerPosition /*position: bottom centre only*/)
{
    // The view's label names its ad unit, so a new unit needs a new view. Clearing m_BannerVisible
    // keeps the update below from writing a "banner_hidden" line under the new ad unit.
    if (m_BannerView && m_BannerAdUnit != adUnit)
    {
        engine::Object::Destroy(m_BannerView->GetGameObject());
        m_BannerView.Reset();
        m_BannerVisible = false;
    }
    m_BannerAdUnit = adUnit;
    m_BannerCreated = true;
    // A new banner starts hidden, even when the same ad unit was on show before; it needs its own
    // ShowBanner.
    m_BannerShown = false;
    Slot& slot = SlotOf(AdFormat::Banner);
    slot.state = SlotState::Empty;
    ++slot.generation; // a load of the banner made before is dropped
    // With the slot empty, this hides a view kept for the same ad unit until the new load is in
    // and ShowBanner has been called.
    UpdateBannerVisibility();
    LoadBanner(adUnit);
}

void LocalMediationSdk::ShowBanner(const std::string& adUnit)
{
    if (!m_BannerCreated || adUnit != m_BannerAdUnit)
    {
        engine::Debug::LogWarning("Local mediation: ShowBanner for a banner that was not created");
        return;
    }
    // The wish is remembered: before the load is done nothing appears, and the banner comes up
    // when its loaded event is delivered.
    m_BannerShown = true;
    UpdateBannerVisibility();
}

void LocalMediationSdk::HideBanner(const std::string& adUnit)
{
    if (!m_BannerCreated || adUnit != m_BannerAdUnit)
        return;
    // The slot stays loaded, so the next ShowBanner brings the banner back without a new load.
    m_BannerShown = false;
    UpdateBannerVisibility();
}

void LocalMediationSdk::LoadBanner(const std::string& adUnit)
{
    if (!m_BannerCreated || adUnit != m_BannerAdUnit)
    {
        engine::Debug::LogWarning("Local mediation: LoadBanner for a banner that was not created");
        return;
    }
    StartLoad(AdFormat::Banner, adUnit);
}

void LocalMediationSdk::UpdateBannerVisibility()
{
    const bool visible = m_BannerCreated && m_BannerShown && SlotOf(AdFormat::Banner).state == SlotState::Loaded;
    // The view is built the first time it is needed, so a banner that is never visible costs no
    // objects.
    if (visible && !m_BannerView)
        m_BannerView = BannerView::Build(m_BannerAdUnit);
    // Done before the check for a change: a view that had to be rebuilt starts hidden and must be
    // switched on even if m_BannerVisible is already true.
    if (m_BannerView)
        m_BannerView->SetVisible(visible);
    // Repeated calls stop here, so the record gets one line per change.
    if (visible == m_BannerVisible)
        return;
    m_BannerVisible = visible;
    AdvertRecord::Write(AdFormat::Banner, std::nullopt, m_BannerAdUnit, visible ? "banner_shown" : "banner_hidden");
}

// Timers run before events are delivered, so an outcome raised by a timer reaches its listeners in
// the same frame.
void LocalMediationSdk::OnFrame()
{
    const double now = engine::Time::UnscaledSecondsAsDouble();
    // Timers that are due, earliest first; the ones they start wait for a later frame.
    std::vector<Timer> due;
    // Due timers are moved out before any runs, because their actions may call After, which adds
    // to this list. With the slack, a timer due at 0.5 already runs at 0.4999995.
    for (auto it = m_Timers.begin(); it != m_Timers.end();)
        if (it->due <= now + kTimeSlack)
        {
            due.push_back(std::move(*it));
            it = m_Timers.erase(it);
        }
        else
            ++it;
    // Timers due at the same moment run in the order they were started.
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const Timer& timer : due)
        engine::Engine::SafeCall(nullptr, "a local mediation timer", timer.action);

    if (m_Showing && !m_Screen)
        CloseAdvert(false); // its screen was destroyed under it: the advert cannot stay on
    // An advert of length 5 shown at 10 fills half the bar at 12.5; the clamp holds it full when
    // the advert stays on longer.
    if (m_Showing)
        m_Screen->SetProgress(float(std::clamp((now - m_Showing->shownAt) / m_Showing->length, 0.0, 1.0)));

    // The queue is swapped out first, so events raised by a listener wait for the next frame and
    // do not change the list being walked.
    std::vector<std::function<void()>> events = std::exchange(m_Pending, {});
    for (const auto& event : events)
        engine::Engine::SafeCall(nullptr, "a mediation SDK event", event);
}

// The action does not run inside this call, even with 0 seconds: it waits for an OnFrame that has
// not yet collected its timers.
void LocalMediationSdk::After(double seconds, std::function<void()> action)
{
    m_Timers.push_back({engine::Time::UnscaledSecondsAsDouble() + seconds, m_NextTimerOrder++, std::move(action)});
}

// Listeners do not run inside Load or Show, so the caller finishes its own state changes before
// any handler sees them.
void LocalMediationSdk::Raise(std::function<void()> event)
{
    m_Pending.push_back(std::move(event));
}

bool LocalMediationSdk::Fills()
{
    const float rate = m_Settings.fill_rate;
    // Rates at or beyond the two ends are settled without a draw and leave the stream where it
    // was.
    if (rate >= 1.f)
        return true;
    if (rate <= 0.f)
        return false;
    // The generator's state is shared with the game, so it is saved, swapped for the SDK's own and
    // put back; otherwise advert loads would shift the game's random sequence.
    const engine::Random::State game = engine::Random::GetState();
    engine::Random::SetState(m_Stream);
    const float draw = engine::Random::Value();
    m_Stream = engine::Random::GetState();
    engine::Random::SetState(game);
    // The comparison is strict: at a rate of 0.25, a draw of 0.2 fills and one of 0.25 does not.
    return draw < rate;
}

bool LocalMediationSdk::AutoCloses() const
{
    switch (m_Settings.auto_close)
    {
    case LocalMediationSettings::AutoClose::Always: return true;
    case LocalMediationSettings::AutoClose::Never: return false;
    case LocalMediationSettings::AutoClose::HeadlessOnly: return IsHeadless();
    }
    return false;
}

AdvertScreen& LocalMediationSdk::EnsureScreen()
{
    // Also rebuilds a screen that was destroyed. The handler is added together with the build, so
    // each screen has it once.
    if (!m_Screen)
    {
        m_Screen = AdvertScreen::Build();
        // A press counts as watched only once the full length has passed: with a length of 5,
        // closing after 4 gives false and after 5 gives true.
        m_Screen->m_CloseButton->onClick.AddListener([this] {
            if (m_Showing)
                CloseAdvert(engine::Time::UnscaledSecondsAsDouble() - m_Showing->shownAt + kTimeSlack >= m_Showing->length);
        });
    }
    return *m_Screen;
}
