/*
 * Gathers the consent state from QuorvelGDPR and the mediation SDK at the moment of the call and
 * writes it as one event, so a caller must change the state first.
 */
#include "game/services/consent/ConsentRecord.h"

#include "engine/core/EventsRecord.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/mediation/MediationSdk.h"

using QuorvelStudios::Suite::GDPR::QuorvelGDPR;

void ConsentRecord::Write(std::string_view step)
{
    if (!engine::EventsRecord::IsOpen())
        return;
    // Read after the open check, so a closed record costs no SDK query.
    const std::optional<bool> flag = MediationSdk::Current().HasUserConsent();
    engine::EventsRecord::Write("consent", {{"step", step},
                                            {"status", UserStatusName(QuorvelGDPR::Status())},
                                            {"ads", QuorvelGDPR::AdConsentGranted()},
                                            {"analytics", QuorvelGDPR::AnalyticsConsentGranted()},
                                            {"sdk_flag", flag ? nlohmann::json(*flag) : nlohmann::json()}});
}
