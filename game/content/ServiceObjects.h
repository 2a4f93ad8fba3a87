#pragma once
#include <memory>

class MediationKeys;
class ServicesSettings;

// The advert keys of this build, from the services settings: the first five fields filled, the
// other platform's four empty.
std::shared_ptr<MediationKeys> BuildMediationKeys(const ServicesSettings& settings);

// Scene 0's service objects, in the active scene, ahead of the loading component, in this order:
// the consent assets; the application component with the analytics asset (and the debug
// options); the suite core with the advert-analytics and consent modules (kept across loads);
// the ads start-up with its keys; the app-open rule (20 s, 2 s; kept across loads); the
// attribution start; the cross-promotion run counter; the remote-config scaffold (kept across
// loads). Each acts as its object is created.
void BuildServiceObjects();
