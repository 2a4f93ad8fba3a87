#pragma once
#include "game/core/Observable.h"

// Observer sets for advert display and close; nothing fires or watches them yet.
class EventManager
{
public:
    static inline BKKit::Events::Observable OnAdDisplayed{BKKit::Events::ObserverType::Default};
    static inline BKKit::Events::Observable OnAdHidden{BKKit::Events::ObserverType::Default};

    static void DoFireAdDisplayedEvent() { OnAdDisplayed.Fire(); }
    static void DoFireAdHiddenEvent() { OnAdHidden.Fire(); }
};
