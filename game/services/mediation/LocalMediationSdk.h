#pragma once
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/object/Ref.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/settings/ServicesSettings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AdvertScreen;
class BannerView;

// The mediation SDK of this build: adverts of the network "Local" that load after a set time,
// show as a screen of their own in the game's window and report every outcome as an event.
// Its timers run on unscaled time and are not tweens; its fill draws come from a generator of its
// own, seeded from the run's seed, so advert fill never shifts the game's draws. It never pauses
// the game. Tests switch its behaviour at run time through Settings().
class LocalMediationSdk final : public MediationSdk, public engine::EngineService
{
public:
    static constexpr const char* NetworkName = "Local";
    // Events are raised in the input phase: after the devices are sampled (-1000), before the
    // interface handles the pointers (100), so a press on the close button is reported a frame on.
    static constexpr int DeliveryHookOrder = 0;

    LocalMediationSdk();
    ~LocalMediationSdk() override;

    static LocalMediationSdk& Current();

    LocalMediationSettings& Settings() { return m_Settings; }

    void SetSdkKey(const std::string& sdkKey) override { m_SdkKey = sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return m_Initialized; }

    void SetHasUserConsent(bool consent) override { m_Consent = consent; }
    std::optional<bool> HasUserConsent() const override { return m_Consent; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit, const std::optional<std::string>& placement = {},
              const std::optional<std::string>& customData = {}) override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void LoadBanner(const std::string& adUnit) override;

    // What is on screen, for tests and reviews.
    bool IsAdvertOnScreen() const { return m_Showing.has_value(); }
    bool IsBannerVisible() const { return m_BannerVisible; }
    AdvertScreen* Screen() const { return m_Screen.Get(); }
    BannerView* Banner() const { return m_BannerView.Get(); }

private:
    enum class SlotState
    {
        Empty,
        Loading,
        Loaded,
    };
    struct Slot
    {
        SlotState state = SlotState::Empty;
        std::string adUnit;
        unsigned generation = 0;
        int failures = 0; // in the current run of failed loads
    };
    struct Showing
    {
        AdFormat format;
        AdInfo info;
        double shownAt = 0.0;
        float length = 0.f;
        unsigned id = 0;
    };
    struct Timer
    {
        double due;
        unsigned long long order;
        std::function<void()> action;
    };

    void OnFrame();
    void After(double seconds, std::function<void()> action);
    // Queues an event for the start of a frame: never raised inside the call that caused it.
    void Raise(std::function<void()> event);

    void StartLoad(AdFormat format, const std::string& adUnit);
    void FinishLoad(AdFormat format, unsigned generation);
    void FailDisplay(AdFormat format, const AdInfo& info, int code);
    void CloseAdvert(bool watched);
    void UpdateBannerVisibility();
    bool Fills();
    bool AutoCloses() const;
    AdvertScreen& EnsureScreen();
    Slot& SlotOf(AdFormat format) { return m_Slots[size_t(format)]; }
    const Slot& SlotOf(AdFormat format) const { return m_Slots[size_t(format)]; }

    LocalMediationSettings m_Settings;
    std::string m_SdkKey;
    bool m_Initialized = false;
    std::optional<bool> m_Consent;
    std::array<Slot, 4> m_Slots;
    std::optional<Showing> m_Showing;
    unsigned m_NextShowId = 0;

    std::string m_BannerAdUnit;
    bool m_BannerCreated = false;
    bool m_BannerShown = false;
    bool m_BannerVisible = false;

    std::vector<Timer> m_Timers;
    unsigned long long m_NextTimerOrder = 0;
    std::vector<std::function<void()>> m_Pending;
    engine::Random::State m_Stream;

    engine::Ref<AdvertScreen> m_Screen;
    engine::Ref<BannerView> m_BannerView;
    engine::PhaseHook m_Hook;
};
