#pragma once
#include "game/services/analytics/QuorvelAnalytics.h"

#include <string>

// Turns the game's level events into the analytics service's: it reads the level and attempt
// numbers from the game data (only reading: a replay's level number and its request stay as
// they are), sets the global properties, logs a line and hands the event on.
//
// The level is the game data's current level number; for a VIP customer, whose number is the VIP
// count, it is the stored progress level. Without game data in the scenes it is the stored
// progress level too.
class AnalyticsQVLogger
{
public:
    virtual ~AnalyticsQVLogger() = default;

    void LevelStartEvent() const;
    void LevelCompleteEvent() const;
    // "userLevel" (the level above), "currentHardBalance" 0, "buildVersion" the build's version.
    void SetAnalyticsTopLevelParameters() const;

    // "key :: value ||" for each entry in order; no caller.
    static std::string ConvertDictionaryToString(const QuorvelStudios::Suite::Analytics::AnalyticsParams& values);

    // The level and attempt numbers as the events report them.
    static int CurrentLevel();
    static int CurrentAttempt();
};
