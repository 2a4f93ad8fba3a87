/*
 * Attaches one listener object to six events of the format given at construction, so interstitial
 * and rewarded listeners share this code.
 */
#include "game/services/adanalytics/QuorvelFullScreenAdAnalytics.h"

namespace QuorvelStudios::Suite::Analytics
{

void QuorvelFullScreenAdAnalytics::InitializeEvents()
{
    AdFormatEvents& events = MediationSdk::Current().Events(m_Format);
    // The handlers are virtual, so a derived class can override one and receive the event without
    // subscribing again.
    events.OnAdLoadedEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdLoaded);
    events.OnAdLoadFailedEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdLoadFail);
    events.OnAdDisplayedEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdDisplayed);
    events.OnAdDisplayFailedEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdDisplayFailed);
    events.OnAdHiddenEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdHidden);
    events.OnAdClickedEvent.Add(this, &QuorvelFullScreenAdAnalytics::OnAdClicked);
}

} // namespace QuorvelStudios::Suite::Analytics
