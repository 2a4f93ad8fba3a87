#pragma once
#include <string>

// Advert names kept for callers to come; nothing reads them.
class AdsConstants
{
public:
    static inline const std::string LevelCompleteInterPlacement = "level_complete";
    static inline const std::string LevelFailInterPlacement = "level_fail";
    // The app-open ad unit of the services settings.
    static const std::string& AppOpenAdId();
};
