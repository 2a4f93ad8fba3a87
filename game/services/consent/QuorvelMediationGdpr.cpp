/*
 * Carries consent between the mediation SDK and QuorvelGDPR in both directions. Initialize just
 * subscribes; when the SDK reports itself ready, its dialog state becomes this run's status and
 * the resulting ads consent goes back as the SDK's flag. Later answers reach the SDK through the
 * OnAdConsentUpdated listener.
 */
#include "game/services/consent/QuorvelMediationGdpr.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "game/services/consent/ConsentRecord.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/mediation/MediationSdk.h"

#include <exception>

namespace QuorvelStudios::Suite::GDPR
{
namespace
{
// The consent listener goes on once per run, however many initialised reports come.
struct GdprModuleState : engine::EngineService
{
    bool consentListenerAdded = false;
};

std::string StateName(int state)
{
    switch (state)
    {
    case 0: return "Unknown";
    case 1: return "Applies";
    case 2: return "DoesNotApply";
    default: return std::to_string(state);
    }
}

// The SDK's numbers are translated one by one because UserStatus has its own order. An unexpected
// value such as 7 becomes NotSet, under which a stored choice still decides.
void MapConsentState(int state)
{
    switch (state)
    {
    case 0: QuorvelGDPR::Initialize(UserStatus::Unknown); break;
    case 1: QuorvelGDPR::Initialize(UserStatus::Applies); break;
    case 2: QuorvelGDPR::Initialize(UserStatus::DoesNotApply); break;
    default: QuorvelGDPR::Initialize(UserStatus::NotSet); break;
    }
}
} // namespace

QuorvelTask QuorvelMediationGdpr::Initialize(QuorvelCoreContext&)
{
    MediationSdk::Current().OnSdkInitializedEvent.Add(this, &QuorvelMediationGdpr::OnMediationInitialized);
    // Completes at once, without waiting for the SDK: the status comes from the event.
    return QuorvelTask::CompletedTask();
}

void QuorvelMediationGdpr::OnMediationInitialized(const SdkConfiguration& configuration)
{
    if (!MediationSdk::Current().IsInitialized())
    {
        engine::Debug::LogWarning("QuorvelMediationGdpr: the mediation SDK failed to initialise; consent stays unset");
        return;
    }
    try
    {
        GdprModuleState& state = engine::Engine::Current().Service<GdprModuleState>();
        // A second listener would set the flag and write the record twice for one answer.
        if (!state.consentListenerAdded)
        {
            state.consentListenerAdded = true;
            QuorvelGDPR::OnAdConsentUpdated().Add(&QuorvelMediationGdpr::ApplyAdConsent);
        }
        // The listener is in place before the status is mapped, since mapping can open the dialog.
        MapConsentState(configuration.ConsentDialogState);
    }
    catch (const std::exception& error)
    {
        engine::Debug::LogError(std::string("QuorvelMediationGdpr: the consent set-up failed: ") + error.what());
    }
    catch (...)
    {
        engine::Debug::LogError("QuorvelMediationGdpr: the consent set-up failed");
    }
    // Whatever the state, a choice stored in an earlier run reaches this run's SDK.
    engine::Engine::SafeCall(nullptr, "the SDK consent flag", &ApplyAdConsent);
    engine::Debug::Log("QuorvelMediationGdpr: mediation SDK initialisation complete; consent dialog state " +
                       StateName(configuration.ConsentDialogState));
}

void QuorvelMediationGdpr::ApplyAdConsent()
{
    // Passes the effective consent, so with Applies and no answer yet the SDK gets false.
    MediationSdk::Current().SetHasUserConsent(QuorvelGDPR::AdConsentGranted());
    ConsentRecord::Write("sdk_flag");
}

} // namespace QuorvelStudios::Suite::GDPR
