#pragma once
#include "game/services/suite/IQuorvelSdk.h"

struct SdkConfiguration;

namespace QuorvelStudios::Suite::GDPR
{

// The suite module that joins the mediation SDK and the consent service. Once the SDK reports
// itself initialised, it tells the consent service whether consent rules apply (the SDK's
// consent-dialog state) and sets the SDK's consent flag from AdConsentGranted, then again each
// time the player's advert consent changes.
class QuorvelMediationGdpr : public IQuorvelSdk
{
public:
    const std::optional<std::string>& Name() const override { return m_Name; }
    std::shared_ptr<IQuorvelSettingsInfo> GetSettings() override;
    void ApplySettings(std::shared_ptr<IQuorvelSettingsInfo> newSettings) override;

    bool IsInitialized() const override;
    int Priority() const override { return 1; }
    // One empty text: the consent module has no service of its own.
    std::vector<std::string> GetPrivacyLinks() const override { return {std::string()}; }

    void OnPreInitialize(QuorvelCoreContext&) override {}
    // Listens for the SDK's initialised event; done at once.
    QuorvelTask Initialize(QuorvelCoreContext& ctx) override;
    void OnPostInitialize(QuorvelCoreContext&) override {}

    void OnMediationInitialized(const SdkConfiguration& configuration);

    // The SDK's consent flag := AdConsentGranted, with its "consent" record line.
    static void ApplyAdConsent();

private:
    std::optional<std::string> m_Name;
};

} // namespace QuorvelStudios::Suite::GDPR
