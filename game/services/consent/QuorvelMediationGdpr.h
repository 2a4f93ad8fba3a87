#pragma once
#include "game/services/suite/MediationModule.h"

struct SdkConfiguration;

namespace QuorvelStudios::Suite::GDPR
{

// The suite module that joins the mediation SDK and the consent service. Once the SDK reports
// itself initialised, it tells the consent service whether consent rules apply (the SDK's
// consent-dialog state) and sets the SDK's consent flag from AdConsentGranted, then again each
// time the player's advert consent changes.
class QuorvelMediationGdpr : public MediationModule<QuorvelMediationGdpr>
{
public:
    static constexpr const char* ModuleName = "QuorvelMediationGdpr";

    // One empty text: the consent module has no service of its own.
    std::vector<std::string> GetPrivacyLinks() const override { return {std::string()}; }
    // Listens for the SDK's initialised event; done at once.
    QuorvelTask Initialize(QuorvelCoreContext& ctx) override;

    void OnMediationInitialized(const SdkConfiguration& configuration);

    // The SDK's consent flag := AdConsentGranted, with its "consent" record line.
    static void ApplyAdConsent();
};

} // namespace QuorvelStudios::Suite::GDPR
