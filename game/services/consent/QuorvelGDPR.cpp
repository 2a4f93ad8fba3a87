/*
 * Keeps the consent status and choices in one engine service, mirrors them to PlayerPrefs and
 * raises events for listeners. Initialize sets this run's status and, under Applies, makes the
 * dialog and lets it prompt; the dialog answers through SaveChoices, whose event lets listeners
 * reread the consent. The status and choice getters go through Loaded, which reads the stored
 * values once, so a later change must update both the copy in memory and PlayerPrefs.
 */
#include "game/services/consent/QuorvelGDPR.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/Prefab.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/consent/ConsentRecord.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPRSettings.h"

namespace QuorvelStudios::Suite::GDPR
{
namespace
{
using engine::PlayerPrefs;

struct ConsentState : engine::EngineService
{
    engine::Event<> onOpen;
    engine::Event<> onClosed;
    engine::Event<> onAdConsentUpdated;
    engine::Event<> onAppliesUnknown;

    bool loaded = false;
    UserStatus storedStatus = UserStatus::NotSet;
    bool completed = false;
    // Empty means the question was not answered, which differs from a stored false.
    std::optional<bool> ads;
    std::optional<bool> analytics;
    // Set by Initialize alone; while it has a value it overrides storedStatus.
    std::optional<UserStatus> runStatus;
    engine::Ref<GDPRDialog> dialog;
};

ConsentState& State()
{
    return engine::Engine::Current().Service<ConsentState>();
}

std::optional<bool> ReadChoice(std::string_view key)
{
    // HasKey separates no answer from a refusal: GetInt alone would give 0 for both.
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    return PlayerPrefs::GetInt(key, 0) == 1;
}

// The stored status and choices, read on first use.
ConsentState& Loaded()
{
    ConsentState& state = State();
    if (state.loaded)
        return state;
    state.loaded = true;
    const int status = PlayerPrefs::GetInt(QuorvelGDPR::StatusKey, int(UserStatus::NotSet));
    // A stored number outside the enum's range falls back to NotSet instead of being cast. The
    // check relies on NotSet being the lowest value and Unknown the highest.
    state.storedStatus = status >= int(UserStatus::NotSet) && status <= int(UserStatus::Unknown) ? UserStatus(status)
                                                                                                 : UserStatus::NotSet;
    state.completed = PlayerPrefs::GetInt(QuorvelGDPR::CompletedKey, 0) == 1;
    state.ads = ReadChoice(QuorvelGDPR::AdsConsentKey);
    state.analytics = ReadChoice(QuorvelGDPR::AnalyticsConsentKey);
    return state;
}

std::shared_ptr<QuorvelGDPRSettings> Settings()
{
    if (!engine::AssetRegistry<QuorvelGDPRSettings>::Has(QuorvelGDPRSettings::AssetPath))
    {
        engine::Debug::LogWarning("GDPR Settings missing!");
        return nullptr;
    }
    return engine::AssetRegistry<QuorvelGDPRSettings>::Load(QuorvelGDPRSettings::AssetPath);
}

// Made once from the settings' template and kept across scene loads; null, logged, without one.
GDPRDialog* EnsureDialog(const QuorvelGDPRSettings& settings)
{
    ConsentState& state = State();
    if (GDPRDialog* dialog = state.dialog.Get())
        return dialog;
    const std::shared_ptr<engine::Prefab> prefab =
        engine::AssetRegistry<engine::Prefab>::Has(settings.DialogTemplate)
            ? engine::AssetRegistry<engine::Prefab>::Load(settings.DialogTemplate)
            : nullptr;
    GDPRDialog* dialog = prefab ? prefab->Instantiate<GDPRDialog>() : nullptr;
    if (!dialog)
    {
        engine::Debug::LogWarning("QuorvelGDPR: the consent dialog has no template (\"" + settings.DialogTemplate +
                                  "\"); nothing is shown");
        return nullptr;
    }
    engine::Object::DontDestroyOnLoad(dialog->GetGameObject());
    state.dialog = dialog;
    return dialog;
}
} // namespace

engine::Event<>& QuorvelGDPR::OnOpen() { return State().onOpen; }
engine::Event<>& QuorvelGDPR::OnClosed() { return State().onClosed; }
engine::Event<>& QuorvelGDPR::OnAdConsentUpdated() { return State().onAdConsentUpdated; }
engine::Event<>& QuorvelGDPR::OnGDPRAppliesUnknown() { return State().onAppliesUnknown; }

UserStatus QuorvelGDPR::Status()
{
    const ConsentState& state = Loaded();
    return state.runStatus.value_or(state.storedStatus);
}

bool QuorvelGDPR::IsStatusSetThisRun()
{
    return State().runStatus.has_value();
}

bool QuorvelGDPR::AdConsentGranted()
{
    // DoesNotApply outweighs even a stored refusal; under the other statuses a missing choice
    // reads as false.
    return Status() == UserStatus::DoesNotApply || Loaded().ads.value_or(false);
}

bool QuorvelGDPR::AnalyticsConsentGranted()
{
    return Status() == UserStatus::DoesNotApply || Loaded().analytics.value_or(false);
}

bool QuorvelGDPR::ChoicesCompleted() { return Loaded().completed; }
std::optional<bool> QuorvelGDPR::StoredAdsChoice() { return Loaded().ads; }
std::optional<bool> QuorvelGDPR::StoredAnalyticsChoice() { return Loaded().analytics; }

void QuorvelGDPR::Initialize(UserStatus userStatus)
{
    // Without settings the run status stays unset, so code waiting on IsStatusSetThisRun, such as
    // the attribution start, goes on waiting.
    const std::shared_ptr<QuorvelGDPRSettings> settings = Settings();
    if (!settings)
        return;
    ConsentState& state = Loaded();
    // Set before the switch, because the dialog's prompt reads Status. NotSet also counts as a
    // status given this run.
    state.runStatus = userStatus;
    PlayerPrefs::SetInt(StatusKey, int(userStatus));
    switch (userStatus)
    {
    case UserStatus::Unknown:
        state.onAppliesUnknown.Invoke();
        break;
    case UserStatus::DoesNotApply: // Status alone answers for it: both consents read as granted
    case UserStatus::NotSet:
        break;
    case UserStatus::Applies:
        if (GDPRDialog* dialog = EnsureDialog(*settings))
        {
            engine::Debug::Log("Showing GDPR");
            // Texts go in before OnGameStarted, which may open the dialog at once.
            dialog->Initialize();
            dialog->OnGameStarted();
        }
        break;
    }
}

void QuorvelGDPR::Show()
{
    // The dialog may not exist yet if Initialize ran under another status, or not at all; it is
    // then made on demand. An existing one already has its texts.
    GDPRDialog* dialog = State().dialog.Get();
    if (!dialog)
    {
        const std::shared_ptr<QuorvelGDPRSettings> settings = Settings();
        dialog = settings ? EnsureDialog(*settings) : nullptr;
        if (!dialog)
            return;
        dialog->Initialize();
    }
    engine::Debug::Log("Showing QuorvelGDPR");
    dialog->Show();
}

void QuorvelGDPR::SaveChoices(bool adsConsent, bool analyticsConsent)
{
    ConsentState& state = Loaded();
    const bool firstAnswer = !state.completed;
    // Taken before the choices change, to compare the effective consent: going from granted to
    // refused raises the event, while changing analytics alone after the first answer does not.
    // Under DoesNotApply both readings are true, so just the first answer raises it.
    const bool adsBefore = AdConsentGranted();
    state.ads = adsConsent;
    state.analytics = analyticsConsent;
    state.completed = true;
    PlayerPrefs::SetInt(AdsConsentKey, adsConsent ? 1 : 0);
    PlayerPrefs::SetInt(AnalyticsConsentKey, analyticsConsent ? 1 : 0);
    PlayerPrefs::SetInt(CompletedKey, 1);
    // State and preferences are complete by now, so the record shows the new answers, and its line
    // comes before the one ApplyAdConsent writes when the event is raised.
    ConsentRecord::Write("saved");
    if (firstAnswer || AdConsentGranted() != adsBefore)
        state.onAdConsentUpdated.Invoke();
}

GDPRDialog* QuorvelGDPR::Dialog()
{
    return State().dialog.Get();
}

bool QuorvelGDPR::IsDialogOpen()
{
    const GDPRDialog* dialog = Dialog();
    return dialog && dialog->IsOpen();
}

} // namespace QuorvelStudios::Suite::GDPR
