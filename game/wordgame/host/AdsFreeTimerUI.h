#pragma once
#include "engine/object/Behaviour.h"

// The lobby's badge that counts the ads-free seconds earned in the word game down. Until the
// word game's bridge is in, it stays hidden: checking and hiding do nothing.
class AdsFreeTimerUI : public engine::Behaviour
{
    ENGINE_COMPONENT(AdsFreeTimerUI)
public:
    void CheckForAdsTimer() {}
    void ShowTimer() {}
    void HideTimer() {}
};
