#pragma once
#include "engine/events/Event.h"
#include "game/services/consent/UserStatus.h"

#include <optional>
#include <string_view>

namespace QuorvelStudios::Suite::GDPR
{

class GDPRDialog;

// The consent service: this run's consent status, the player's two stored choices (personalised
// adverts and analytics) and the consent dialog that asks for them.
//
// The status and the choices are kept in the integer preference keys below and loaded on first
// use; until Initialize gives this run's status, Status answers the stored one. The state and the
// events belong to the current engine, so every test world starts fresh.
class QuorvelGDPR
{
public:
    static constexpr std::string_view StatusKey = "GDPR_Status";
    static constexpr std::string_view CompletedKey = "GDPR_Completed";
    static constexpr std::string_view AnalyticsConsentKey = "GDPR_AnalyticsConsent";
    static constexpr std::string_view AdsConsentKey = "GDPR_AdsConsent";

    // Events
    // Raised once each time the dialog opens, by Show or by its own prompt, and once each time it
    // closes.
    static engine::Event<>& OnOpen();
    static engine::Event<>& OnClosed();
    // Raised by the player's first answer, and by a later one that changes the ads choice.
    static engine::Event<>& OnAdConsentUpdated();
    // Raised when this run's status is Unknown; the game adds no listener.
    static engine::Event<>& OnGDPRAppliesUnknown();

    // Status and choices
    static UserStatus Status();
    // True once Initialize has given this run's status.
    static bool IsStatusSetThisRun();
    // True under DoesNotApply, otherwise the stored choice (false when there is none).
    static bool AdConsentGranted();
    static bool AnalyticsConsentGranted();
    static bool ChoicesCompleted();
    // The stored choices as such: none before the first answer.
    static std::optional<bool> StoredAdsChoice();
    static std::optional<bool> StoredAnalyticsChoice();

    // Start-up: the suite's consent module gives the status once the mediation SDK is up. Under
    // Applies the dialog is made (once) and prompts when no choices are stored yet. Without the
    // settings asset nothing happens but a warning.
    static void Initialize(UserStatus userStatus);
    // Opens the dialog on its first page (the settings screens' privacy buttons).
    static void Show();

    // The dialog's answer: stores both choices and the completed flag, then raises
    // OnAdConsentUpdated on the first answer or when the ads choice changed.
    static void SaveChoices(bool adsConsent, bool analyticsConsent);

    // The dialog once made; null before.
    static GDPRDialog* Dialog();
    // From its OnOpen to its OnClosed.
    static bool IsDialogOpen();
};

} // namespace QuorvelStudios::Suite::GDPR
