#pragma once
#include "engine/events/Event.h"

// An event whose listeners receive one whole number.
class IntEvent : public engine::Event<int>
{
};

// Advert-related game events, raised by the day loop and the salon screens; the points where
// advert or analytics listeners can attach. Nothing listens yet.
class AdsEventManager
{
public:
    // Raised at level completion with the level number.
    static inline IntEvent LevelCompleted;
    // Raised when a screen that offers a rewarded video opens.
    static inline engine::Event<> RewardedVideoViewOpenEvent;
};
