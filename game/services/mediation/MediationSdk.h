#pragma once
#include "engine/events/Event.h"
#include "game/services/mediation/AdFormat.h"

#include <array>
#include <optional>
#include <string>

// One advert as the SDK reports it.
struct AdInfo
{
    std::string AdUnitIdentifier;
    std::optional<std::string> Placement;
    std::string NetworkName;
};

// Why a load or a show failed: Code is an AdErrorType value.
struct ErrorInfo
{
    int Code = 0;
    std::string Message;
};

// What the initialised event carries.
struct SdkConfiguration
{
    int ConsentDialogState = 0; // 0 Unknown, 1 Applies, 2 DoesNotApply; other values pass through
    bool IsSuccessfullyInitialized = false;
};

enum class BannerPosition
{
    BottomCenter,
};

// The events of one advert format, each with its ad unit. A banner raises only the load events.
struct AdFormatEvents
{
    engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
};

// The advertising mediation SDK: started with a key, it loads and shows interstitial, rewarded
// and app-open adverts and one banner by ad unit. Every result comes back as an event on the
// main thread, at the start of a later frame, never inside the call that caused it.
class MediationSdk
{
public:
    virtual ~MediationSdk() = default;

    // The current engine's SDK (the local stand-in).
    static MediationSdk& Current();

    // Start-up
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    // The player's consent to personalised adverts; unset until someone sets it.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual std::optional<bool> HasUserConsent() const = 0;

    // Interstitial, rewarded and app-open adverts (a banner loads through LoadBanner).
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::optional<std::string>& placement = {},
                      const std::optional<std::string>& customData = {}) = 0;

    // The banner: created (and loaded) once, visible while it is shown and loaded.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void LoadBanner(const std::string& adUnit) = 0;

    engine::Event<const SdkConfiguration&> OnSdkInitializedEvent;
    AdFormatEvents& Events(AdFormat format) { return m_Events[size_t(format)]; }

private:
    std::array<AdFormatEvents, 4> m_Events;
};
