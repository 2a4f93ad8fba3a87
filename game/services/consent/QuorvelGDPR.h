#pragma once
#include "engine/events/Event.h"

namespace QuorvelStudios::Suite::GDPR
{

// The consent service's static face. For now it carries the consent dialog's events, which the
// ads wrapper listens to; the dialog and the stored choices come with the consent service.
// The events belong to the current engine, so every test world starts without listeners.
class QuorvelGDPR
{
public:
    // Raised when the consent dialog opens and when it closes.
    static engine::Event<>& OnOpen();
    static engine::Event<>& OnClosed();
    // Raised when the player changes the advert consent.
    static engine::Event<>& OnAdConsentUpdated();
};

} // namespace QuorvelStudios::Suite::GDPR
