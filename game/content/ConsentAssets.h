#pragma once

// Registers the consent service's settings asset ("QuorvelGDPRSettings") and builds the consent
// dialog's template, registered as "GDPRDialog", in the current engine. Scene 0 calls it before
// the suite core starts; the template belongs to the engine that built it.
void RegisterConsentAssets();
